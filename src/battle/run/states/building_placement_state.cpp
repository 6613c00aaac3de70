/*
 * Sets the board, hand and panel up for the player and waits on three subscriptions: two can lead
 * to the processing state, and the third sets a flag that blocks one of them. Exit undoes the
 * setup, so each visit starts alike. Snapshot calls frame the visit, a save first and a hold last.
 */
#include "battle/run/states/building_placement_state.h"

#include "battle/board/building_placement_hand.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/states/building_processing_state.h"

namespace quorvane {

BuildingPlacementState::BuildingPlacementState(RestoreGameplayProgressSystem& progress,
                                               BuildingRepository& buildingRepository,
                                               BuildingPlacementHand& hand,
                                               IGameplaySceneNavigation& navigation)
    : _progress(progress), _buildingRepository(buildingRepository), _hand(hand), _navigation(navigation) {}

void BuildingPlacementState::Enter() {
    // Comes before the hand is made interactable, so the save is requested before the player can
    // act in this phase.
    _progress.SaveCurrentProgress();
    _buildingRepository.SetBuildingsDisplayState(BuildingState::BUILDING_PLACEMENT);
    _buildingRepository.SetAllLevelIndicatorsVisible(true);
    _navigation.ShowCardHandHolder(true);
    _navigation.CardHandHolder().SetInteractable(true);
    _navigation.ShowBuildingPlacementPanel(true);
    _connections += _hand.OnBuildingRemoved.Connect([this](const BuildingCard&) { OnBuildingRemoved(); });
    // Must be raised before the removal of the sold card is reported: the count is then 0, and
    // only this flag keeps OnBuildingRemoved from starting the processing.
    _connections +=
        _navigation.CardHandHolder().OnLastCardSelling().Connect([this] { _isTransitionBlocked = true; });
    _connections += _navigation.PlacementPanel().OnFightButtonClicked().Connect(
        [this] { StateMachine().Enter<BuildingProcessingState>(); });
}

void BuildingPlacementState::OnBuildingRemoved() {
    // With two cards in hand, playing the first leaves 1 and the phase goes on; playing the second
    // leaves 0 and ends it. This relies on the count being lowered before the event is raised.
    if (_hand.PendingBuildingsCount() == 0 && !_isTransitionBlocked)
        StateMachine().Enter<BuildingProcessingState>();
}

void BuildingPlacementState::Exit() {
    _hand.DeselectBuilding();
    _connections.Clear();
    _navigation.CardHandHolder().SetInteractable(false);
    _navigation.ShowCardHandHolder(false);
    _navigation.ShowBuildingPlacementPanel(false);
    // Left set, the flag would keep the last card played in a later visit from starting the
    // processing.
    _isTransitionBlocked = false;
    _progress.HoldSnapshotUntilWaveEnd();
}

}  // namespace quorvane
