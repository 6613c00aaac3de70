#include "meta/quests/meta_quest_processor.h"

#include <cmath>

namespace quorvane {

void BaseMetaQuestProcessor::Initialize(const BaseMetaQuestData& data) {
    _data = &data;
    _progress = 0.0f;
}

void BaseMetaQuestProcessor::SetProgress(float value) {
    // With a target of 100 or more the last step to 1 is smaller than the threshold; it still counts, or
    // a quest would read "100/100" and not be claimable.
    const bool reachesCompletion = _progress < 1.0f && value >= 1.0f;
    if (std::fabs(_progress - value) < PROGRESS_THRESHOLD && !reachesCompletion)
        return;
    _progress = value;
    OnProgressChanged(value);
    if (_progress >= 1.0f)
        OnCompleted();
}

}  // namespace quorvane
