#pragma once
// Puts the board back in its placement look for the next round: the building view, the card hand, every
// squad filled up again, the summons of the last fight gone, every building standing at full health and
// in its placement look with its level shown. The states that lead back to placement (after the level-up
// offers, behind the boss chest's panel, a resumed run) share it.

namespace quorvane {

class AbilitySpawnedUnitsTracker;
class BuildingRepository;
class BuildingTargetRepository;
class BuildingUnitSpawner;
class ICameraStateController;
class IGameplaySceneNavigation;

class BuildingPhasePreparation {
  public:
    BuildingPhasePreparation(ICameraStateController& camera, IGameplaySceneNavigation& navigation,
                             BuildingUnitSpawner& unitSpawner, AbilitySpawnedUnitsTracker& spawnedUnits,
                             BuildingTargetRepository& targetRepository,
                             BuildingRepository& buildingRepository);

    void Prepare();

  private:
    ICameraStateController& _camera;
    IGameplaySceneNavigation& _navigation;
    BuildingUnitSpawner& _unitSpawner;
    AbilitySpawnedUnitsTracker& _spawnedUnits;
    BuildingTargetRepository& _targetRepository;
    BuildingRepository& _buildingRepository;
};

}  // namespace quorvane
