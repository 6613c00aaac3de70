/*
 * Checks which stage an index stands for and how strong its enemies are. Authored stages come
 * first, then the looped ones repeat, with multipliers that grow from the last authored stage by
 * loop iteration and wave band. An override stage replaces both until the run ends.
 */
#include "meta/stages/stage_world.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvane {
namespace {

using test::StageWorld;

TEST(StageResolution, IndicesPastTheAuthoredListCycleThroughTheLoopedStages) {
    StageWorld world;
    const StageSystem& stages = world.System();
    // With three authored and two looped stages, an index from 3 up picks looped stage (index - 3)
    // % 2: 1001 gives 998 % 2 = 0, so l0. Negative indices fall back to the first stage.
    const std::pair<int, const char*> normal[] = {{-3, "a0"}, {0, "a0"}, {2, "a2"}, {3, "l0"},
                                                  {4, "l1"},  {5, "l0"}, {6, "l1"}, {1001, "l0"}};
    for (auto [index, name] : normal)
        EXPECT_EQ(world.Name(stages.GetStageData(StageModeType::NORMAL, index)), name) << index;
    EXPECT_EQ(world.Name(stages.GetStageData(StageModeType::HARD, 1)), "h1");
    EXPECT_TRUE(stages.HasLoopedStagesForMode(StageModeType::NORMAL));
    EXPECT_FALSE(stages.HasLoopedStagesForMode(StageModeType::HARD));
}

TEST(StageResolution, LoopedStagesGrowFromTheLastAuthoredStageByBandAndIteration) {
    StageWorld world;
    StageSystem& stages = world.System();
    stages.Initialize();
    stages.SetSelectedStageIndex(4);  // the authored count + 1: the second iteration

    EXPECT_EQ(stages.GetSelectedLoopIteration(), 2);
    EXPECT_EQ(world.Name(stages.GetSelectedStageData()), "l1");
    // Waves count from 0 and the bands cover 0-4, 5-9 and 10-19. Wave 1 takes delta 0.1 twice on
    // top of a2's 1.2, giving 1.4; wave 12 is past a2's three values, so it takes 0.3 twice on
    // 1.0, giving 1.6. The 9s of l1 must not show up.
    EXPECT_FLOAT_EQ(stages.GetStatHealthMultiplier(1), 0.1f * 2 + 1.2f);
    EXPECT_FLOAT_EQ(stages.GetStatHealthMultiplier(12), 0.3f * 2 + 1.0f);
    EXPECT_FLOAT_EQ(stages.GetStatDamageMultiplier(7), 0.2f * 2 + 1.0f);
    // Castle damage has no growth: it is the looped stage's own.
    EXPECT_EQ(stages.GetSelectedStageData().GetStatCastleDamageMultiplier(), 3.0f);

    // Authored stages use their own values and have no iteration.
    stages.SetSelectedStageIndex(2);
    EXPECT_EQ(stages.GetSelectedLoopIteration(), 0);
    EXPECT_EQ(stages.GetStatHealthMultiplier(1), 1.2f);
    stages.SetSelectedStageIndex(0);
    // The iteration is the index minus the last authored index, 0 - 2 here, so a looped stage is
    // one with a positive value.
    EXPECT_EQ(stages.GetSelectedLoopIteration(), -2);
    EXPECT_EQ(stages.GetStatHealthMultiplier(1), 1.0f);
}

TEST(StageResolution, WithOneLoopedStageEveryLaterIndexIsItAndStillGrows) {
    StageWorld world(R"("stage.l0")");
    StageSystem& stages = world.System();
    stages.Initialize();
    // Health at wave 0 should run 1.1, 1.2 and so on up to 1.5 at index 7, so each step must
    // exceed the one before.
    float previous = 0.0f;
    for (int index = 3; index < 8; ++index) {
        stages.SetSelectedStageIndex(index);
        EXPECT_EQ(world.Name(stages.GetSelectedStageData()), "l0");
        EXPECT_EQ(stages.GetSelectedLoopIteration(), index - 2);
        EXPECT_GT(stages.GetStatHealthMultiplier(0), previous);
        previous = stages.GetStatHealthMultiplier(0);
    }
}

TEST(StageResolution, AnEndlessOverrideReplacesTheSelectionUntilTheRunEnds) {
    StageWorld world;
    StageSystem& stages = world.System();
    stages.Initialize();
    stages.SetSelectedStageIndex(5);
    stages.OverrideStageData(world.Stage("e"));

    EXPECT_EQ(world.Name(stages.GetSelectedStageData()), "e");
    EXPECT_EQ(stages.GetSelectedLoopIteration(), 0);
    EXPECT_EQ(stages.GetStatHealthMultiplier(0), 3.0f);
    EXPECT_EQ(stages.GetStatDamageMultiplier(1), 1.0f);

    stages.StageAbandoned(0.5f);
    // The selected index 5 was kept beneath the override, so l0 is back once the run ends.
    EXPECT_EQ(world.Name(stages.GetSelectedStageData()), "l0");
    stages.OverrideStageData(world.Stage("e"));
    stages.StageFinished(0.5f, 0.0f);
    EXPECT_EQ(stages.StageDataOverride(), nullptr);
}

TEST(StageResolution, InitializeBoundsEachModeBySelectionAndLoops) {
    StageWorld world;
    StageSystem& stages = world.System();
    test::EventLog events(stages);
    stages.LoadData(7, StageAttemptMap{{3, {2}}}, std::nullopt, std::nullopt, 9, std::nullopt, std::nullopt,
                    StageValueMap{{1, 0.5f}});
    stages.Initialize();

    const StageMode& normal = stages.GetModeData(StageModeType::NORMAL);
    EXPECT_EQ(normal.MaxAvailableIndex, std::numeric_limits<int>::max());
    EXPECT_EQ(normal.SelectedStageIndex, 7);
    EXPECT_EQ(normal.AttemptDataPerStage.at(3).AttemptIndex, 2);
    EXPECT_TRUE(normal.BestRemainingHPPerStage.empty());
    const StageMode& hard = stages.GetModeData(StageModeType::HARD);
    // Without loops the bound is the last hard stage, 1, which limits the selection while the
    // loaded available index of 9 is kept as it is.
    EXPECT_EQ(hard.MaxAvailableIndex, 1);
    EXPECT_EQ(hard.SelectedStageIndex, 1);
    EXPECT_EQ(hard.LastAvailableIndex, 9);
    EXPECT_EQ(hard.BestCompletionRatePerStage.at(1), 0.5f);
    EXPECT_EQ(stages.CurrentModeType(), StageModeType::NORMAL);
    EXPECT_TRUE(events.Take().empty());
}

}  // namespace
}  // namespace quorvane
