#pragma once
// The buildings of one board that enemy units may attack: the targetable ones of the board's repository,
// in the order added, followed for the repository's whole life. Enemies walk to the closest that can be
// targeted; after a fight the run brings the destroyed ones back and refills the others.

#include "battle/board/building_targets.h"
#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseBuilding;
class BuildingRepository;

class BuildingTargetRepository : public IBuildingTargets {
  public:
    explicit BuildingTargetRepository(BuildingRepository& buildingRepository);
    BuildingTargetRepository(const BuildingTargetRepository&) = delete;
    BuildingTargetRepository& operator=(const BuildingTargetRepository&) = delete;

    // Ignored unless the card is targetable and the building not yet listed.
    void AddBuilding(BaseBuilding& building);
    void RemoveBuilding(BaseBuilding& building);
    // By straight distance to the building's position; the first listed wins a tie.
    IDamageable* GetClosestBuilding(const glm::vec3& position) override;
    // Destroyed buildings come back at full health; the living get their health set to the maximum.
    void RestoreAllBuildings();

    const std::vector<BaseBuilding*>& TargetableBuildings() const { return _targetableBuildings; }
    int TargetCount() const { return static_cast<int>(_targetableBuildings.size()); }

  private:
    std::vector<BaseBuilding*> _targetableBuildings;
    BuildingRepository& _buildingRepository;
    Connections _connections;
};

}  // namespace quorvane
