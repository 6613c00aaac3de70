/*
 * Both answers read the stat afresh through UnitsAmount, so this strategy keeps no count of its
 * own.
 */
#include "battle/spawning/default_units_amount.h"

#include "core/formats/number_format.h"
#include "defs/units/unit_data.h"

namespace quorvane {

bool DefaultUnitsAmount::CanIncrease() const {
    return UnitsAmount() < static_cast<float>(_unitData.MaxUnitsAmount());
}

std::string DefaultUnitsAmount::GetDisplayValue() const {
    return FormatStat(UnitsAmount());
}

}  // namespace quorvane
