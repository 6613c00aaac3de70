/*
 * Applies changes to a unit type's stat layers and keeps each live value in step with them. Every
 * change writes one layer, then passes through RecalculateFinalStat, which caps the unit count and
 * stores the result. Base, multiplier and additive changes also raise OnStatChanged, after the new
 * value is in place.
 */
#include "defs/units/unit_stats.h"

#include "core/values/stat_labels.h"

#include <boost/describe/enum_to_string.hpp>

namespace quorvane {
namespace {

std::string Title(UnitStatType statType) {
    return UnitStatDescription(boost::describe::enum_to_string(statType, ""));
}

}  // namespace

StatValue& UnitStats::GetFinalStat(UnitStatType statType, float defaultValue) {
    if (!_layers.HasLive(statType))
        SetBaseStat(statType, defaultValue);
    return *_layers.Live(statType);
}

// Not a pure read: a missing base is stored and the live value recalculated.
float UnitStats::GetBaseStat(UnitStatType statType, float defaultValue) {
    if (!_layers.HasBase(statType))
        SetBaseStat(statType, defaultValue);
    return _layers.Base(statType);
}

void UnitStats::SetBaseStat(UnitStatType statType, float value) {
    _layers.baseStats[statType] = value;
    RecalculateFinalStat(statType);
}

void UnitStats::ChangeBaseStat(UnitStatType statType, float delta) {
    if (IsLocked(statType))
        return;
    _layers.Add(_layers.baseStats, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, delta, StatChangeType::ADD);
}

void UnitStats::ChangeStatMultipliers(UnitStatType statType, float delta) {
    if (IsLocked(statType))
        return;
    _layers.Add(_layers.statMultipliers, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, delta, StatChangeType::MULTIPLY);
}

void UnitStats::ChangeStatAdditive(UnitStatType statType, float delta) {
    if (IsLocked(statType))
        return;
    const StatValue* live = _layers.Live(statType);
    // Taken before the layer changes, so the report carries the real effect: a count of 15 capped
    // at 16 and raised by 3 reports 1.
    const float before = live != nullptr ? live->Value() : 0.0f;
    _layers.Add(_layers.statAdditive, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, _layers.Live(statType)->Value() - before, StatChangeType::ADD);
}

void UnitStats::ChangeBuffMultiplier(UnitStatType statType, float delta) {
    if (IsLocked(statType))
        return;
    _layers.Add(_layers.buffMultipliers, statType, delta);
    RecalculateFinalStat(statType);
}

void UnitStats::DecreaseFinalStat(UnitStatType statType, float amount) {
    const float final = GetFinalStat(statType, 0).Value();
    // Cancels any excess above the cap. With an uncapped count of 20, a cap of 16 and an amount of
    // 3, the delta is -7 and the count becomes 13; subtracting just 3 would leave it at 16.
    ChangeStatAdditive(statType, final - amount - _layers.Uncapped(statType));
}

void UnitStats::SetMaxUnitsAmount(int max) {
    _maxUnitsAmount = max;
    RecalculateFinalStat(UnitStatType::UNITS_AMOUNT);
}

void UnitStats::RestoreState(const IntKeyMap& baseStats, const IntKeyMap& multipliers,
                             const IntKeyMap& additive) {
    _layers.Restore(baseStats, multipliers, additive);
    // Recalculation writes only live values, so the map being walked does not change.
    for (const auto& [statType, value] : _layers.baseStats)
        RecalculateFinalStat(statType);
}

void UnitStats::RecalculateFinalStat(UnitStatType statType) {
    float value = _layers.Uncapped(statType);
    // The cap starts at 0, so the count cannot rise above 0 until SetMaxUnitsAmount runs. The
    // negated test also sends NaN to the cap.
    if (statType == UnitStatType::UNITS_AMOUNT && !(value < static_cast<float>(_maxUnitsAmount)))
        value = static_cast<float>(_maxUnitsAmount);
    _layers.Store(statType, value, Title(statType));
}

void UnitStats::Report(UnitStatType statType, float delta, StatChangeType changeType) {
    OnStatChanged.Raise(StatChangeEventArgs<UnitStatType>(statType, Title(statType), delta, changeType));
}

}  // namespace quorvane
