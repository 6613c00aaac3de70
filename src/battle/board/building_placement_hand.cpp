/*
 * Keeps the pending cards and the picked-up card in step and raises an event after each change, so
 * listeners see the new state. Dealing and restoring share one path, and a removal clears the
 * selection before the card leaves the list.
 */
#include "battle/board/building_placement_hand.h"

#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "defs/upgrades/building_upgrades.h"

#include <algorithm>

namespace quorvane {

BuildingCard BuildingPlacementHand::AddPendingBuilding(const AddBuildingUpgrade& addedUpgrade) {
    auto card = std::make_shared<BuildingUpgradeRuntime>(addedUpgrade);
    _pendingBuildings.push_back(card);
    OnBuildingAdded(card);
    return card;
}

void BuildingPlacementHand::RemovePendingBuilding(const BuildingCard& card) {
    // The event's listeners may drop the last other reference.
    const BuildingCard removed = card;
    // The local copy matters here too: if the caller passed the reference from SelectedBuilding(),
    // the reset below empties that argument, and the search and the last event would get null.
    if (removed != nullptr && removed == _selectedBuilding) {
        _selectedBuilding.reset();
        OnSelectedBuildingChanged();
    }
    const auto held = std::find(_pendingBuildings.begin(), _pendingBuildings.end(), removed);
    if (held != _pendingBuildings.end())
        _pendingBuildings.erase(held);
    OnBuildingRemoved(removed);
}

void BuildingPlacementHand::SelectUpgrade(const BuildingCard& card) {
    if (card == _selectedBuilding)
        return;
    _selectedBuilding = card;
    OnSelectedBuildingChanged();
}

void BuildingPlacementHand::DeselectBuilding() {
    if (_selectedBuilding == nullptr)
        return;
    _selectedBuilding.reset();
    OnSelectedBuildingChanged();
}

std::vector<std::string> BuildingPlacementHand::GetPendingBuildingGuids() const {
    std::vector<std::string> guids;
    guids.reserve(_pendingBuildings.size());
    for (const BuildingCard& card : _pendingBuildings)
        guids.push_back(card->UpgradeData().Guid());
    return guids;
}

void BuildingPlacementHand::RestorePendingBuildings(const std::vector<std::string>& guids,
                                                    const GameplayUpgradeCollection& upgradeCollection) {
    // Cards are added to whatever the hand already holds, each raising OnBuildingAdded. A guid
    // listed twice deals two separate cards.
    for (const std::string& guid : guids)
        if (const auto* card = dynamic_cast<const AddBuildingUpgrade*>(upgradeCollection.GetData(guid)))
            AddPendingBuilding(*card);
}

}  // namespace quorvane
