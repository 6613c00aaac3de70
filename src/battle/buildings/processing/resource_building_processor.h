#pragma once
// The fourth processing pass: every resource building grants its item once per level it has reached,
// each grant shown on the building and added to the run's inventory, with a pause after each grant.

#include "battle/buildings/processing/processing_pass.h"

#include <vector>

namespace quorvane {

class BuildingRepository;
class GameplayInventorySystem;
class ResourceBuilding;

class ResourceBuildingProcessor : public ProcessingPass {
  public:
    static constexpr float RESOURCE_APPLICATION_DELAY = 0.5f;

    ResourceBuildingProcessor(BuildingRepository& buildingRepository,
                              GameplayInventorySystem& inventorySystem, BattleClock& clock)
        : ProcessingPass(clock), _buildingRepository(buildingRepository), _inventorySystem(inventorySystem) {}

    void ProcessResources(std::function<void()> onComplete);

  private:
    void Grant(std::size_t index, int grant);

    BuildingRepository& _buildingRepository;
    GameplayInventorySystem& _inventorySystem;
    std::vector<ResourceBuilding*> _buildings;
};

}  // namespace quorvane
