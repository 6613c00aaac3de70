/*
 * Keeps one cached flag, worked out from the round index and the placeable-card check, and
 * recounts it on events of the hand, the building repository and the grid. Listeners hear of it
 * only when the result flips.
 */
#include "battle/board/first_wave_fight_button_tracker.h"

#include "battle/abilities/round_event_provider.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/placeable_card_checker.h"
#include "battle/buildings/building_repository.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

FirstWaveFightButtonTracker::FirstWaveFightButtonTracker(BuildingPlacementHand& placementHand,
                                                         BuildingSlotGrid& slotGrid,
                                                         BuildingRepository& buildingRepository,
                                                         const IRoundEventProvider& waveSystem,
                                                         const StageSystem& stageSystem,
                                                         const PlaceableCardChecker& placeableCardChecker)
    : _waveSystem(waveSystem), _stageSystem(stageSystem), _placeableCardChecker(placeableCardChecker) {
    _connections += placementHand.OnBuildingAdded.Connect([this](const BuildingCard&) { Recalculate(); });
    _connections += placementHand.OnBuildingRemoved.Connect([this](const BuildingCard&) { Recalculate(); });
    _connections += buildingRepository.OnBuildingAdded.Connect([this](BaseBuilding&) { Recalculate(); });
    _connections += buildingRepository.OnBuildingRemoved.Connect([this](BaseBuilding&) { Recalculate(); });
    _connections += slotGrid.OnHasEmptySlotsChanged.Connect([this](bool) { Recalculate(); });
    // Takes in what the hand and board already hold. No listener can be connected yet, so one that
    // connects later has to read CanShowFightButton for the starting value.
    Recalculate();
}

void FirstWaveFightButtonTracker::Recalculate() {
    // The very first stage keeps the button back for two waves.
    const int threshold = _stageSystem.SelectedStageIndex() == 0 ? 1 : 0;
    // At stage index 0, rounds 0 and 1 depend on the cards and round 2 passes; at other stages
    // only round 0 does. Past the threshold the hand is not searched.
    const bool canShow = _waveSystem.RoundIndex() > threshold || !_placeableCardChecker.HasAnyPlaceableCard();
    if (canShow == _canShowFightButton)
        return;
    // Stored before the event, so a listener that asks back gets the new value.
    _canShowFightButton = canShow;
    OnCanShowFightButtonChanged();
}

}  // namespace quorvane
