/*
 * Keeps an availability flag behind a lock that the first placement, added building, sale or wave
 * start closes for good. While the feature constant is false the flag stays false and this class
 * never raises its event.
 */
#include "battle/board/reroll_all_cards_system.h"

#include "battle/board/building_placement_system.h"
#include "battle/buildings/building_repository.h"
#include "battle/waves/wave_system.h"

namespace quorvane {

RerollAllCardsSystem::RerollAllCardsSystem(const StageSystem&, WaveSystem& waveSystem,
                                           BuildingPlacementSystem& buildingPlacementSystem,
                                           BuildingRepository& buildingRepository, Event<>* onCardSold) {
    // Buildings that already stand will not be announced by the events below, so they lock the
    // offer here.
    _isLocked = !buildingRepository.Buildings().empty();
    _connections += buildingPlacementSystem.OnBuildingPlaced.Connect([this] { Lock(); });
    _connections += buildingRepository.OnBuildingAdded.Connect([this](BaseBuilding&) { Lock(); });
    if (onCardSold != nullptr)
        _connections += onCardSold->Connect([this] { Lock(); });
    _connections += waveSystem.OnWaveStarted.Connect([this] { Lock(); });
    _connections += waveSystem.OnWaveStateChanged.Connect([this] { Recalculate(); });
}

// May run several times for one action; repeats find the flag unchanged and stay silent.
void RerollAllCardsSystem::Lock() {
    _isLocked = true;
    Recalculate();
}

void RerollAllCardsSystem::Recalculate() {
    const bool isAvailable = IS_FEATURE_ENABLED && !_isLocked;
    if (isAvailable == _isAvailable)
        return;
    _isAvailable = isAvailable;
    OnAvailabilityChanged();
}

}  // namespace quorvane
