/*
 * Makes the strategies and reads the stat they share. A strategy keeps references to the stats and
 * the definition, so both must outlive it.
 */
#include "battle/spawning/units_amount_strategy.h"

#include "battle/spawning/default_units_amount.h"
#include "battle/spawning/random_units_amount.h"
#include "defs/units/unit_data.h"
#include "defs/units/unit_stats.h"

namespace quorvane {

std::unique_ptr<UnitsAmountStrategy> UnitsAmountStrategy::Create(UnitStats& unitStats,
                                                                 const UnitData& unitData) {
    std::unique_ptr<UnitsAmountStrategy> strategy;
    if (unitData.UnitsAmountType() == UnitsAmountType::RANDOM)
        strategy = std::make_unique<RandomUnitsAmount>(unitStats, unitData);
    else
        strategy = std::make_unique<DefaultUnitsAmount>(unitStats, unitData);
    // Called on the finished object, because a virtual call from the base constructor would not
    // reach the override that locks the stat.
    strategy->Initialize();
    return strategy;
}

float UnitsAmountStrategy::UnitsAmount() const {
    return _unitStats.GetFinalStat(UnitStatType::UNITS_AMOUNT, _unitData.GetStat(UnitStatType::UNITS_AMOUNT))
        .Value();
}

}  // namespace quorvane
