/*
 * Supplies the default answers of the module contract and turns a module list into display lines.
 * The scaled texts fall back to the plain ones, so a module that ignores card levels overrides
 * neither. The three Describe functions share one filter and differ only in the text they ask for.
 */
#include "defs/buildings/building_upgrade_module.h"

namespace quorvane {

// Pure virtual in the class, yet it needs a body, because every derived destructor calls it.
BaseBuildingUpgradeModule::~BaseBuildingUpgradeModule() = default;

bool BaseBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData&) const {
    return true;
}

std::string BaseBuildingUpgradeModule::GetLongDescriptionScaled(const IPlacedBuilding& building,
                                                                float) const {
    return GetLongDescription(building);
}

std::string BaseBuildingUpgradeModule::GetDescriptionScaled(float) const {
    return GetDescription();
}

// The 0 means no bonus: a module that computes value x (1 + multiplier) then keeps its plain
// value.
float BaseBuildingUpgradeModule::GetLevelMultiplier(const UnitStatMultipliers* levelMultipliers) const {
    const std::optional<UnitStatType> stat = LevelMultiplierStatType();
    if (levelMultipliers == nullptr || !stat)
        return 0;
    const auto it = levelMultipliers->find(*stat);
    return it == levelMultipliers->end() ? 0.0f : it->second;
}

namespace {

// Skips null modules and empty texts, so texts "A", "" and "B" give two lines, and a line's index
// need not match its module's.
template <class Describe>
std::vector<std::string> NonEmptyLines(const BuildingUpgradeModules& modules, Describe&& describe) {
    std::vector<std::string> lines;
    for (const auto& module : modules)
        if (module)
            if (std::string line = describe(*module); !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::vector<std::string> DescribeModules(const BuildingUpgradeModules& modules) {
    return NonEmptyLines(modules,
                         [](const BaseBuildingUpgradeModule& module) { return module.GetDescription(); });
}

std::vector<std::string> DescribeModulesShort(const BuildingUpgradeModules& modules,
                                              const IPlacedBuilding& building) {
    return NonEmptyLines(modules, [&](const BaseBuildingUpgradeModule& module) {
        return module.GetShortDescription(building);
    });
}

std::vector<std::string> DescribeModulesLong(const BuildingUpgradeModules& modules,
                                             const IPlacedBuilding& building) {
    return NonEmptyLines(modules, [&](const BaseBuildingUpgradeModule& module) {
        return module.GetLongDescription(building);
    });
}

}  // namespace quorvane
