/*
 * Draws the content of a chest and forecasts its guarantees from one claim counter per chest. A
 * draw advances the counter, takes its card from the fixed rewards, a guarantee or a random pick,
 * and settles the amount; OpenChest then raises its events and marks the state dirty. The
 * forecasts ask the chest the same question as the draw, but leave the counter where it is.
 */
#include "meta/shop/chest_system.h"

#include "core/remote_config/card_pack_variant.h"
#include "meta/cards/chest_available_unit_card_provider.h"
#include "meta/cards/unit_card_rarity_drop_resolver.h"
#include "meta/cards/unit_card_system.h"

namespace quorvane {

// Even a forecast adds an entry for a chest not seen before. The map holds pointers, so a returned
// reference stays valid while other chests are added.
ChestItem& ChestSystem::GetChestItem(const ChestData& chest) {
    auto found = _items.find(chest.Guid());
    if (found == _items.end())
        found = _items.emplace(chest.Guid(), std::make_unique<ChestItem>()).first;
    return *found->second;
}

ChestRewardItem ChestSystem::OpenChest(const ChestData& chest) {
    const ChestRewardItem reward = GetChestRewardItem(chest);
    // Handlers run after the counter has moved. When no card was found, both events are still
    // raised and the open still counts.
    OnChestOpened(chest);
    OnChestRewardClaimed(reward);
    SetDirty();
    return reward;
}

ChestRewardItem ChestSystem::GetChestRewardItem(const ChestData& chest) {
    ChestItem& counter = GetChestItem(chest);
    const int previous = counter.ClaimCounter();
    counter.SetClaimCounter(previous + 1);

    UnitCardItem* card = nullptr;
    const auto& hardcoded = chest.HardcodedRewards();
    // The count before this open indexes the fixed rewards from 0, while guarantees number opens
    // from 1. With two fixed rewards, counters 0 and 1 take entries 0 and 1; the third open has
    // previous 2 and asks for the guarantee of open 3. A fixed entry that gives no card ends in an
    // empty reward, not in a random one.
    if (previous < static_cast<int>(hardcoded.size())) {
        const UnitCardItemData* data = hardcoded[static_cast<std::size_t>(previous)].Get();
        card = data ? _chestAvailableUnitCardProvider.GetHardcodedUnitCard(*data) : nullptr;
    } else if (const std::optional<RarityType> guaranteed = chest.TryGetGuaranteedRarity(previous + 1)) {
        card = GetGuaranteedItem(chest, *guaranteed);
    } else {
        card = GetRandomItem(chest);
    }

    ChestRewardItem reward;
    if (card == nullptr)
        return reward;
    reward.unitCard = &card->Data();
    // Must be settled before the claim event is raised, as a listener that credits the card would
    // change the answer. A new card comes as a single copy and draws no random amount.
    reward.isNewUnlock = !_unitCardSystem.IsUnlockedOrPendingUnlock(*card);
    reward.amount = reward.isNewUnlock ? 1 : chest.GetRandomAmount(card->Data().Rarity());
    return reward;
}

UnitCardItem* ChestSystem::GetGuaranteedItem(const ChestData& chest, RarityType rarity) {
    UnitCardItem* card = nullptr;
    if (rarity == chest.RarityOfGuaranteedItem())
        card = _chestAvailableUnitCardProvider.GetPrioritizedTenthItem(chest.PrioritizedTenthItems());
    if (card == nullptr)
        card = _chestAvailableUnitCardProvider.GetGuaranteedUnitCardByRarity(rarity);
    return card ? card : GetRandomCardByRarity(rarity);
}

UnitCardItem* ChestSystem::GetRandomItem(const ChestData& chest) {
    if (UnitCardItem* queued = _chestAvailableUnitCardProvider.GetPrioritizedUnitCardByRarityProbability(
            chest.RarityProbabilityItems()))
        return queued;
    return GetRandomCardByRarity(_unitCardRarityDropResolver.GetRandomChestRarity(chest));
}

UnitCardItem* ChestSystem::GetRandomCardByRarity(RarityType rarity) {
    // Cohort A prefers cards that can be upgraded and falls back to the common draw when the
    // rarity has none.
    if (_cardPackVariantProvider.IsCohortA())
        if (UnitCardItem* card = _chestAvailableUnitCardProvider.GetRandomUpgradableUnitCardByRarity(rarity))
            return card;
    return _chestAvailableUnitCardProvider.GetRandomRewardByRarity(rarity);
}

std::optional<int> ChestSystem::TryGetOpensUntilGuaranteedNewItem(const ChestData& chest, RarityType rarity) {
    if (!_chestAvailableUnitCardProvider.HasGuaranteedNewItemByRarity(rarity))
        return std::nullopt;
    return TryGetOpensUntilGuaranteedRarity(chest, rarity);
}

int ChestSystem::OpensBeyondGuarantees(const ChestData& chest) {
    int total = 0;
    for (const ChestGuaranteeLayer& layer : chest.GetGuaranteeLayers())
        total += layer.interval;
    // Intervals of 10 and 50 give 61. Without layers the result is 1, which leaves the search in
    // TryGetOpensUntilGuaranteedRarity a range of 0 opens.
    return total < 1 ? 1 : total + 1;
}

std::optional<int> ChestSystem::TryGetOpensUntilGuaranteedRarity(const ChestData& chest, RarityType rarity) {
    const int counter = GetChestItem(chest).ClaimCounter();
    const int total = OpensBeyondGuarantees(chest) - 1;
    // Starts at 1 because the next open is counter + 1. With a counter of 7 and the rarity
    // guaranteed on open 10, the result is 3.
    for (int k = 1; k <= total; ++k)
        if (chest.TryGetGuaranteedRarity(counter + k) == rarity)
            return k;
    return std::nullopt;
}

}  // namespace quorvane
