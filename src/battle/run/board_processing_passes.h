/*
 * Gathers five separate board processors behind the one interface that the round's processing
 * calls. The class holds references and no state of its own, so the order of the passes is not
 * enforced here.
 */
#pragma once
// The board's five processing passes as the round's processing runs them, one after another.

#include "battle/run/board_processing.h"

namespace quorvane {

// Forward declarations are enough for reference members; the full types are needed only where the
// calls are made.
class BuildingUpgradeProcessor;
class MirrorBuildingProcessor;
class NeighbourUnitDevourProcessor;
class ProcessingPhaseBonusProcessor;
class ResourceBuildingProcessor;

class BoardProcessingPasses final : public IBoardProcessing {
  public:
    BoardProcessingPasses(BuildingUpgradeProcessor& upgrades, ProcessingPhaseBonusProcessor& bonuses,
                          NeighbourUnitDevourProcessor& devours, ResourceBuildingProcessor& resources,
                          MirrorBuildingProcessor& mirrors)
        : _upgrades(upgrades),
          _bonuses(bonuses),
          _devours(devours),
          _resources(resources),
          _mirrors(mirrors) {}

    void ProcessUpgrades(Done onComplete) override;
    void ProcessBonuses(Done onComplete) override;
    void ProcessDevours(Done onComplete) override;
    void ProcessResources(Done onComplete) override;
    void ProcessMirrors(Done onComplete) override;

  private:
    // The processors are borrowed, so they must outlive this object.
    BuildingUpgradeProcessor& _upgrades;
    ProcessingPhaseBonusProcessor& _bonuses;
    NeighbourUnitDevourProcessor& _devours;
    ResourceBuildingProcessor& _resources;
    MirrorBuildingProcessor& _mirrors;
};

}  // namespace quorvane
