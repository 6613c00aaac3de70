/*
 * Tests the units from days down and stops at the first above zero; smaller units are dropped, not
 * rounded, so 26 h 59 min reads "1d 2h".
 */
#include "core/formats/time_format.h"

#include "engine/base/date_time.h"

#include <fmt/core.h>

namespace quorvane {

std::string ToCooldownString(const TimeSpan& span) {
    if (span.Days() > 0)
        return fmt::format("{}d {}h", span.Days(), span.Hours());
    if (span.Hours() > 0)
        return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0)
        return fmt::format("{}m {:02}s", span.Minutes(), span.Seconds());
    return fmt::format("{:02}s", span.Seconds() > 0 ? span.Seconds() : 0);
}

}  // namespace quorvane
