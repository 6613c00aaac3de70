/*
 * Plays whole waves in a real battle and checks how the wave, the fight and the boss fight begin
 * and end. Each test selects a stage, initializes the wave system, fields an army where it needs
 * one and calls StartWave, which puts the enemies on the field; stepping the battle then carries
 * it through the preparation and the fight. Loops and waits have a limit, so a fight that does not
 * end fails the test instead of hanging it.
 */
#include "battle/waves/wave_driver_fixture.h"

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The player's army in two rows in front of the enemy grid.
void FieldArmy(WaveDriver& driver, std::string_view guid, int count) {
    // Five units to a row, x from -4 to 4 in steps of 2. The integer division i / 5 picks the row:
    // unit 7 stands at x = 0, z = 5.5.
    for (int i = 0; i < count; ++i)
        driver.battle.Spawn(guid,
                            {-4.0f + 8.0f * static_cast<float>(i % 5) / 4.0f, 0, 4.5f + 1.0f * (i / 5)});
}

// True while the unit is still in the state it holds between its spawn and the start of the fight.
bool IsWaiting(const BaseUnit& unit) {
    BaseUnitStateMachine* machine = unit.GetStateMachine();
    return machine->CurrentState() == machine->SpawningWaitState();
}

// The outcome of one fight. The defaulted comparison is exact, also for the summed health, so the
// smallest drift between two runs shows.
struct FightRecord {
    int frames = 0;
    float playerHealth = 0;
    int playersLeft = 0;
    bool operator==(const FightRecord&) const = default;
};

// Stage 1's first wave against five knights, to its end.
FightRecord FightFirstWave(std::uint32_t seed) {
    WaveDriver driver(seed);
    driver.Select("stage.stage_01");
    // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal macros.
    EXPECT_TRUE(driver.waves->Initialize());
    FieldArmy(driver, "unit.knight", 5);
    driver.fight->StartWave();
    FightRecord record;
    // The limit of 7200 frames ends the loop even if the wave stays on.
    while (driver.fight->IsWaveOn() && record.frames < 60 * 120) {
        driver.battle.Step();
        ++record.frames;
    }
    for (BaseUnit* unit : driver.battle.Battle().PlayerUnits().Units())
        record.playerHealth += unit->HealthPoints().CurrentHealthPoints();
    record.playersLeft = driver.Players();
    return record;
}

TEST(WaveFight, ARealWaveFightsThePlayersArmyToTheEndAndTheNextWaveFollows) {
    WaveDriver driver;
    driver.Select("stage.stage_01");
    ASSERT_TRUE(driver.waves->Initialize());
    FieldArmy(driver, "unit.knight", 5);
    int started = 0, completed = 0;
    Connections watching;
    watching += driver.fight->OnFightStarted.Connect([&] { ++started; });
    watching += driver.waves->OnWaveCompleted.Connect([&] { ++completed; });

    driver.fight->StartWave();
    // The enemies stand on the field as soon as StartWave returns, before the first step.
    EXPECT_EQ(driver.Enemies(), 8);
    // The preparation: everyone waits until 1.5 s of game time have passed.
    driver.battle.StepFor(1.4f);
    EXPECT_FALSE(driver.fight->IsFighting());
    for (BaseUnit* enemy : driver.battle.Battle().EnemyUnits().Units())
        EXPECT_TRUE(IsWaiting(*enemy));
    // With 1.4 s already passed, the window of 0.2 s pins the start of the fight to between 1.4
    // and 1.6 s.
    ASSERT_TRUE(driver.battle.StepUntil([&] { return driver.fight->IsFighting(); }, 0.2f));
    for (BaseUnit* enemy : driver.battle.Battle().EnemyUnits().Units())
        EXPECT_FALSE(IsWaiting(*enemy));

    ASSERT_TRUE(driver.battle.StepUntil([&] { return !driver.fight->IsWaveOn(); }, 120.0f));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(driver.Enemies(), 0);
    EXPECT_GT(driver.Players(), 0);
    // Completing a wave moves the index on at once, and the next wave then waits as pending until
    // it is started.
    EXPECT_EQ(driver.waves->WaveIndex(), 1);
    EXPECT_EQ(driver.waves->WaveState(), WaveState::PENDING);
    EXPECT_FALSE(driver.waves->IsLastWaveFinished());
    EXPECT_GT(driver.waves->WaveRuntimeDuration(), 1.5f);
    // Every enemy went back to its pool, and every ability object with it.
    EXPECT_EQ(driver.battle.Battle().UnitPools().ActiveCount(), static_cast<std::size_t>(driver.Players()));
    // Ability objects may outlive the last enemy for a moment, so they get another second to
    // return before they are counted.
    driver.battle.StepFor(1.0f);
    EXPECT_EQ(driver.battle.Battle().AbilityObjects().ActiveCount(), 0u);
}

TEST(WaveFight, TheBossWaveStartsTheBossFightAndItsLastEnemyEndsTheRun) {
    WaveDriver driver;
    driver.Select("stage.stage_01");
    ASSERT_TRUE(driver.waves->Initialize());
    // Jumps to index 9, the stage's last wave, without playing the nine before it.
    driver.waves->RestoreProgress(0.0f, 9);
    // Set before StartWave so that it applies to the enemies that call fields. The first value
    // scales health: the boss bar's maximum becomes 800 * 0.3 = 240.
    driver.waves->OverrideStatsMultiplierData({0.3f, 0.5f, 1.0f});
    FieldArmy(driver, "unit.king", 10);
    int defeated = 0, finished = 0;
    Connections watching;
    watching += driver.boss.OnBossDefeated.Connect([&] { ++defeated; });
    watching += driver.waves->OnLastWaveFinished.Connect([&] { ++finished; });

    driver.fight->StartWave();
    EXPECT_TRUE(driver.waves->IsBossWave());
    EXPECT_TRUE(driver.boss.IsBossFightActive());
    EXPECT_EQ(driver.bar.shown, 1);
    EXPECT_FLOAT_EQ(driver.bar.max, 800 * 0.3f);
    EXPECT_FLOAT_EQ(driver.bar.current, driver.bar.max);

    ASSERT_TRUE(driver.battle.StepUntil([&] { return !driver.fight->IsWaveOn(); }, 180.0f));
    EXPECT_EQ(defeated, 1);
    EXPECT_FALSE(driver.boss.IsBossFightActive());
    EXPECT_FALSE(driver.bar.visible);
    EXPECT_EQ(driver.bar.hidden, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(driver.waves->IsLastWaveFinished());
    // After the last wave the index stays at 9 and does not move past the end.
    EXPECT_EQ(driver.waves->WaveIndex(), 9);
}

TEST(WaveFight, TheSameSeedGivesTheSameFight) {
    const FightRecord first = FightFirstWave(11);
    // The lower bounds make sure a real fight took place, so the match below is not between two
    // empty records.
    EXPECT_GT(first.frames, 90);
    EXPECT_GT(first.playersLeft, 0);
    EXPECT_EQ(FightFirstWave(11), first);
}

// A unit that joins a running fight (a death spawn) follows targets, so it cannot hold the wave open.
TEST(WaveFight, AUnitThatJoinsARunningFightStartsFollowingAtTheNextFrame) {
    WaveDriver driver;
    driver.Select("stage.stage_00");
    ASSERT_TRUE(driver.waves->Initialize());
    FieldArmy(driver, "unit.knight", 5);
    driver.fight->StartWave();
    BaseUnit& early = driver.battle.Spawn("enemy.goblin", {0, 0, 9});
    driver.battle.Step();
    // A unit added during the preparation keeps waiting with the others, even after a frame has
    // passed.
    EXPECT_TRUE(IsWaiting(early));
    ASSERT_TRUE(driver.battle.StepUntil([&] { return driver.fight->IsFighting(); }, 2.0f));

    BaseUnit& joined = driver.battle.Spawn("enemy.goblin", {2, 0, 9});
    EXPECT_TRUE(IsWaiting(joined));
    driver.battle.Step();
    EXPECT_FALSE(IsWaiting(joined));
    ASSERT_TRUE(driver.battle.StepUntil([&] { return !driver.fight->IsWaveOn(); }, 120.0f));
    EXPECT_EQ(driver.waves->WaveIndex(), 1);
}

TEST(WaveFight, AWaveThatFieldsNobodyCompletesAtOnce) {
    WaveDriver driver;
    // The first wave is empty and the second holds one goblin, so completing the first leads on to
    // index 1 and does not end the run.
    const TestStage stage({{}, {{"enemy.goblin", 1, 2}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    driver.fight->StartWave();
    driver.battle.Step();
    EXPECT_FALSE(driver.fight->IsWaveOn());
    EXPECT_EQ(driver.waves->WaveIndex(), 1);
    // Its fight start never comes.
    driver.battle.StepFor(2.0f);
    // Two seconds exceed the preparation of 1.5 s, so a start still pending from the empty wave
    // would have shown by now.
    EXPECT_FALSE(driver.fight->IsFighting());
}

}  // namespace
}  // namespace quorvane::test
