/*
 * Puts the authored line, when it is not empty, ahead of the modules' short texts, which are moved
 * into the same list.
 */
#include "defs/buildings/modular_building_level_up.h"

namespace quorvane {

std::vector<std::string> ModularBuildingLevelUp::GetUpgradeDescription(
    const IPlacedBuilding& building) const {
    std::vector<std::string> lines;
    if (!_description.empty())
        lines.push_back(_description);
    for (std::string& line : DescribeModulesShort(_upgradeModuleHolder, building))
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace quorvane
