/*
 * Derives one status from the hand's selection and the slot under the card, and raises an event
 * when that status changes. Selection changes and slot entries and exits all end in UpdateStatus,
 * which works it out afresh.
 */
#include "battle/board/building_placement_state_tracker.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot.h"

namespace quorvane {

BuildingPlacementStateTracker::BuildingPlacementStateTracker(BuildingPlacementHand& placementHand)
    : _placementHand(placementHand) {
    _selectionConnection = _placementHand.OnSelectedBuildingChanged.Connect([this] {
        // The slot under the previous card says nothing about the new selection, so it is
        // forgotten until a view reports another entry.
        _currentSlot = nullptr;
        UpdateStatus();
    });
}

void BuildingPlacementStateTracker::NotifySlotEntered(BuildingSlot& slot) {
    _currentSlot = &slot;
    UpdateStatus();
}

void BuildingPlacementStateTracker::NotifySlotExited(BuildingSlot&) {
    _currentSlot = nullptr;
    UpdateStatus();
}

void BuildingPlacementStateTracker::UpdateStatus() {
    BuildingInfoStatus status = BuildingInfoStatus::PLACEMENT;
    if (_placementHand.SelectedBuilding() == nullptr)
        status = BuildingInfoStatus::NONE;
    else if (_currentSlot != nullptr && _currentSlot->State() == BuildingSlotState::UPGRADE_AVAILABLE)
        status = BuildingInfoStatus::UPGRADE;
    if (status == _currentState)
        return;
    _currentState = status;
    OnPlacementStateChanged(status);
}

}  // namespace quorvane
