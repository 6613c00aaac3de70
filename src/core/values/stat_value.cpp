/*
 * Keeps a stat's current and previous value, updating both before listeners hear of a change.
 */
#include "core/values/stat_value.h"

#include <cmath>
#include <limits>

namespace quorvane {

void StatValue::SetValue(float value) {
    // No positive float is below denorm_min, so just a difference of exactly zero counts as no
    // change.
    if (std::abs(value - _value) < std::numeric_limits<float>::denorm_min())
        return;
    _oldValue = _value;
    _value = value;
    OnValueChanged.Raise(*this);
}

}  // namespace quorvane
