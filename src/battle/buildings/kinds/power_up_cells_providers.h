#pragma once
// Which neighbours a processing-phase power-up reaches: all four orthogonal slots around it whose building
// it can change, taken left, right, down, up ((x-1, y), (x+1, y), (x, y-1), (x, y+1)), or one of them
// drawn on the "building" channel. The providers keep nothing, so one of each serves every power-up.

#include "defs/buildings/building_types.h"

#include <vector>

namespace quorvane {

class BaseBuilding;
class BuildingSlotGrid;
class PowerUpBuilding;

class IPowerUpCellsProvider {
  public:
    virtual ~IPowerUpCellsProvider() = default;
    virtual std::vector<BaseBuilding*> GetTargetBuildings(PowerUpBuilding& powerUp,
                                                          BuildingSlotGrid& grid) = 0;
};

class AllCellsPowerUpProvider : public IPowerUpCellsProvider {
  public:
    std::vector<BaseBuilding*> GetTargetBuildings(PowerUpBuilding& powerUp, BuildingSlotGrid& grid) override;
};

class SingleCellPowerUpProvider : public IPowerUpCellsProvider {
  public:
    std::vector<BaseBuilding*> GetTargetBuildings(PowerUpBuilding& powerUp, BuildingSlotGrid& grid) override;
};

class PowerUpCellsProviderFactory {
  public:
    // The single-cell provider for SINGLE_CELL, the all-cells one for any other value.
    IPowerUpCellsProvider& Get(PowerUpCellsProviderType type);

  private:
    AllCellsPowerUpProvider _allCellsProvider;
    SingleCellPowerUpProvider _singleCellProvider;
};

}  // namespace quorvane
