/*
 * Checks experience from the moment an enemy leaves the battle until the level system has counted
 * it. ExperienceRun wires a wave driver, a level system, a pickup manager and a spawning listener.
 * Leave returns an enemy to its pool, and the listener answers by having the manager place a
 * pickup. Tests then start a collection phase, complete pickups by hand or discard them, and read
 * the manager's lists and totals beside the two signal counters. The last test stands apart and
 * covers only the arithmetic that varies experience per wave.
 */
#include "battle/run/progress/experience_object.h"
#include "battle/run/progress/experience_object_manager.h"
#include "battle/run/progress/experience_spawning_listener.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/progress/gameplay_random_experience_helper.h"
#include "battle/units/base_unit.h"
#include "battle/waves/wave_driver_fixture.h"
#include "defs/units/unit_data.h"
#include "engine/content/record.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvane::test {
namespace {

// Three waves of ten goblins, one level per wave: each level needs 10 experience.
struct ExperienceRun {
    ExperienceRun()
        : stage(std::vector<std::vector<TestStage::Group>>(3, {{"enemy.goblin", 10, 0}})),
          levels(driver.stages, *driver.waves),
          listener(driver.battle.Battle().Repositories(), Manager(), *driver.waves) {
        ReadContext context;
        // The coefficients go into the stage before it is selected and before the levels
        // initialize, because the table of 10 experience per level depends on them.
        EXPECT_TRUE(ReadRecord(R"({"waveLevelProgressionData": {"waveLevelCoefficients": [1, 1, 1]}})",
                               stage.stage, context));
        driver.Select(stage);
        EXPECT_TRUE(driver.waves->Initialize());
        levels.Initialize();
        manager->Inject(levels, nullptr);
        listener.Initialize();
        watching += manager->OnAllExperienceCollected.Connect([this] { ++collected; });
        watching += manager->OnExperienceRewardAdded.Connect([this] { ++pulses; });
    }
    // The destructor body runs before any member is destroyed, so the listener is disposed while
    // the battle and the manager still exist.
    ~ExperienceRun() { listener.Dispose(); }

    // Creates the component on first use. The listener's initializer already calls this, before
    // the constructor body runs. The pointer owns nothing, as the component sits on a node of the
    // driver's scene.
    ExperienceObjectManager& Manager() {
        if (manager == nullptr)
            manager =
                &driver.battle.GetScene().CreateNode("Experience").AddComponent<ExperienceObjectManager>();
        return *manager;
    }
    // An enemy that leaves the battle the way the pools release it.
    BaseUnit& Leave(const glm::vec3& position, const char* guid = "enemy.goblin") {
        BaseUnit& unit = driver.battle.Spawn(guid, position);
        unit.ReturnToPool();
        return unit;
    }

    WaveDriver driver;
    TestStage stage;
    // Must stay declared before listener. Members initialize in this order, and Manager() tests
    // this pointer for null while listener is being built.
    ExperienceObjectManager* manager = nullptr;
    GameplayLevelSystem levels;
    ExperienceSpawningListener listener;
    int collected = 0;
    int pulses = 0;
    // Declared last and so destroyed first, ahead of the counters its handlers write to.
    Connections watching;
};

TEST(ExperienceSpawning, AnEnemyLeavingTheBattleLeavesItsExperienceWhereItStood) {
    ExperienceRun run;
    run.Leave({1, 0, 4});
    run.Leave({-2, 0, 6});
    ASSERT_EQ(run.manager->ActiveExperienceObjects().size(), 2u);
    const ExperienceObject& first = *run.manager->ActiveExperienceObjects()[0];
    EXPECT_EQ(first.GetNode().WorldPosition(), glm::vec3(1, 0, 4));
    EXPECT_EQ(first.ExperienceValue(), 1);
    EXPECT_TRUE(first.GetNode().IsActiveSelf());
    EXPECT_EQ(run.manager->SpawnedExperience(), 2);

    // Summons leave nothing; neither does anything in the last wave, after which no level follows.
    BaseUnit& summon = run.driver.battle.Spawn("enemy.goblin", {0, 0, 5});
    summon.MarkAsAbilitySpawned();
    summon.ReturnToPool();
    // Index 2 is the last of the three waves. The count staying at 2 covers both the summon and
    // this enemy.
    run.driver.waves->OverrideWaveIndex(2);
    run.Leave({0, 0, 5});
    EXPECT_EQ(run.manager->ActiveExperienceObjects().size(), 2u);
}

TEST(ExperienceSpawning, ACollectionPhaseFliesEveryPickupInAndReportsOnce) {
    ExperienceRun run;
    // Nothing on the field: done at once.
    run.manager->StartCollectionPhase();
    EXPECT_EQ(run.collected, 1);

    int levelUps = 0;
    Connection levelling = run.levels.OnLevelIncreased.Connect([&] { ++levelUps; });
    for (int i = 0; i < 12; ++i)
        run.Leave({static_cast<float>(i % 4), 0, 6.0f + static_cast<float>(i / 4)});
    run.manager->StartCollectionPhase();
    // With pickups on the field the phase does not report from inside the call. The count is still
    // the 1 from the empty phase above.
    EXPECT_EQ(run.collected, 1);
    ASSERT_TRUE(run.driver.battle.StepUntil([&] { return run.collected == 2; }, 10.0f));
    // A further second of battle time shows that the report does not come again.
    run.driver.battle.StepFor(1.0f);
    EXPECT_EQ(run.collected, 2);
    EXPECT_TRUE(run.manager->ActiveExperienceObjects().empty());
    EXPECT_EQ(run.manager->SpawnedExperience(), 0);
    EXPECT_EQ(run.manager->CollectedExperience(), 12);
    // The level rose mid-flight, as the tenth pickup arrived.
    EXPECT_EQ(levelUps, 1);
    // Twelve pickups of 1 experience against a level of 10 leave 12 - 10 = 2 towards the next
    // level.
    EXPECT_EQ(run.levels.CurrentExperience(), 2);
    // Without a level bar there is no pulse to wait for, so every arrival announces itself.
    EXPECT_EQ(run.pulses, 12);
}

TEST(ExperienceSpawning, ArrivalsWhileTheBarPulsesPulseItOnce) {
    ExperienceRun run;
    Node& bar = run.driver.battle.GetScene().CreateNode("LevelBar");
    run.manager->SetCollectionTarget(&bar.AddComponent<RectTransform>());
    run.manager->SpawnExperience({0, 0, 0}, 1);
    run.manager->SpawnExperience({0, 0, 0}, 1);
    run.manager->ActiveExperienceObjects()[0]->CompleteCollection();
    // A completed pickup drops out of the active list, so index 0 is now the second one. No time
    // passes between the two arrivals, so the bar is still pulsing from the first.
    run.manager->ActiveExperienceObjects()[0]->CompleteCollection();
    EXPECT_EQ(run.pulses, 1);
    // No collection phase was started here; the arrival of the last active pickup is enough to
    // report.
    EXPECT_EQ(run.collected, 1);
    run.driver.battle.StepFor(0.5f);
    EXPECT_EQ(bar.LocalScale(), glm::vec3(1.0f));
}

TEST(ExperienceSpawning, DiscardingReturnsEverythingAndForgetsTheWave) {
    ExperienceRun run;
    run.Leave({0, 0, 5});
    run.Leave({1, 0, 5});
    // Taken before the discard empties the list. The object stays readable afterwards because it
    // is deactivated, not destroyed.
    ExperienceObject* object = run.manager->ActiveExperienceObjects()[0];
    run.manager->DiscardAllExperience();
    EXPECT_TRUE(run.manager->ActiveExperienceObjects().empty());
    EXPECT_FALSE(object->GetNode().IsActiveSelf());
    EXPECT_EQ(run.manager->SpawnedExperience(), 0);
    run.manager->StartCollectionPhase();
    // The single report comes from the empty phase just started, so discarding raised none itself.
    EXPECT_EQ(run.collected, 1);
}

TEST(GameplayRandomExperienceHelper, JittersNoWaveBelowItsSafeShareAndRepeatsPerStage) {
    // The first wave sets no limit, so a list holding only that wave gives the largest integer.
    EXPECT_EQ(GameplayRandomExperienceHelper::GetSafeReductionFactor(std::vector<std::int32_t>{50}),
              std::numeric_limits<std::int32_t>::max());
    // min((31 - 1) / 2, (10 - 1) / 3) = 3.
    const std::vector<std::int32_t> waves = {40, 31, 10};
    EXPECT_EQ(GameplayRandomExperienceHelper::GetSafeReductionFactor(waves), 3);
    // For the empty second wave the same formula gives (0 - 1) / 2, which integer division
    // truncates to 0, so no reduction is allowed.
    EXPECT_EQ(GameplayRandomExperienceHelper::GetSafeReductionFactor(std::vector<std::int32_t>{5, 0}), 0);
    const std::vector<std::int32_t> jittered =
        GameplayRandomExperienceHelper::GetRandomExperiencePerWave(4, waves);
    ASSERT_EQ(jittered.size(), 3u);
    for (std::size_t i = 0; i < waves.size(); ++i) {
        EXPECT_LE(jittered[i], waves[i]);
        // With a factor of 3 a wave loses at most 2, so the wave of 10 ends up between 8 and 10.
        EXPECT_GT(jittered[i], waves[i] - 3);
    }
    EXPECT_EQ(GameplayRandomExperienceHelper::GetRandomExperiencePerWave(4, waves), jittered);
}

}  // namespace
}  // namespace quorvane::test
