/*
 * Turns a run's report into one JSON object, with the result as a lower-case word and the figures
 * rounded to fixed decimals.
 */
#include "tools/autoplay/auto_play_report.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

const char* ResultName(AutoPlayResult result) {
    switch (result) {
        case AutoPlayResult::Victory:
            return "victory";
        case AutoPlayResult::Defeat:
            return "defeat";
        case AutoPlayResult::Draw:
            return "draw";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumeration.
        case AutoPlayResult::Stalled:
            break;
    }
    return "stalled";
}

}  // namespace

std::string AutoPlayReport::ToJson() const {
    return fmt::format(
        R"({{"stage":{},"result":"{}","waves":{},"castleHealth":{:.2f},"gameSeconds":{:.1f},"wallSeconds":{:.1f},"checksum":"{}"}})",
        stage, ResultName(result), waves, castleHealth, gameSeconds, wallSeconds, checksum);
}

}  // namespace quorvane
