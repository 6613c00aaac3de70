#pragma once
// The progress of one stage mode. LastAvailableIndex and the three per-stage maps are saved with the game
// record; the selection and its upper bound are worked out again at every start.

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

#include <limits>

namespace quorvane {

enum class StageModeType : std::int32_t { NORMAL = 0, HARD = 1 };
BOOST_DESCRIBE_ENUM(StageModeType, NORMAL, HARD)

// The number of finished runs of one stage; a map value of the game record.
struct StageAttemptData {
    int AttemptIndex = 0;
};
BOOST_DESCRIBE_STRUCT(StageAttemptData, (), (AttemptIndex))

using StageAttemptMap = OrderedMap<int, StageAttemptData>;
using StageValueMap = OrderedMap<int, float>;  // per stage index

struct StageMode {
    // With looped stages a mode has no last stage.
    static constexpr int Unbounded = std::numeric_limits<int>::max();

    int SelectedStageIndex = 0;  // within [0, MaxAvailableIndex]
    int MaxAvailableIndex = 0;
    // The furthest unlocked stage; equals the authored count once a mode without looped stages is cleared.
    int LastAvailableIndex = 0;
    StageAttemptMap AttemptDataPerStage;
    StageValueMap BestRemainingHPPerStage;     // castle health fraction, 0..1
    StageValueMap BestCompletionRatePerStage;  // 0..1, 1 being won
};

}  // namespace quorvane
