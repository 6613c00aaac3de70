#pragma once
// What the texts of a card and of its modules read of a building that stands on the board: its card, its
// level, and the current values of its units' stats, of its own stat block and of its abilities. A level-up
// preview and a chosen building's "current -> after" lines are made from these alone, so the definitions
// can write them; the battle's building runtime answers the questions.

#include "defs/abilities/ability_types.h"
#include "defs/stats/stat_types.h"

#include <optional>
#include <string>

namespace quorvane {

class BaseBuildingData;

// A random units count as a text shows it.
struct RandomUnitsAmountText {
    // The current range with its bonus: "2-4".
    std::string displayValue;
    // What the building's upgrades have added to both ends of the range.
    int bonus = 0;
};

class IPlacedBuilding {
  public:
    virtual ~IPlacedBuilding() = default;

    virtual const BaseBuildingData& BuildingData() const = 0;
    // 0 is level 1.
    virtual int LevelIndex() const = 0;

    // Whether the building fields units of its own; then its unit stats are theirs.
    virtual bool HasUnits() const = 0;
    virtual float FinalUnitStat(UnitStatType stat) const = 0;
    virtual float BaseUnitStat(UnitStatType stat) const = 0;
    virtual int MaxUnitsAmount() const = 0;
    // The building's own stat block, which every building has.
    virtual float FinalBuildingStat(UnitStatType stat) const = 0;
    virtual float BaseBuildingStat(UnitStatType stat) const = 0;
    // A text reads an ability's stats only once HasAbility says it is there.
    virtual bool HasAbility(AbilityTargetType target) const = 0;
    virtual float FinalAbilityStat(AbilityTargetType target, AbilityStatType stat) const = 0;
    virtual float BaseAbilityStat(AbilityTargetType target, AbilityStatType stat) const = 0;
    // None for a fixed units count.
    virtual std::optional<RandomUnitsAmountText> RandomUnitsAmount() const = 0;

    // A stat of the building's units, or of its own block when it fields none.
    float FinalUnitOrBuildingStat(UnitStatType stat) const {
        return HasUnits() ? FinalUnitStat(stat) : FinalBuildingStat(stat);
    }
    float BaseUnitOrBuildingStat(UnitStatType stat) const {
        return HasUnits() ? BaseUnitStat(stat) : BaseBuildingStat(stat);
    }
};

}  // namespace quorvane
