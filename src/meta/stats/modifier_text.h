#pragma once
// The number formats of modifier descriptions: a plus sign before a positive value, a minus sign before a
// negative one, and a bare 0 for whatever rounds to zero. Halves round away from zero.

#include "defs/stats/stat_texts.h"

#include <string>

namespace quorvane {

// A whole number: "+15", "-20", "0".
// At most one decimal: "+1.5", "+2", "0".
std::string SignedUpToOneDecimal(float value);
// A fraction as percent points, in single precision as the sheet computes: 0.15 gives 15.
inline float Percent(float fraction) {
    return fraction * 100.0f;
}

}  // namespace quorvane
