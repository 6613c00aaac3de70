/*
 * Builds hero links, unlocks driven by heroes and marks for new runes on top of the generic card
 * collection. Initialize links the cards, starts the base, catches up with heroes already unlocked
 * and only then subscribes to later events. The marks live on the items themselves, and SetDirty
 * follows only where one has really changed.
 */
#include "meta/cards/unit_card_system.h"

#include "core/analytics/vantor_analytics_events.h"
#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/stats/unlock_modifiers.h"

#include <algorithm>

namespace quorvane {

UnitCardSystem::UnitCardSystem(const UnitCardConfig& config, InventorySystem& inventory,
                               IUnitCardHeroes& heroSystem,
                               const UnitCardProgressionResolver& progressionResolver,
                               const UnitCardCohortConfig& unitCardCohortConfig, EconomyAnalytics& analytics)
    : BaseCollectibleSystem(config, inventory, analytics),
      _unitCardConfig(config),
      _heroSystem(heroSystem),
      _progressionResolver(progressionResolver),
      _unitCardCohortConfig(unitCardCohortConfig) {}

const CollectibleLevelUpCollection& UnitCardSystem::LevelUpCollection() const {
    return _progressionResolver.LevelUpCollection();
}

void UnitCardSystem::Initialize() {
    LinkHeroesToUnitCards();
    BaseCollectibleSystem::Initialize();
    SyncUnlockedHeroCards();
    // Heroes unlocked before this point are covered by the sync above, later ones by this
    // subscription.
    _connections +=
        _heroSystem.OnHeroUnlocked().Connect([this](const HeroItemData& hero) { UnlockHeroCards(hero); });
    // Connected last, so level changes raised during the steps above mark no rune as new.
    _connections += OnItemLevelChanged.Connect([this](UnitCardItem& item) { MarkUnlockedRunesAsNew(item); });
}

bool UnitCardSystem::ClaimUnlockReward(UnitCardItem& item) {
    const RewardData& reward = _unitCardConfig.UnlockReward();
    // The configured item is tested first, so CollectUnlockReward is not called when there is
    // nothing to grant. Its result then decides whether the amount is added.
    if (reward.InventoryItemData() == nullptr || !CollectUnlockReward(item))
        return false;
    Inventory().AddAmount(reward.InventoryItemData()->Guid(), reward.Amount());
    return true;
}

void UnitCardSystem::LinkHeroesToUnitCards() {
    // The order matters: replacements are linked after the attached cards, so for a card found in
    // both, the replacement's hero wins, even when it is null.
    const std::vector<const HeroItemData*> heroes = _heroSystem.Heroes();
    for (const HeroItemData* hero : heroes)
        for (const UnitCardItemData* card : hero->AttachedUnitCards())
            LinkHeroToUnitCard(hero, card);
    // Both cards of a replacement keep their hero in every cohort, so that a later change of cohort
    // finds them linked; a hero outside the collection leaves both without one.
    for (const HeroUnitCardReplacement& replacement : _unitCardCohortConfig.HeroUnitCardReplacements()) {
        const HeroItemData* hero = replacement.hero.Get();
        if (hero != nullptr && std::find(heroes.begin(), heroes.end(), hero) == heroes.end())
            hero = nullptr;
        LinkHeroToUnitCard(hero, replacement.replacedCard.Get());
        LinkHeroToUnitCard(hero, replacement.card.Get());
    }
}

void UnitCardSystem::LinkHeroToUnitCard(const HeroItemData* hero, const UnitCardItemData* card) {
    if (card == nullptr)
        return;
    // A card that the collection lacks is skipped. A null hero is still written, which clears an
    // earlier link.
    if (UnitCardItem* item = GetItemByData(*card))
        item->SetHeroItem(hero);
}

// Can run at every start, since UnlockHeroCards passes over cards that are already unlocked.
void UnitCardSystem::SyncUnlockedHeroCards() {
    for (const HeroItemData* hero : _heroSystem.Heroes())
        if (_heroSystem.IsUnlocked(*hero))
            UnlockHeroCards(*hero);
}

void UnitCardSystem::UnlockHeroCards(const HeroItemData& hero) {
    for (const UnitCardItemData* card : hero.UnlockedUnitCards()) {
        const UnitCardItem* item = card ? GetItemByData(*card) : nullptr;
        if (item != nullptr && !item->IsUnlocked())
            UnlockItem(card->Guid());
    }
}

void UnitCardSystem::UnlockItem(std::string_view guid) {
    UnitCardItem* item = GetItemByGuid(guid);
    if (item == nullptr)
        return;
    // Set before the base call, while IsUnlocked still tells a first unlock from a repeat, so a
    // repeat cannot bring back a mark that play has cleared. Whatever the base call triggers finds
    // the mark already in place.
    if (!item->IsUnlocked())
        item->SetIsNewGameplay(item->Data().UnlockType() != CollectibleUnlockType::UNLOCKED);
    // The base also drops a pending entry left for a card that is already unlocked.
    BaseCollectibleSystem::UnlockItem(guid);
}

std::string UnitCardSystem::GetUpgradePlacement(const UnitCardItem& item) const {
    // The hero by the title players see, the card by its analytics title.
    const HeroItemData* hero = item.HeroItem();
    // A card without a hero passes an empty title.
    return VantorAnalyticsEvents::FormatCardUpgradePlacement(hero ? hero->Title() : std::string{},
                                                             item.Data().VantorAnalyticsTitle());
}

const InventoryItemData* UnitCardSystem::GetMaterial(const UnitCardItem& item) const {
    return _progressionResolver.GetMaterial(item.Data());
}

// Scans the collection and compares addresses, so the argument must be the very object that the
// card's data refers to; an equal copy finds nothing.
UnitCardItem* UnitCardSystem::GetItemByUpgrade(const AddBuildingUpgrade& upgrade) const {
    for (const auto& [guid, item] : Items())
        if (!item->Data().IsFake() && item->Data().AddBuildingUpgrade() == &upgrade)
            return item.get();
    return nullptr;
}

// Playing the card also clears the general new mark. Without the gameplay mark nothing changes,
// IsNew included, and no save is requested.
void UnitCardSystem::ClearIsNewGameplay(UnitCardItem& item) {
    if (!item.IsNewGameplay())
        return;
    item.SetIsNewGameplay(false);
    item.SetIsNew(false);
    SetDirty();
}

void UnitCardSystem::MarkUnlockedRunesAsNew(UnitCardItem& item) {
    const ModifierList modifiers = _progressionResolver.GetModifiers(item.Data());
    const CollectibleModifierLevelRequirements& requirements =
        _progressionResolver.GetModifierRequirements(item.Data());
    // A modifier and its level requirement share the same index, so entries of other types are
    // skipped in place and not filtered out beforehand.
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        const auto* unlock = dynamic_cast<const UnlockBossChestRuneModifier*>(modifiers[i]);
        if (unlock == nullptr || !unlock->IsRuneAssigned())
            continue;
        // The levels must be equal: a rune required at level index 3 is marked on reaching 3, but
        // not again on reaching 4, when its mark may already have been cleared.
        if (requirements.GetRequiredLevelIndex(static_cast<int>(i)) != item.Level())
            continue;
        std::vector<std::string>& marks = item.NewRuneGuids();
        const std::string& guid = unlock->Rune()->Guid();
        // Each guid is held at most once per card through this path, which is why ClearNewRune
        // erases a single entry per card.
        if (std::find(marks.begin(), marks.end(), guid) != marks.end())
            continue;
        marks.push_back(guid);
        SetDirty();
    }
}

bool UnitCardSystem::IsNewRune(const BaseGameplayUpgrade& rune) const {
    for (const auto& [guid, item] : Items()) {
        const std::vector<std::string>& marks = item->NewRuneGuids();
        if (std::find(marks.begin(), marks.end(), rune.Guid()) != marks.end())
            return true;
    }
    return false;
}

// Goes through the whole collection, because more than one card may carry a mark for the same
// rune. The save is requested once at the end, and not at all when no mark was found.
void UnitCardSystem::ClearNewRune(const BaseGameplayUpgrade& rune) {
    bool removed = false;
    for (const auto& [guid, item] : Items()) {
        std::vector<std::string>& marks = item->NewRuneGuids();
        const auto it = std::find(marks.begin(), marks.end(), rune.Guid());
        if (it != marks.end()) {
            marks.erase(it);
            removed = true;
        }
    }
    if (removed)
        SetDirty();
}

}  // namespace quorvane
