#pragma once
// The third processing pass: every unit-spawn building with the devour bonus takes one unit from the
// neighbouring squad whose unit stands nearest to it, and gains its bonus modules. A neighbour that can
// be devoured fields a fixed count of at least one unit and is no devourer itself; a squad brought below
// one unit leaves the board at once. A devourer that finds nothing costs no time.

#include "battle/buildings/processing/processing_pass.h"

#include <vector>

namespace quorvane {

class BuildingPlacementSystem;
class UnitSpawnBuilding;

class NeighbourUnitDevourProcessor : public ProcessingPass {
  public:
    static constexpr float DEVOUR_DELAY = 0.5f;
    static constexpr float DEVOURED_UNITS_AMOUNT = 1;
    static constexpr float MIN_UNITS_AMOUNT = 1;

    NeighbourUnitDevourProcessor(BuildingPlacementSystem& buildingPlacementSystem, BattleClock& clock)
        : ProcessingPass(clock), _buildingPlacementSystem(buildingPlacementSystem) {}

    void ProcessDevours(std::function<void()> onComplete);

  private:
    void Process(std::size_t index);
    void Next(std::size_t index);
    UnitSpawnBuilding* FindVictim(const UnitSpawnBuilding& devourer) const;

    BuildingPlacementSystem& _buildingPlacementSystem;
    std::vector<UnitSpawnBuilding*> _devourers;
};

}  // namespace quorvane
