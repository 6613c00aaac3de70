#pragma once
// What an auto-played stage ends with, printed as one JSON line on standard output. A stalled run is one
// that reached neither victory nor defeat.

#include <string>

namespace quorvane {

// A draw ends only an arena match.
enum class AutoPlayResult { Victory, Defeat, Stalled, Draw };

struct AutoPlayReport {
    int stage = 0;  // from 1
    AutoPlayResult result = AutoPlayResult::Stalled;
    int waves = 0;
    float castleHealth = 0;  // 0 to 1
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::string checksum;

    std::string ToJson() const;
    // The process's status: 1 for a stalled run.
    int ExitStatus() const { return result == AutoPlayResult::Stalled ? 1 : 0; }
};

}  // namespace quorvane
