/*
 * Draws a count and writes it as the base of UNITS_AMOUNT, keeping the bounds and the bonus here
 * and the result in the stats. OnPlaced rolls at once, while a fight's start only sets a flag that
 * the next PrepareForSpawn consumes, so repeated calls before another fight roll once.
 */
#include "battle/spawning/random_units_amount.h"

#include "core/random/random_service.h"
#include "defs/units/unit_data.h"
#include "defs/units/unit_stats.h"

#include <fmt/core.h>

namespace quorvane {

RandomUnitsAmount::RandomUnitsAmount(UnitStats& unitStats, const UnitData& unitData)
    : UnitsAmountStrategy(unitStats, unitData),
      _minUnitsAmount(unitData.MinUnitsAmount()),
      _maxUnitsAmount(unitData.MaxUnitsAmount()) {}

void RandomUnitsAmount::Initialize() {
    _unitStats.LockStat(UnitStatType::UNITS_AMOUNT);
}

void RandomUnitsAmount::OnPlaced(bool isRestore) {
    if (!isRestore)
        Roll();
}

void RandomUnitsAmount::PrepareForSpawn() {
    if (!_isRollPending)
        return;
    _isRollPending = false;
    Roll();
}

std::string RandomUnitsAmount::GetDisplayValue() const {
    return fmt::format("{}-{}", _minUnitsAmount + _bonusUnitsAmount, _maxUnitsAmount + _bonusUnitsAmount);
}

void RandomUnitsAmount::SetRange(int minUnitsAmount, int maxUnitsAmount) {
    _minUnitsAmount = minUnitsAmount;
    _maxUnitsAmount = maxUnitsAmount;
    ApplyCap();
}

void RandomUnitsAmount::SetBonusUnitsAmount(int bonusUnitsAmount) {
    _bonusUnitsAmount = bonusUnitsAmount;
    ApplyCap();
}

void RandomUnitsAmount::Roll() {
    // The plus one lets the upper bound itself be drawn: bounds 3 and 5 with a bonus of 1 give a
    // base of 4, 5 or 6.
    const int drawn = RandomService::GetInt(_minUnitsAmount, _maxUnitsAmount + 1, RandomChannels::Building);
    _unitStats.SetBaseStat(UnitStatType::UNITS_AMOUNT, static_cast<float>(drawn + _bonusUnitsAmount));
}

// Setting the cap recalculates the count, which lowers it at once when the cap fell below it.
void RandomUnitsAmount::ApplyCap() {
    // The bonus is part of the cap, or the highest rolls would be cut off.
    _unitStats.SetMaxUnitsAmount(_maxUnitsAmount + _bonusUnitsAmount);
}

}  // namespace quorvane
