/*
 * Keeps lookup pools of card pointers and answers draws from them. Initialize fills the pools
 * first and then subscribes to the events that refresh them. Draws from the prioritized and chest
 * pools take the card out at once, before anything has unlocked it, so repeated draws between two
 * rebuilds don't return the same card. Draws of unlocked cards leave the pools alone, and the
 * upgradable ones read the card system's own list. A draw that finds nothing returns null.
 */
#include "meta/cards/chest_available_unit_card_provider.h"

#include "core/random/random_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_received_material_calculator.h"
#include "meta/cards/unit_card_system.h"
#include "meta/stages/stage_system.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvane {
namespace {

UnitCardItem* PickUniform(const std::vector<UnitCardItem*>& cards) {
    // An empty list must leave here, since there is no index to draw. The size is passed as the
    // upper bound, so the indexing relies on GetInt never returning that bound.
    if (cards.empty())
        return nullptr;
    return cards[static_cast<std::size_t>(RandomService::GetInt(0, static_cast<std::int32_t>(cards.size())))];
}

// An absent rarity and an emptied list both give null, because RemoveFromPool leaves the empty
// vector under its key. Callers can therefore pick from a non-null result without a size check.
const std::vector<UnitCardItem*>* Find(const ChestAvailableUnitCardProvider::Pool& pool, RarityType rarity) {
    const auto it = pool.find(rarity);
    return it == pool.end() || it->second.empty() ? nullptr : &it->second;
}

bool Contains(const std::vector<UnitCardItem*>* cards, const UnitCardItem* item) {
    return cards != nullptr && std::find(cards->begin(), cards->end(), item) != cards->end();
}

// From the given rarity down to COMMON.
std::vector<RarityType> RaritiesDownFrom(RarityType rarity) {
    std::vector<RarityType> rarities;
    // Walks the enum's numeric values, so the rarities must stay consecutive and ascending from
    // COMMON. A rarity two steps above COMMON gives three entries, the given one first.
    for (int r = static_cast<int>(rarity); r >= static_cast<int>(RarityType::COMMON); --r)
        rarities.push_back(static_cast<RarityType>(r));
    return rarities;
}

}  // namespace

ChestAvailableUnitCardProvider::ChestAvailableUnitCardProvider(
    UnitCardSystem& unitCardSystem, StageSystem& stageSystem, IUnitCardHeroes& heroSystem,
    CardPackVariantProvider& cardPackVariantProvider, const UnitCardCohortConfig& unitCardCohortConfig,
    UnitCardReceivedMaterialCalculator& unitCardReceivedMaterialCalculator)
    : _unitCardSystem(unitCardSystem),
      _stageSystem(stageSystem),
      _heroSystem(heroSystem),
      _cardPackVariantProvider(cardPackVariantProvider),
      _unitCardCohortConfig(unitCardCohortConfig),
      _unitCardReceivedMaterialCalculator(unitCardReceivedMaterialCalculator) {}

void ChestAvailableUnitCardProvider::Initialize() {
    // Must come first: the prioritized queues are built from the by-stage map, which is filled
    // only here. The card system's items therefore have to exist already.
    SetupCollectiblesByStage();
    UpdateRarityCollections();
    _connections +=
        _stageSystem.OnLastAvailableIndexChanged.Connect([this] { UpdatePrioritizedCollections(); });
    _connections += _unitCardSystem.OnCollectibleItemUnlocked.Connect(
        [this](UnitCardItem& item) { OnUnitCardItemUnlocked(item); });
    _connections +=
        _heroSystem.OnHeroUnlocked().Connect([this](const HeroItemData& hero) { OnHeroItemUnlocked(hero); });
    _connections += _cardPackVariantProvider.OnVariantChanged.Connect([this] { UpdateRarityCollections(); });
}

void ChestAvailableUnitCardProvider::SetupCollectiblesByStage() {
    _allUnitCardesByStage.clear();
    for (const auto& [guid, item] : _unitCardSystem.Items())
        if (item->Data().UnlockType() == CollectibleUnlockType::STAGE_INDEX)
            _allUnitCardesByStage[item->Data().StageRequirement()].push_back(item.get());
}

void ChestAvailableUnitCardProvider::UpdateRarityCollections() {
    UpdatePrioritizedCollections();
    UpdateUnlockedCollections();
    UpdateChestTenthItems();
}

// Rebuilds from the cards' state, not from earlier draws: a card taken off its queue returns here
// unless it has been unlocked or made pending in the meantime.
void ChestAvailableUnitCardProvider::UpdatePrioritizedCollections() {
    _prioritizedUnitCardesByRarity.clear();
    // Ascending stages put the cards of earlier stages at the front of each rarity's queue. The
    // bound is inclusive: with a last index of 2, stages 0, 1 and 2 are queued and a card that
    // requires stage 3 waits.
    for (int stage = 0; stage <= _stageSystem.LastAvailableIndex(); ++stage) {
        const auto cards = _allUnitCardesByStage.find(stage);
        if (cards == _allUnitCardesByStage.end())
            continue;
        for (UnitCardItem* item : cards->second)
            if (!_unitCardSystem.IsUnlockedOrPendingUnlock(*item))
                AddToPrioritizedUnitCardsByRarity(item);
    }
}

void ChestAvailableUnitCardProvider::AddToPrioritizedUnitCardsByRarity(UnitCardItem* item) {
    std::vector<UnitCardItem*>& queue = _prioritizedUnitCardesByRarity[item->Data().Rarity()];
    if (std::find(queue.begin(), queue.end(), item) == queue.end())
        queue.push_back(item);
}

void ChestAvailableUnitCardProvider::UpdateUnlockedCollections() {
    _unlockedUnitCardesByRarity.clear();
    for (UnitCardItem* item : _unitCardSystem.UnlockedItems())
        AddToUnlockedUnitCardesByRarity(item);
}

void ChestAvailableUnitCardProvider::AddToUnlockedUnitCardesByRarity(UnitCardItem* item) {
    _unlockedUnitCardesByRarity[item->Data().Rarity()].push_back(item);
}

// The card must be of the chest type, still locked and not pending, and its hero must be unlocked
// and list it. Pending counts as taken, so a card awaiting its unlock screen is not given again.
bool ChestAvailableUnitCardProvider::IsChestTenthItem(const UnitCardItem& item) const {
    if (item.Data().UnlockType() != CollectibleUnlockType::CHEST_TENTH_ITEM ||
        _unitCardSystem.IsUnlockedOrPendingUnlock(item))
        return false;
    const HeroItemData* hero = item.HeroItem();
    if (hero == nullptr || !_heroSystem.IsUnlocked(*hero))
        return false;
    const UnitCardList attached = hero->AttachedUnitCards();
    // Definitions are matched by address, so the hero's list must point to the same definition
    // object as the item.
    return std::find(attached.begin(), attached.end(), &item.Data()) != attached.end();
}

void ChestAvailableUnitCardProvider::UpdateChestTenthItems() {
    _chestTenthItemsByRarity.clear();
    for (const auto& [guid, item] : _unitCardSystem.Items())
        if (IsChestTenthItem(*item))
            _chestTenthItemsByRarity[item->Data().Rarity()].push_back(item.get());
}

void ChestAvailableUnitCardProvider::OnUnitCardItemUnlocked(UnitCardItem& item) {
    // Relies on the card already being in UnlockedItems when the event is raised, an order that
    // UnlockItem in the base system keeps.
    UpdateUnlockedCollections();
    RemoveFromPool(_chestTenthItemsByRarity, &item);
}

// The hero's chest cards become available.
void ChestAvailableUnitCardProvider::OnHeroItemUnlocked(const HeroItemData&) {
    UpdateChestTenthItems();
}

void ChestAvailableUnitCardProvider::RemoveFromPool(Pool& pool, UnitCardItem* item) {
    auto it = pool.find(item->Data().Rarity());
    if (it != pool.end())
        std::erase(it.value(), item);
}

UnitCardItem* ChestAvailableUnitCardProvider::GetHardcodedUnitCard(
    const UnitCardItemData& hardcodedItemData) const {
    return _unitCardSystem.GetItemByData(hardcodedItemData);
}

UnitCardItem* ChestAvailableUnitCardProvider::GetPrioritizedUnitCardByRarityProbability(
    const std::vector<RarityProbabilityItem>& rows) {
    // Row order alone decides; the probabilities are not read. The search stops at the first hit,
    // so one queue at most loses a card.
    for (const RarityProbabilityItem& row : rows)
        if (UnitCardItem* item = GetPrioritizedUnitCardByRarity(row.rarityType))
            return item;
    return nullptr;
}

UnitCardItem* ChestAvailableUnitCardProvider::GetPrioritizedUnitCardByRarity(RarityType rarity) {
    auto it = _prioritizedUnitCardesByRarity.find(rarity);
    if (it == _prioritizedUnitCardesByRarity.end() || it->second.empty())
        return nullptr;
    UnitCardItem* head = it->second.front();
    // The head is copied out first, because erasing shifts the rest of the queue forward.
    it.value().erase(it.value().begin());
    return head;
}

// Looks at the same two pools as GetGuaranteedUnitCardByRarity, so true means that method will
// find a card while the pools stay unchanged.
bool ChestAvailableUnitCardProvider::HasGuaranteedNewItemByRarity(RarityType rarity) const {
    return Find(_prioritizedUnitCardesByRarity, rarity) != nullptr ||
           Find(_chestTenthItemsByRarity, rarity) != nullptr;
}

bool ChestAvailableUnitCardProvider::IsEligibleTenthItem(const UnitCardItem* item) const {
    // Both checks are needed. The first sees the current state, such as a card that became pending
    // after the last rebuild; pool membership rules out one that an earlier draw took but nobody
    // has unlocked yet.
    return item != nullptr && IsChestTenthItem(*item) &&
           Contains(Find(_chestTenthItemsByRarity, item->Data().Rarity()), item);
}

UnitCardItem* ChestAvailableUnitCardProvider::GetPrioritizedTenthItem(
    const std::vector<Ref<UnitCardItemData>>& prioritizedTenthItems) {
    for (const Ref<UnitCardItemData>& data : prioritizedTenthItems) {
        // An empty reference in the list is passed over like an ineligible card, and the search
        // goes on.
        UnitCardItem* item = data ? _unitCardSystem.GetItemByData(*data) : nullptr;
        if (!IsEligibleTenthItem(item))
            continue;
        RemoveFromPool(_prioritizedUnitCardesByRarity, item);
        RemoveFromPool(_chestTenthItemsByRarity, item);
        return item;
    }
    return nullptr;
}

UnitCardItem* ChestAvailableUnitCardProvider::GetGuaranteedUnitCardByRarity(RarityType rarity) {
    // Joining the pools gives each card the same chance: with three queued cards and one chest
    // card, each has one in four. No card is counted twice, since the pools hold different unlock
    // types.
    std::vector<UnitCardItem*> joined;
    for (const Pool* pool : {&_prioritizedUnitCardesByRarity, &_chestTenthItemsByRarity})
        if (const std::vector<UnitCardItem*>* cards = Find(*pool, rarity))
            joined.insert(joined.end(), cards->begin(), cards->end());
    UnitCardItem* item = PickUniform(joined);
    if (item != nullptr) {
        RemoveFromPool(_prioritizedUnitCardesByRarity, item);
        RemoveFromPool(_chestTenthItemsByRarity, item);
    }
    return item;
}

UnitCardItem* ChestAvailableUnitCardProvider::GetRandomRewardByRarity(RarityType rarity) const {
    for (const RarityType r : RaritiesDownFrom(rarity))
        if (const std::vector<UnitCardItem*>* cards = Find(_unlockedUnitCardesByRarity, r))
            return PickUniform(*cards);
    // Reached when nothing is unlocked at this rarity or below, so what can still turn up is a
    // higher rarity, or null if no card is unlocked at all.
    return GetRandomUnitCard();
}

UnitCardItem* ChestAvailableUnitCardProvider::GetUnlockedUnitCardByRarity(RarityType rarity) const {
    const std::vector<UnitCardItem*>* cards = Find(_unlockedUnitCardesByRarity, rarity);
    return cards ? PickUniform(*cards) : nullptr;
}

// Draws the rarity first and then the card, so cards are not equally likely overall. With nine
// cards unlocked in one rarity and one in another, the single card comes up half the time and each
// of the nine once in eighteen.
UnitCardItem* ChestAvailableUnitCardProvider::GetRandomUnitCard() const {
    std::vector<RarityType> rarities;
    for (const auto& [rarity, cards] : _unlockedUnitCardesByRarity)
        if (!cards.empty())
            rarities.push_back(rarity);
    if (rarities.empty())
        return nullptr;
    const RarityType rarity = rarities[static_cast<std::size_t>(
        RandomService::GetInt(0, static_cast<std::int32_t>(rarities.size())))];
    return PickUniform(_unlockedUnitCardesByRarity.at(rarity));
}

// Considers the level only, not whether the player can pay, unlike the system's CanUpgrade.
bool ChestAvailableUnitCardProvider::IsUpgradable(const UnitCardItem& item) const {
    return item.IsUnlocked() && !_unitCardSystem.IsMaxLevel(item);
}

int ChestAvailableUnitCardProvider::GetUpgradableUnitCardCount(RarityType rarity) const {
    const std::vector<UnitCardItem*>& unlocked = _unitCardSystem.UnlockedItems();
    // Counts the exact rarity, whereas the draw below falls back to others. A count of zero
    // therefore does not mean that the draw returns null.
    return static_cast<int>(std::count_if(unlocked.begin(), unlocked.end(), [&](const UnitCardItem* item) {
        return item->Data().Rarity() == rarity && IsUpgradable(*item);
    }));
}

UnitCardItem* ChestAvailableUnitCardProvider::GetRandomUpgradableUnitCardByRarity(RarityType rarity) const {
    std::vector<UnitCardItem*> upgradable;
    for (UnitCardItem* item : _unitCardSystem.UnlockedItems())
        if (IsUpgradable(*item))
            upgradable.push_back(item);
    if (upgradable.empty())
        return nullptr;
    for (const RarityType r : RaritiesDownFrom(rarity)) {
        std::vector<UnitCardItem*> candidates;
        std::copy_if(upgradable.begin(), upgradable.end(), std::back_inserter(candidates),
                     [r](const UnitCardItem* item) { return item->Data().Rarity() == r; });
        if (!candidates.empty())
            return PickFavoringLowestReceived(candidates);
    }
    // Only rarities above the requested one are left here. This last pick is uniform and does not
    // favour the least received.
    return PickUniform(upgradable);
}

UnitCardItem* ChestAvailableUnitCardProvider::PickFavoringLowestReceived(
    const std::vector<UnitCardItem*>& candidates) const {
    // With a chance of 0.7, a draw of 0.69 goes on to the ranking and 0.7 picks uniformly. The
    // ranking takes the front element, so candidates must not be empty.
    if (RandomService::GetFloat(0, 1) >= _unitCardCohortConfig.LowestReceivedCardChance())
        return PickUniform(candidates);
    struct Ranked {
        UnitCardItem* item;
        int received;
        std::int32_t tieBreak;
    };
    std::vector<Ranked> ranked;
    // The tie-breaks are drawn before sorting because the comparison must give the same answer for
    // a pair every time. One is drawn per candidate even without ties, so the list's length
    // affects how far the random stream advances.
    for (UnitCardItem* item : candidates)
        ranked.push_back({item, _unitCardReceivedMaterialCalculator.GetTotalReceivedMaterials(*item),
                          RandomService::GetInt(0, std::numeric_limits<std::int32_t>::max())});
    // For received amounts of 5, 2 and 2, the two cards with 2 lead and the smaller tie-break
    // wins.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.received != b.received ? a.received < b.received : a.tieBreak < b.tieBreak;
    });
    return ranked.front().item;
}

}  // namespace quorvane
