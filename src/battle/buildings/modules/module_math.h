#pragma once
// The float test that modules adding a share of a current value use before they change a stat: a share
// that comes to nothing is not applied, so it raises no change.

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

// |value| below the larger of a millionth of itself and eight times the smallest positive float.
inline bool IsApproximatelyZero(float value) {
    const float magnitude = std::fabs(value);
    return magnitude < std::max(0.000001f * magnitude, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace quorvane
