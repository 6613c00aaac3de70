#pragma once
// Hands a module to a visitor as its concrete class, so that every rule of the battle is written per kind
// and a kind added to the definitions without one fails to compile here. The Global subclasses that act
// like their bases arrive as their bases; the two neighbour-count modules, which act otherwise, come
// before the multiply module they derive from.

#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/effect_modules.h"
#include "defs/buildings/unit_stat_modules.h"

namespace quorvane {

template <class Visitor>
decltype(auto) VisitModuleKind(const BaseBuildingUpgradeModule& module, Visitor&& visit) {
    if (const auto* m =
            dynamic_cast<const GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m =
            dynamic_cast<const GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const MultiplyStatUnitBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const GlobalAddCurrentStatUnitBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const AddStatBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const MultiplyStatBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const AddStatAbilityBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const MultiplyStatAbilityBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const GlobalAddCurrentStatAbilityBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const AddDebuffAbilityBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const FightStartBuffBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const LevelUpBuildingUpgradeModule*>(&module))
        return visit(*m);
    if (const auto* m = dynamic_cast<const UnitsAmountRangeBuildingUpgradeModule*>(&module))
        return visit(*m);
    return visit(module);
}

}  // namespace quorvane
