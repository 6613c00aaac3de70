#include "meta/quests/meta_quest_processor.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

// A processor whose progress the test sets.
class SetProgressProcessor final : public BaseMetaQuestProcessor {
  public:
    using BaseMetaQuestProcessor::SetProgress;
    void Activate() override {}
    void Deactivate() override {}
};

struct Recorder {
    explicit Recorder(SetProgressProcessor& processor) {
        connections += processor.OnProgressChanged.Connect([this](float value) { changes.push_back(value); });
        connections += processor.OnCompleted.Connect([this] { ++completions; });
    }
    std::vector<float> changes;
    int completions = 0;
    Connections connections;
};

TEST(MetaQuestProgress, ChangesBelowTheThresholdAreDroppedButReachingCompletionNeverIs) {
    SetProgressProcessor processor;
    Recorder recorded(processor);
    processor.SetProgress(0.005f);
    EXPECT_TRUE(recorded.changes.empty());

    // A target of 100 counted one by one, in single precision as the counting kinds do: the step from 99
    // to 100 is smaller than the threshold, and still completes the quest.
    for (int count = 1; count <= 100; ++count)
        processor.SetProgress(static_cast<float>(count) / 100.0f);
    EXPECT_TRUE(processor.IsCompleted());
    EXPECT_EQ(recorded.completions, 1);
    EXPECT_FLOAT_EQ(recorded.changes.back(), 1.0f);

    processor.SetProgress(1.5f);  // counting on past the target completes again
    EXPECT_EQ(recorded.completions, 2);
    processor.SetProgress(0.2f);  // a mirrored state may fall back
    EXPECT_FALSE(processor.IsCompleted());
    EXPECT_EQ(recorded.completions, 2);
}

}  // namespace
}  // namespace quorvane
