#pragma once
// The fifth processing pass: every mirror starts copying one of its neighbours that field units, when it
// has any, and pauses after each copy; a mirror with nothing to copy costs no time.

#include "battle/buildings/processing/processing_pass.h"

#include <vector>

namespace quorvane {

class BuildingRepository;
class MirrorBuilding;

class MirrorBuildingProcessor : public ProcessingPass {
  public:
    static constexpr float MIRROR_PROCESSING_DELAY = 0.5f;

    MirrorBuildingProcessor(BuildingRepository& buildingRepository, BattleClock& clock)
        : ProcessingPass(clock), _buildingRepository(buildingRepository) {}

    void ProcessMirrors(std::function<void()> onComplete);

  private:
    void Process(std::size_t index);

    BuildingRepository& _buildingRepository;
    std::vector<MirrorBuilding*> _mirrors;
};

}  // namespace quorvane
