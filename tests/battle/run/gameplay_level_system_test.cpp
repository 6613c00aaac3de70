/*
 * Checks how a stage's waves become a table of experience per level and how a run climbs through
 * it. The calculator tests feed goblin waves and coefficients straight into the threshold
 * calculation. The system tests use LevelRun, which selects a stage, initializes its waves and
 * levels and counts the signals raised. While the table lasts, added experience grants levels;
 * beyond its end, completed waves do.
 */
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/progress/level_progression_calculator.h"
#include "battle/waves/wave_driver_fixture.h"
#include "defs/stages/wave_level_progression_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/record.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::test {
namespace {

// Waves of goblins, each worth 1 experience, as many as the wave's experience.
WaveSpawnPatternsData GoblinWaves(const std::vector<int>& experience) {
    const UnitData& goblin = *GameContent().Find<UnitData>("enemy.goblin");
    // The helper relies on this: with goblins worth 1 each, the number of goblins equals the
    // wanted experience.
    EXPECT_EQ(goblin.Experience(), 1);
    std::vector<std::vector<WaveSpawnSlotData>> waves;
    for (int amount : experience) {
        std::vector<WaveSpawnSlotData>& wave = waves.emplace_back();
        // A wave of zero experience stays in the list as an empty wave, so later waves keep their
        // index and their coefficient.
        if (amount > 0)
            wave.emplace_back(goblin, amount, 0);
    }
    return WaveSpawnPatternsData(std::move(waves));
}

TEST(LevelProgressionCalculator, SpreadsEachWaveOverItsShareOfLevels) {
    struct Case {
        const char* name;
        std::vector<int> experience;
        // How many levels each wave should fill, by wave index. The list may be shorter or longer
        // than the waves.
        std::vector<float> coefficients;
        std::vector<std::int32_t> thresholds;
    };
    // In the first case the second wave is worth 200 / 1.5 = 133.33 per level. Level one takes all
    // 100 of wave one, which fills half of it, and half a level from wave two: 100 + 66.67 rounds
    // to 167. The full level left is 133.33, so 133. Exact halves go to the even number: 5 / 2 =
    // 2.5 becomes 2, and 7 / 2 = 3.5 becomes 4.
    const std::vector<Case> cases = {
        {"a level gathers from two waves", {100, 200}, {0.5f, 1.5f}, {167, 133}},
        {"a last half level is never closed", {1, 1, 1}, {1, 1, 0.5f}, {1, 1}},
        {"halfway goes to the even integer, down", {5, 5}, {2, 2}, {2, 2, 2, 2}},
        {"halfway goes to the even integer, up", {7}, {2}, {4, 4}},
        {"a wave without a share or experience is passed over", {10, 30, 0, 10}, {0.5f, 0, 0.5f, 0.5f}, {20}},
        {"a wave beyond the coefficients adds nothing", {4, 4, 4}, {1, 1}, {4, 4}},
        {"coefficients under one level", {10, 10}, {0.5f, 0.25f}, {}},
        {"no waves", {}, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelProgressionCalculator::CalculateExperienceThresholds(
                      GoblinWaves(c.experience), WaveLevelProgressionData(c.coefficients)),
                  c.thresholds);
    }
}

TEST(LevelProgressionCalculator, AWaveIsWorthItsEnemiesExperienceTimesTheirCount) {
    const UnitData& goblin = *GameContent().Find<UnitData>("enemy.goblin");
    const UnitData& orc = *GameContent().Find<UnitData>("enemy.orc");
    // The third number of a slot differs between the two but has no part in the expected sum.
    const std::vector<WaveSpawnSlotData> slots = {{goblin, 4, 0}, {orc, 2, 3}};
    EXPECT_EQ(LevelProgressionCalculator::CalculateWaveExperience(slots),
              4 * goblin.Experience() + 2 * orc.Experience());
    EXPECT_EQ(LevelProgressionCalculator::CalculateWaveExperience({}), 0);
}

// A run over a stage of its own: every wave ten goblins (10 experience) with the coefficients given.
struct LevelRun {
    // The coefficients are pasted into the record as text, so they must be a valid JSON array such
    // as "[1, 0.5]".
    explicit LevelRun(const std::string& coefficients, int waves = 2)
        : stage(std::vector<std::vector<TestStage::Group>>(static_cast<std::size_t>(waves),
                                                           {{"enemy.goblin", 10, 0}})),
          levels(driver.stages, *driver.waves) {
        ReadContext context;
        EXPECT_TRUE(
            ReadRecord(R"({"waveLevelProgressionData": {"waveLevelCoefficients": )" + coefficients + "}}",
                       stage.stage, context));
        driver.Select(stage);
        EXPECT_TRUE(driver.waves->Initialize());
        levels.Initialize();
        // Connected after Initialize, so the counters start with what the test itself does.
        watching += levels.OnLevelIncreased.Connect([this] { ++levelUps; });
        watching += levels.OnExperienceUpdated.Connect([this] { ++updates; });
    }
    WaveDriver driver;
    TestStage stage;
    GameplayLevelSystem levels;
    int levelUps = 0;
    int updates = 0;
    Connections watching;
};

TEST(GameplayLevelSystem, OneCallGrantsOneLevelAndTheExcessWaitsForTheNext) {
    LevelRun run("[1, 1]");
    GameplayLevelSystem& levels = run.levels;
    EXPECT_EQ(levels.ExperienceRequiredPerLevel(), (std::vector<std::int32_t>{10, 10}));
    EXPECT_EQ(levels.NextLevelExperience(), 10);

    levels.AddExperience(4);
    EXPECT_FLOAT_EQ(levels.LevelProgression(), 0.4f);
    // 4 + 21 = 25 passes the first 10 and leaves 15. That would pay for a second level too, but
    // one call grants only one.
    levels.AddExperience(21);
    EXPECT_EQ(levels.LevelIndex(), 1);
    EXPECT_EQ(levels.CurrentExperience(), 15);
    EXPECT_EQ(run.levelUps, 1);
    // Adding 1 makes 16, which grants the waiting level and leaves 6.
    levels.AddExperience(1);
    EXPECT_EQ(levels.LevelIndex(), 2);
    EXPECT_EQ(levels.CurrentExperience(), 6);
    EXPECT_EQ(run.updates, 3);

    // Past the table experience is lost and nothing is raised.
    EXPECT_FALSE(levels.HasConfiguredLevel());
    EXPECT_EQ(levels.NextLevelExperience(), 0);
    // With no next level the requirement is 0, and the progression reads 0 instead of dividing by
    // it.
    EXPECT_EQ(levels.LevelProgression(), 0.0f);
    levels.AddExperience(50);
    EXPECT_EQ(levels.CurrentExperience(), 6);
    EXPECT_EQ(run.updates, 3);
    EXPECT_EQ(run.levelUps, 2);
}

TEST(GameplayLevelSystem, PastTheTableEveryCompletedWaveGrantsALevel) {
    LevelRun run("[1, 0.5]", 3);
    // The half level of the second wave never fills up, so the table holds a single level.
    EXPECT_EQ(run.levels.ExperienceRequiredPerLevel(), (std::vector<std::int32_t>{10}));
    WaveSystem& waves = *run.driver.waves;
    // While the table lasts a completed wave grants nothing by itself.
    waves.OnWaveCompleted();
    EXPECT_EQ(run.levelUps, 0);
    run.levels.AddExperience(10);
    EXPECT_EQ(run.levelUps, 1);
    for (int wave = 0; wave < 3; ++wave)
        waves.OnWaveCompleted();
    // One level came from the table and three from the completed waves.
    EXPECT_EQ(run.levelUps, 4);
    EXPECT_EQ(run.levels.LevelIndex(), 4);
}

TEST(GameplayLevelSystem, AnEmptyTableLevelsByWaveFromTheStart) {
    // The coefficients add up to 0.75, less than one level, so the table comes out empty.
    LevelRun run("[0.5, 0.25]");
    EXPECT_TRUE(run.levels.ExperienceRequiredPerLevel().empty());
    run.levels.AddExperience(100);
    EXPECT_EQ(run.updates, 0);
    run.driver.waves->OnWaveCompleted();
    EXPECT_EQ(run.levels.LevelIndex(), 1);
}

TEST(GameplayLevelSystem, RestoreSetsLevelAndExperienceAndRaisesRestored) {
    LevelRun run("[1, 1]");
    int restored = 0;
    Connection watching = run.levels.OnLevelRestored.Connect([&] { ++restored; });
    run.levels.RestoreProgress(1, 7);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(run.levels.LevelIndex(), 1);
    EXPECT_EQ(run.levels.CurrentExperience(), 7);
    EXPECT_EQ(run.levels.NextLevelExperience(), 10);
    // Restoring jumps to the level without counting as a level-up, so nothing tied to gaining a
    // level fires on load.
    EXPECT_EQ(run.levelUps, 0);
    // Level index 5 lies beyond the two table entries. It is accepted, and the next level simply
    // requires 0.
    run.levels.RestoreProgress(5, 0);
    EXPECT_EQ(run.levels.NextLevelExperience(), 0);
}

}  // namespace
}  // namespace quorvane::test
