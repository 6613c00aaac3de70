#pragma once
// The level multipliers of the unit card that holds a building card: a buff card grows with the level of
// its unit card, and its texts say so. None when no unit card holds it, or without a card system.

#include "defs/buildings/building_upgrade_module.h"

#include <optional>

namespace quorvane {

class AddBuildingUpgrade;
class UnitCardSystem;

std::optional<UnitStatMultipliers> CardLevelMultipliers(const UnitCardSystem* unitCardSystem,
                                                        const AddBuildingUpgrade& card);

}  // namespace quorvane
