#pragma once
// What a building gains on reaching level 2 or 3: an optional line of text and a list of modules, applied
// in order when the level is reached. A resumed run restores them instead, which only matters to modules
// with state outside the saved stats; both are the battle's.

#include "defs/buildings/building_upgrade_module.h"

#include <string>
#include <vector>

namespace quorvane {

class ModularBuildingLevelUp {
  public:
    const std::string& Description() const { return _description; }
    const BuildingUpgradeModules& UpgradeModuleHolder() const { return _upgradeModuleHolder; }
    // Each module's text, in order, leaving out empty ones.
    std::vector<std::string> GetDescription() const { return DescribeModules(_upgradeModuleHolder); }
    // The preview on a standing building: the description when there is one, then each module's short
    // text, in order, leaving out empty ones.
    std::vector<std::string> GetUpgradeDescription(const IPlacedBuilding& building) const;

  private:
    std::string _description;
    BuildingUpgradeModules _upgradeModuleHolder;
    BOOST_DESCRIBE_CLASS(ModularBuildingLevelUp, (), (), (), (_description, _upgradeModuleHolder))
};

}  // namespace quorvane
