/*
 * Exercises what finishing, abandoning and selecting stages does to the progress of the two modes.
 * Each mode keeps its own last available index, selection, attempts and bests, and a call without
 * a mode acts on the current one. The event log records what was raised and in which order, and
 * Take empties it, so tests call it after their set-up to leave those events out.
 */
#include "meta/stages/stage_world.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Events = std::vector<std::string>;

class StageProgress : public ::testing::Test {
  protected:
    // The log connects before Initialize, so an event raised there would show up at the front of
    // the first Take.
    StageProgress() : stages(world.System()), events(stages) { stages.Initialize(); }

    test::StageWorld world;
    StageSystem& stages;
    test::EventLog events;
};

TEST_F(StageProgress, WinningTheNewestStageUnlocksTheNextAfterListenersSawTheOldState) {
    int attemptsSeen = -1, lastSeen = -1;
    float bestSeen = -1;
    Connection seen = stages.OnStageFinished.Connect([&](float) {
        // During the finished event the best health is already the new 0.75, but the attempt count
        // and the last available index are still 0. Listeners rely on this to tell which attempt
        // at which stage has just ended.
        attemptsSeen = stages.AttemptIndex();
        lastSeen = stages.LastAvailableIndex();
        bestSeen = stages.BestRemainingHPPerStage().at(0);
    });
    stages.StageStarted();
    stages.StageFinished(1.0f, 0.75f);

    EXPECT_EQ(events.Take(), (Events{"started", "finished 1.00", "selected", "last"}));
    EXPECT_EQ(attemptsSeen, 0);
    EXPECT_EQ(lastSeen, 0);
    EXPECT_EQ(bestSeen, 0.75f);
    EXPECT_EQ(stages.LastAvailableIndex(), 1);
    EXPECT_EQ(stages.SelectedStageIndex(), 1);
    EXPECT_EQ(stages.AttemptDataPerStage().at(0).AttemptIndex, 1);
    EXPECT_EQ(stages.BestCompletionRatePerStage().at(0), 1.0f);
    EXPECT_TRUE(stages.WasLastStageVictory());
    EXPECT_TRUE(stages.GetModeData(StageModeType::HARD).AttemptDataPerStage.empty());
}

TEST_F(StageProgress, WinningAnOlderStageRecordsButUnlocksNothing) {
    stages.SetAvailableStageIndex(2);
    stages.SetSelectedStageIndex(1);
    events.Take();
    stages.StageFinished(1.0f, 0.5f);
    EXPECT_EQ(events.Take(), (Events{"finished 1.00"}));
    EXPECT_EQ(stages.LastAvailableIndex(), 2);
    EXPECT_EQ(stages.SelectedStageIndex(), 1);
    EXPECT_EQ(stages.AttemptIndex(), 1);
    EXPECT_EQ(stages.BestRemainingHPPerStage().at(1), 0.5f);
}

TEST_F(StageProgress, BestCastleHealthAndCompletionOnlyRise) {
    struct Finish {
        float completion, health;
        bool newBest;
        float best, bestCompletion;
    };
    const Finish finishes[] = {
        {0.4f, 0.0f, true, 0.0f, 0.4f},   // a first finish is always a best, even with no health
        {0.3f, 0.0f, false, 0.0f, 0.4f},  // equal health is not
        {0.6f, 0.2f, true, 0.2f, 0.6f},
        {0.5f, 0.1f, false, 0.2f, 0.6f},
    };
    // The rows share one stage system, so their order matters: 0.1 in the last row is no best
    // because the row before it stored 0.2.
    for (const Finish& finish : finishes) {
        stages.StageFinished(finish.completion, finish.health);
        EXPECT_EQ(stages.IsNewBestHP(), finish.newBest) << finish.completion;
        EXPECT_EQ(stages.ResultRemainingHP(), finish.health);
        EXPECT_EQ(stages.BestRemainingHP(), finish.best);
        EXPECT_EQ(stages.BestCompletionRatePerStage().at(0), finish.bestCompletion);
        EXPECT_FALSE(stages.WasLastStageVictory());
    }
    // Four finishes make four attempts, and with no completion of 1.0 the next stage stays locked.
    EXPECT_EQ(stages.AttemptIndex(), 4);
    EXPECT_EQ(stages.LastAvailableIndex(), 0);
}

TEST_F(StageProgress, ASurrenderIsAnAbandonThenAFinishThatCounts) {
    stages.StageStarted();
    events.Take();
    stages.StageAbandoned(0.4f);
    stages.StageFinished(0.4f, 0.9f);
    EXPECT_EQ(events.Take(), (Events{"abandoned 0.40", "finished 0.40"}));
    // Abandoning and then finishing counts as one attempt, not two.
    EXPECT_EQ(stages.AttemptIndex(), 1);
    EXPECT_TRUE(stages.IsNewBestHP());
    EXPECT_EQ(stages.BestRemainingHPPerStage().at(0), 0.9f);
    EXPECT_EQ(stages.LastAvailableIndex(), 0);
}

TEST_F(StageProgress, ModeAndSelectionChangesRaiseOnlyWhenSomethingMoves) {
    stages.SetMode(StageModeType::NORMAL);
    stages.SetSelectedStageIndex(0);
    // A negative index is clamped to 0, which is already selected, so nothing is raised.
    stages.SetSelectedStageIndex(-4);
    EXPECT_TRUE(events.Take().empty());

    stages.SetMode(StageModeType::HARD);
    EXPECT_EQ(events.Take(), (Events{"mode", "selected"}));
    stages.SetSelectedStageIndex(99);  // hard has two stages and no loops
    EXPECT_EQ(stages.SelectedStageIndex(), 1);
    EXPECT_EQ(events.Take(), (Events{"selected"}));

    // With looped stages the selection may run past the unlocked stages.
    stages.SetMode(StageModeType::NORMAL);
    stages.SetSelectedStageIndex(40);
    EXPECT_EQ(stages.SelectedStageIndex(), 40);
    EXPECT_EQ(stages.LastAvailableIndex(), 0);
}

TEST_F(StageProgress, DebugUnlocksOfAnotherModeRaiseNothing) {
    stages.SetAvailableStageIndex(StageModeType::HARD, 5);
    EXPECT_TRUE(events.Take().empty());
    // Hard has two stages, so an available index of 5 leaves the selection at 1, the last of them.
    EXPECT_EQ(stages.GetModeData(StageModeType::HARD).SelectedStageIndex, 1);
    stages.SetAvailableStageIndex(StageModeType::NORMAL, 0);  // unchanged, raised all the same
    // Here the last index is announced before the selection; a win raises the two in the opposite
    // order.
    EXPECT_EQ(events.Take(), (Events{"last", "selected"}));
}

TEST_F(StageProgress, ClearingTheFinalStageOfAModeWithoutLoopsKeepsItSelected) {
    stages.SetMode(StageModeType::HARD);
    stages.SetSelectedStageIndex(1);
    stages.SetAvailableStageIndex(1);
    events.Take();
    stages.StageFinished(1.0f, 1.0f);
    EXPECT_EQ(events.Take(), (Events{"finished 1.00", "last"}));
    const StageMode& hard = stages.GetModeData(StageModeType::HARD);
    // The available index moves to 2, one past the last hard stage, which records that the final
    // stage was cleared. The selection has to stay at 1, where a stage exists.
    EXPECT_EQ(hard.LastAvailableIndex, 2);
    EXPECT_EQ(hard.SelectedStageIndex, 1);

    // After a restart the selection is the final stage, never one past the list.
    test::StageWorld restarted;
    StageSystem& again = restarted.System();
    // The fifth argument is the hard mode's last available index, so the saved 2 must be brought
    // down to a selection of 1.
    again.LoadData(0, {}, {}, {}, hard.LastAvailableIndex, {}, {}, {});
    again.Initialize();
    again.SetMode(StageModeType::HARD);
    EXPECT_EQ(again.SelectedStageIndex(), 1);
    EXPECT_EQ(restarted.Name(again.GetSelectedStageData()), "h1");
}

TEST_F(StageProgress, AResumedRunSelectsItsOwnStage) {
    stages.SetAvailableStageIndex(2);
    stages.SetAvailableStageIndex(StageModeType::HARD, 1);
    // Making stages available moved each selection to the newest one, so landing on h0 and then a1
    // shows that SelectStage switches the mode and goes back to the older stage.
    stages.SelectStage(StageModeType::HARD, 0);
    EXPECT_EQ(world.Name(stages.GetSelectedStageData()), "h0");
    stages.SelectStage(StageModeType::NORMAL, 1);
    EXPECT_EQ(world.Name(stages.GetSelectedStageData()), "a1");
}

}  // namespace
}  // namespace quorvane
