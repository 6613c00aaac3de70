/*
 * Does the bookkeeping of the simulated player's snapshot: deep copies for the record, and the
 * arithmetic of the per-item ledger. Rewards and prices come in through AddReward and
 * RemoveInventoryItem, which find the item's entry by guid and pass it to AddItem or RemoveItem.
 * Those two change the balance, one total and one reason map together, and that keeps the entry's
 * figures consistent with each other.
 */
#include "tools/economy/simulation_snapshot.h"

#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_item.h"
#include "meta/equipment/equipment_item.h"

namespace quorvane {

// Plain sums keep the balance equal to earned less spent: 30 earned and 10 spent, combined with 5
// earned and none spent, gives 35 earned, 10 spent and a balance of 25.
void InventoryItemSnapshot::Combine(const InventoryItemSnapshot& snapshot) {
    CurrentBalance += snapshot.CurrentBalance;
    TotalEarned += snapshot.TotalEarned;
    TotalSpend += snapshot.TotalSpend;
    for (const auto& [type, amount] : snapshot.SourceByType)
        SimulationSnapshotExtensions::AddToDictionary(SourceByType, type, amount);
    for (const auto& [type, amount] : snapshot.SinkByType)
        SimulationSnapshotExtensions::AddToDictionary(SinkByType, type, amount);
}

EquipmentItemSnapshot EquipmentItemSnapshot::GetCopy() const {
    // An entry without an item is copied as one without an item, its level kept.
    return EquipmentItemSnapshot{Item ? Item->GetCopy() : nullptr, Level};
}

// Copies field by field into a fresh snapshot, so a field added to the class must be added here
// too, or recorded copies will show its default value.
SimulationSnapshot SimulationSnapshot::GetCopy() const {
    SimulationSnapshot copy;
    copy.Day = Day;
    copy.SessionIndex = SessionIndex;
    copy.SessionDuration = SessionDuration;
    copy.Attempt = Attempt;
    copy.StageIndex = StageIndex;
    copy.IsVictory = IsVictory;
    copy.Duration = Duration;
    copy.PlayerLevel = PlayerLevel;
    copy.Energy = Energy;
    copy.TotalPower = TotalPower;
    copy.UnitsUpgradePower = UnitsUpgradePower;
    copy.PlayerUnlockedUpgradeIndex = PlayerUnlockedUpgradeIndex;
    copy.PlayerPurchasedUpgradeIndex = PlayerPurchasedUpgradeIndex;
    copy.HeroHpMultipliersBySource = HeroHpMultipliersBySource;
    copy.HeroDmgMultipliersBySource = HeroDmgMultipliersBySource;
    for (const auto& [guid, item] : InventoryItems)
        copy.InventoryItems.emplace(guid, item.GetCopy());
    // Copies the pointers only; the features themselves stay shared.
    copy.UnlockedFeatures = UnlockedFeatures;
    for (const EquipmentItemSnapshot& item : EquippedItems)
        copy.EquippedItems.push_back(item.GetCopy());
    // Copying the shared pointers alone would let later level-ups show in snapshots already
    // recorded, so each hero, and each card below, is cloned. The entries must not be null.
    for (const auto& hero : HeroItems)
        copy.HeroItems.push_back(hero->GetCopy());
    for (const auto& card : UnitCardItems)
        copy.UnitCardItems.push_back(card->GetCopy());
    for (const TalentItemSnapshot& talent : Talents)
        copy.Talents.push_back(talent.GetCopy());
    copy.PlayerStats = PlayerStats;
    return copy;
}

// Gives null for an item that has no entry. The pointer leads into this snapshot's own map, so use
// it before the map changes and do not keep it beyond the snapshot.
const InventoryItemSnapshot* SimulationSnapshot::FindItem(const std::string& guid) const {
    auto found = InventoryItems.find(guid);
    return found == InventoryItems.end() ? nullptr : &found->second;
}

namespace SimulationSnapshotExtensions {

// The first amount under a label creates it and later ones add up: 10 and then 5 under one label
// leave a single entry of 15.
void AddToDictionary(OrderedMap<std::string, int>& dictionary, const std::string& type, int amount) {
    auto found = dictionary.find(type);
    if (found == dictionary.end())
        dictionary.emplace(type, amount);
    else
        found.value() += amount;
}

void AddItem(InventoryItemSnapshot* itemSnapshot, const std::string& type, int amount) {
    if (itemSnapshot == nullptr)
        return;
    // Balance, total and source map move by the same amount; changing one without the others would
    // break the entry's sums.
    itemSnapshot->CurrentBalance += amount;
    itemSnapshot->TotalEarned += amount;
    AddToDictionary(itemSnapshot->SourceByType, type, amount);
}

// The mirror of AddItem: the amount is passed as a positive number and subtracted here. From a
// balance of 50, a spend of 20 leaves 30 and adds 20 to the total spent and to the label's sink; a
// spend of 80 would leave -30.
void RemoveItem(InventoryItemSnapshot* itemSnapshot, const std::string& type, int amount) {
    if (itemSnapshot == nullptr)
        return;
    itemSnapshot->CurrentBalance -= amount;
    itemSnapshot->TotalSpend += amount;
    AddToDictionary(itemSnapshot->SinkByType, type, amount);
}

void AddReward(SimulationSnapshot& snapshot, const std::string& type, const Reward& reward) {
    if (reward.InventoryItemData() == nullptr)
        return;
    auto found = snapshot.InventoryItems.find(reward.InventoryItemData()->Guid());
    // A first receipt starts from a zeroed entry, so the pointer given to AddItem is never null
    // here.
    if (found == snapshot.InventoryItems.end())
        found = snapshot.InventoryItems.emplace(reward.InventoryItemData()->Guid(), InventoryItemSnapshot{})
                    .first;
    AddItem(&found.value(), type, reward.Amount());
}

void AddRewards(SimulationSnapshot& snapshot, const std::string& type, const Rewards& rewards) {
    // Null rewards in the list are skipped, and the rest are booked under the same label.
    for (const auto& reward : rewards)
        if (reward)
            AddReward(snapshot, type, *reward);
}

void RemoveInventoryItem(SimulationSnapshot& snapshot, const std::string& type, const PriceData& price) {
    if (price.Item() == nullptr)
        return;
    // Unlike AddReward, a spend never creates an entry, so an item shows up in the ledger only
    // once it has been received or entered by other means.
    auto found = snapshot.InventoryItems.find(price.Item()->Guid());
    if (found == snapshot.InventoryItems.end())
        return;
    RemoveItem(&found.value(), type, price.amount);
}

void RemoveInventoryItems(SimulationSnapshot& snapshot, const std::string& type, const Price& prices) {
    // Each part of a price is booked on its own: a part whose item has no entry is skipped without
    // holding back the others, and two parts naming the same item add up under the label.
    for (const PriceData& price : prices)
        RemoveInventoryItem(snapshot, type, price);
}

}  // namespace SimulationSnapshotExtensions

}  // namespace quorvane
