#pragma once
// The second processing pass: every building whose unique bonus acts at processing time applies each of
// its bonus modules that would change it; the slot shows the upgrade and the bonus's sound plays when
// any did. Every such building takes its pause, whether anything happened or not.

#include "battle/buildings/processing/processing_pass.h"

#include <vector>

namespace quorvane {

class BaseBuilding;
class BuildingRepository;
class BuildingSlotGrid;

class ProcessingPhaseBonusProcessor : public ProcessingPass {
  public:
    static constexpr float BONUS_APPLICATION_DELAY = 0.5f;

    ProcessingPhaseBonusProcessor(BuildingRepository& buildingRepository, BuildingSlotGrid& buildingSlotGrid,
                                  BattleClock& clock)
        : ProcessingPass(clock),
          _buildingRepository(buildingRepository),
          _buildingSlotGrid(buildingSlotGrid) {}

    void ProcessBonuses(std::function<void()> onComplete);

  private:
    void Process(std::size_t index);

    BuildingRepository& _buildingRepository;
    BuildingSlotGrid& _buildingSlotGrid;
    std::vector<BaseBuilding*> _buildings;
};

}  // namespace quorvane
