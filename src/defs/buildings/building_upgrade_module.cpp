#include "defs/buildings/building_upgrade_module.h"

namespace quorvane {

BaseBuildingUpgradeModule::~BaseBuildingUpgradeModule() = default;

bool BaseBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData&) const {
    return true;
}

std::string BaseBuildingUpgradeModule::GetDescriptionScaled(float) const {
    return GetDescription();
}

float BaseBuildingUpgradeModule::GetLevelMultiplier(const UnitStatMultipliers* levelMultipliers) const {
    const std::optional<UnitStatType> stat = LevelMultiplierStatType();
    if (levelMultipliers == nullptr || !stat)
        return 0;
    const auto it = levelMultipliers->find(*stat);
    return it == levelMultipliers->end() ? 0.0f : it->second;
}

std::vector<std::string> DescribeModules(const BuildingUpgradeModules& modules) {
    std::vector<std::string> lines;
    for (const auto& module : modules)
        if (module)
            if (std::string line = module->GetDescription(); !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

}  // namespace quorvane
