/*
 * Pulls integers from a save back to a lower bound or into a closed range, and logs a warning when
 * that changes them.
 */
#include "core/saves/saved_values.h"

#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

int SavedAtLeast(std::string_view what, int value, int minimum) {
    if (value >= minimum)
        return value;
    log::Warn("[Saves] {} was {} in the save; it reads as {}", what, value, minimum);
    return minimum;
}

int SavedInRange(std::string_view what, int value, int minimum, int maximum) {
    // An empty list may give 0 to -1; std::clamp needs ordered bounds, so the maximum is raised to
    // 0.
    const int result = std::clamp(value, minimum, std::max(minimum, maximum));
    if (result != value)
        log::Warn("[Saves] {} was {} in the save; it reads as {}", what, value, result);
    return result;
}

}  // namespace quorvane
