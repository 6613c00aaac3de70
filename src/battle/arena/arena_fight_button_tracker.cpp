/*
 * Keeps a cached answer to whether the Fight button may show. The constructor hooks the events
 * that can alter the answer to Recalculate, which works it out from scratch, and
 * SetCanShowFightButton stores it and tells listeners.
 */
#include "battle/arena/arena_fight_button_tracker.h"

#include "battle/arena/arena_wave_system.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/placeable_card_checker.h"
#include "battle/buildings/building_repository.h"

namespace quorvane {

ArenaFightButtonTracker::ArenaFightButtonTracker(BuildingPlacementHand& placementHand,
                                                 BuildingSlotGrid& slotGrid,
                                                 BuildingRepository& buildingRepository,
                                                 ArenaWaveSystem& arenaWaveSystem,
                                                 const PlaceableCardChecker& placeableCardChecker)
    : _arenaWaveSystem(arenaWaveSystem), _placeableCardChecker(placeableCardChecker) {
    // The handlers capture this, so the connections are kept in a member and the class is not
    // copyable.
    _connections += placementHand.OnBuildingAdded.Connect([this](const BuildingCard&) { Recalculate(); });
    _connections += placementHand.OnBuildingRemoved.Connect([this](const BuildingCard&) { Recalculate(); });
    _connections += buildingRepository.OnBuildingAdded.Connect([this](BaseBuilding&) { Recalculate(); });
    _connections += buildingRepository.OnBuildingRemoved.Connect([this](BaseBuilding&) { Recalculate(); });
    _connections += slotGrid.OnHasEmptySlotsChanged.Connect([this](bool) { Recalculate(); });
    _connections += arenaWaveSystem.OnRoundAdvanced.Connect([this] { Recalculate(); });
    // The flag starts false, so the opening state is computed here; a listener that connects later
    // has to read CanShowFightButton() itself.
    Recalculate();
}

void ArenaFightButtonTracker::Recalculate() {
    // Rounds count from 0, so a limit of 0 means the first round alone.
    if (_arenaWaveSystem.CurrentRound() <= MAX_FORCED_PLACEMENT_ROUND)
        SetCanShowFightButton(!_placeableCardChecker.HasAnyPlaceableCard());
    else
        SetCanShowFightButton(true);
}

void ArenaFightButtonTracker::SetCanShowFightButton(bool value) {
    if (value == _canShowFightButton)
        return;
    // Stored before the event fires, so a listener that asks back gets the new value.
    _canShowFightButton = value;
    OnCanShowFightButtonChanged();
}

}  // namespace quorvane
