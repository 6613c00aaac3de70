/*
 * Keeps an ordered list of active hero pointers, and an active flag on each hero to match, on top
 * of the base collection logic. LoadActiveHeroes fills the list from a save, then Initialize
 * subscribes to the level event of each hero in it. Later, ActivateSelectedHero swaps the list
 * entry, the flags and the subscription together. The subscriptions live in _levelRelays, keyed by
 * hero, and pass a level change on as OnActiveHeroesChanged.
 */
#include "meta/cards/hero_system.h"

#include "core/remote_config/card_pack_variant.h"

#include <algorithm>

namespace quorvane {

HeroSystem::HeroSystem(const HeroConfig& config, InventorySystem& inventory, EconomyAnalytics& analytics,
                       const CardPackVariantProvider& cardPackVariantProvider,
                       const CollectibleLevelUpCollection* cohortHeroLevelUp)
    : BaseCollectibleSystem(config, inventory, analytics),
      _heroConfig(config),
      _cardPackVariantProvider(cardPackVariantProvider),
      _cohortHeroLevelUp(cohortHeroLevelUp) {}

const CollectibleLevelUpCollection& HeroSystem::LevelUpCollection() const {
    // The cohort is read at each call, so a change of cohort takes effect at the next lookup.
    if (_cohortHeroLevelUp != nullptr && _cardPackVariantProvider.IsCohortB())
        return *_cohortHeroLevelUp;
    return BaseCollectibleSystem::LevelUpCollection();
}

void HeroSystem::Initialize() {
    BaseCollectibleSystem::Initialize();
    for (HeroItem* hero : _activeHeroes)
        Relay(*hero);
}

bool HeroSystem::CanUpgrade(const HeroItem& item) const {
    return _isUpgradeUnlocked && BaseCollectibleSystem::CanUpgrade(item);
}

void HeroSystem::ActivateSelectedHero(HeroItem& selectedHero, int slotIndex) {
    // Erasing the relay entry lets Relay subscribe this hero again if it returns, since Relay
    // skips heroes that have one. This runs before the new hero is set, so putting a hero back
    // into its own slot still leaves it active and relayed.
    if (HeroItem* standing = GetItemBySlot(slotIndex)) {
        standing->SetIsActive(false);
        _levelRelays.erase(standing);
    }
    // With two active heroes, index 1 replaces the second, while index 2 or 5 appends a third.
    if (slotIndex >= 0 && slotIndex < static_cast<int>(_activeHeroes.size()))
        _activeHeroes[static_cast<std::size_t>(slotIndex)] = &selectedHero;
    else
        _activeHeroes.push_back(&selectedHero);
    selectedHero.SetIsActive(true);
    Relay(selectedHero);
    OnActiveHeroesChanged();
    // Listeners of OnActiveHeroesChanged still see the selection; it is cleared only after they
    // have run.
    CancelSelecting();
    SetDirty();
}

void HeroSystem::SelectSlotForHero(HeroItem& heroItem) {
    _selectedHero = &heroItem;
    OnSelectingSlot();
}

void HeroSystem::SelectHeroForSlot(int slotIndex) {
    _selectedSlot = slotIndex;
    _isSelectingHero = true;
    OnSelectingHero();
}

void HeroSystem::CancelSelecting() {
    // _selectedSlot keeps its last value, so it means something only while _isSelectingHero is
    // true.
    _selectedHero = nullptr;
    _isSelectingHero = false;
    OnSelectingCanceled();
}

HeroItem* HeroSystem::GetItemBySlot(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_activeHeroes.size()))
        return nullptr;
    return _activeHeroes[static_cast<std::size_t>(slotIndex)];
}

void HeroSystem::OverrideActiveHeroes(const std::vector<HeroItem*>& overrideHeroes) {
    // All old flags are cleared before the new ones are set, so a hero in both lists ends up
    // active.
    for (HeroItem* hero : _activeHeroes)
        hero->SetIsActive(false);
    _activeHeroes = overrideHeroes;
    for (HeroItem* hero : _activeHeroes)
        hero->SetIsActive(true);
    OnActiveHeroesChanged();
}

bool HeroSystem::ClaimUnlockReward(HeroItem& hero) {
    const RewardData& reward = _heroConfig.UnlockReward();
    // The reward item is tested first, so CollectUnlockReward is not called when there is nothing
    // to grant.
    if (reward.InventoryItemData() == nullptr || !CollectUnlockReward(hero))
        return false;
    Inventory().AddAmount(reward.InventoryItemData()->Guid(), reward.Amount());
    return true;
}

void HeroSystem::AddPendingUnlock(std::string_view guid) {
    if (const HeroItem* hero = GetItemByGuid(guid))
        AddPendingUnlockItem(*hero);
}

void HeroSystem::LoadActiveHeroes(std::vector<HeroItem*> heroes) {
    _levelRelays.clear();
    _activeHeroes = std::move(heroes);
    // Visits the whole collection, not just the loaded heroes, so a flag left from an earlier list
    // is cleared too.
    for (const auto& [guid, hero] : Items())
        hero->SetIsActive(std::find(_activeHeroes.begin(), _activeHeroes.end(), hero.get()) !=
                          _activeHeroes.end());
}

// The hero's level change reaches the slots before the collection's own level event.
void HeroSystem::Relay(HeroItem& hero) {
    // One subscription per hero, or a single level change would raise OnActiveHeroesChanged more
    // than once.
    if (_levelRelays.contains(&hero))
        return;
    _levelRelays.emplace(&hero, hero.OnLevelChanged.Connect([this](auto&) { OnActiveHeroesChanged(); }));
}

}  // namespace quorvane
