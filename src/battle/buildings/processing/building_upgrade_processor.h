#pragma once
// The first processing pass: every power-up that acts at processing time applies its modules to its
// targets once per level it has reached (three times at level 3), with a pause after each application.

#include "battle/buildings/processing/processing_pass.h"

#include <vector>

namespace quorvane {

class BuildingRepository;
class BuildingSlotGrid;
class PowerUpBuilding;

class BuildingUpgradeProcessor : public ProcessingPass {
  public:
    static constexpr float UPGRADE_APPLICATION_DELAY = 0.5f;

    BuildingUpgradeProcessor(BuildingRepository& buildingRepository, BuildingSlotGrid& buildingSlotGrid,
                             BattleClock& clock)
        : ProcessingPass(clock),
          _buildingRepository(buildingRepository),
          _buildingSlotGrid(buildingSlotGrid) {}

    void ProcessUpgrades(std::function<void()> onComplete);

  private:
    void Apply(std::size_t index, int application);

    BuildingRepository& _buildingRepository;
    BuildingSlotGrid& _buildingSlotGrid;
    std::vector<PowerUpBuilding*> _powerUps;
};

}  // namespace quorvane
