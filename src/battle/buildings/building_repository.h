#pragma once
// The ordered list of one board's buildings, which the processing passes, the bonus trackers, the tower
// updater and the run states walk, with the towers and ability-cast buildings among them. A building
// destroyed in a fight stays listed; only RemoveBuilding (a card, a devour) takes one off. The damage
// statistics read the same list through TrackedBuildingRepository.

#include "battle/buildings/building_state.h"
#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseBuilding;

class BuildingRepository {
  public:
    Event<BaseBuilding&> OnBuildingAdded;
    Event<BaseBuilding&> OnBuildingRemoved;
    // The tower buildings among them, after the general announcement.
    Event<BaseBuilding&> OnTowerBuildingAdded;
    Event<BaseBuilding&> OnTowerBuildingRemoved;

    // A second add of the same building is not refused.
    void AddBuilding(BaseBuilding& building);
    // Announced even when the building was not listed.
    void RemoveBuilding(BaseBuilding& building);
    void SetBuildingsDisplayState(BuildingState state);
    void SetAllLevelIndicatorsVisible(bool visible);
    // Every tower, then every ability-cast building, with a main ability restarts its cooldown at a full
    // period.
    void ResetAllTowerCooldowns();

    const std::vector<BaseBuilding*>& Buildings() const { return _buildings; }
    const std::vector<BaseBuilding*>& TowerBuildings() const { return _towerBuildings; }
    const std::vector<BaseBuilding*>& AbilityCastBuildings() const { return _abilityCastBuildings; }

  private:
    std::vector<BaseBuilding*> _buildings;
    std::vector<BaseBuilding*> _towerBuildings;
    std::vector<BaseBuilding*> _abilityCastBuildings;
};

}  // namespace quorvane
