/*
 * Runs the steps that bring the scene from a fight back to placing buildings. Prepare does them
 * all in one call on borrowed collaborators, and keeps no record of having run, so each call
 * repeats the whole set.
 */
#include "battle/run/building_phase_preparation.h"

#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/ability_spawned_units_tracker.h"

namespace quorvane {

BuildingPhasePreparation::BuildingPhasePreparation(ICameraStateController& camera,
                                                   IGameplaySceneNavigation& navigation,
                                                   BuildingUnitSpawner& unitSpawner,
                                                   AbilitySpawnedUnitsTracker& spawnedUnits,
                                                   BuildingTargetRepository& targetRepository,
                                                   BuildingRepository& buildingRepository)
    : _camera(camera),
      _navigation(navigation),
      _unitSpawner(unitSpawner),
      _spawnedUnits(spawnedUnits),
      _targetRepository(targetRepository),
      _buildingRepository(buildingRepository) {}

void BuildingPhasePreparation::Prepare() {
    // No completion callback is passed, so the steps below do not wait for the camera to arrive.
    _camera.SwitchToState(CameraStateType::BUILDING);
    _navigation.ShowCardHandHolder(true);
    _unitSpawner.SpawnAllUnitsToCapacity();
    _spawnedUnits.DespawnAll();
    // Restoring the buildings and setting their display state are separate steps on two
    // repositories; both are needed for standing buildings in the placement look.
    _targetRepository.RestoreAllBuildings();
    _buildingRepository.SetBuildingsDisplayState(BuildingState::BUILDING_PLACEMENT);
    _buildingRepository.SetAllLevelIndicatorsVisible(true);
}

}  // namespace quorvane
