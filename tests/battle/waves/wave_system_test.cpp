/*
 * Runs a WaveSystem inside a small battle and checks the index, state, difficulty, multipliers and
 * saved progress it reports. Each test builds its own WaveDriver, selects a stage and calls
 * Initialize before it starts any wave. A wave then goes from StartWave, through battle steps
 * where time matters, to CompleteCurrentWave, which puts the system back to PENDING. Handlers
 * connected to the wave signals count them or note the index they see, so the tests pin the order
 * of events as well as the end state.
 */
#include "battle/waves/wave_driver_fixture.h"

#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/unit_repository.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Every enemy on the field dies at once, as a cleared wave.
void KillEnemies(WaveDriver& driver) {
    // The pointers are kept in a local vector, so the loop does not lean on the army's own list
    // while the kills go on.
    const std::vector<BaseUnit*> enemies = driver.battle.Battle().EnemyUnits().Units();
    for (BaseUnit* enemy : enemies)
        enemy->Kill();
}

TEST(WaveSystem, ATenWaveStageReportsItsCompletionAndMissionProgressWaveByWave) {
    WaveDriver driver;
    driver.Select("stage.stage_01");
    // Progress left over from an earlier run is put in first, so the 0 read after Initialize
    // proves a reset and not just a starting value.
    driver.stages.SetMissionProgress(0.7f);
    ASSERT_TRUE(driver.waves->Initialize());
    WaveSystem& waves = *driver.waves;
    EXPECT_EQ(waves.WavesAmount(), 10);
    EXPECT_EQ(driver.mode.WavesAmount(), 10);
    EXPECT_EQ(driver.stages.MissionProgress(), 0.0f);

    // Both lists note the index as it reads inside the handler. For the first wave, completion
    // sees 0 and the PENDING change sees 1, so completion must be raised before the index moves
    // on.
    std::vector<int> completedAt, pendingAt;
    int lastFinished = 0;
    Connections watching;
    watching += waves.OnWaveCompleted.Connect([&] { completedAt.push_back(waves.WaveIndex()); });
    // This signal also fires on the change to ACTIVE, so the handler keeps the PENDING changes
    // alone.
    watching += waves.OnWaveStateChanged.Connect([&] {
        if (waves.WaveState() == WaveState::PENDING)
            pendingAt.push_back(waves.WaveIndex());
    });
    watching += waves.OnLastWaveFinished.Connect([&] { ++lastFinished; });

    for (int wave = 0; wave < 10; ++wave) {
        SCOPED_TRACE(wave);
        waves.StartWave();
        EXPECT_EQ(waves.WaveState(), WaveState::ACTIVE);
        // Mission progress counts the wave just started, while the completion rate below counts
        // only the waves before it: with wave at 3 they read 0.4 and 0.3.
        EXPECT_FLOAT_EQ(driver.stages.MissionProgress(), (wave + 1) / 10.0f);
        driver.battle.Step();
        EXPECT_FLOAT_EQ(waves.TotalCompletionRate(), wave / 10.0f);
        KillEnemies(driver);
        waves.CompleteCurrentWave();
        EXPECT_EQ(waves.WaveState(), WaveState::PENDING);
    }
    // Completing the last wave does not advance the index past the end.
    EXPECT_EQ(waves.WaveIndex(), 9);
    EXPECT_TRUE(waves.IsLastWaveFinished());
    EXPECT_EQ(lastFinished, 1);
    EXPECT_FLOAT_EQ(driver.stages.MissionProgress(), 1.0f);
    // The rate stays at the share before the last wave; the victory reports the whole run by itself.
    driver.battle.Step();
    EXPECT_FLOAT_EQ(waves.TotalCompletionRate(), 0.9f);
    EXPECT_EQ(completedAt, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The closing 9 comes twice: completing wave 8 moves the index to 9, and completing wave 9
    // leaves it there.
    EXPECT_EQ(pendingAt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
    // Ten frames, one for each active wave. The extra step above ran while PENDING and adds no
    // time.
    EXPECT_NEAR(waves.TotalRuntimeDuration(), 10 * BattleScene::FrameSeconds, 1e-4);
}

TEST(WaveSystem, AWaveIsAsHardAsTheStrongestEnemyInIt) {
    WaveDriver driver;
    // The warlord stands last in wave 0 and first in wave 3, so the result cannot depend on the
    // order within a wave.
    const TestStage stage({{{"enemy.goblin", 1, 0}, {"enemy.blackguard", 1, 1}, {"enemy.warlord", 1, 2}},
                           {{"enemy.blackguard", 1, 0}, {"enemy.troll", 2, 4}},
                           {{"enemy.goblin", 3, 3}},
                           {{"enemy.warlord", 1, 0}, {"enemy.blackguard", 1, 4}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    EXPECT_EQ(driver.waves->GetWaveDifficulty(0), WaveDifficulty::BOSS);
    EXPECT_EQ(driver.waves->GetWaveDifficulty(1), WaveDifficulty::HARD);
    EXPECT_EQ(driver.waves->GetWaveDifficulty(2), WaveDifficulty::REGULAR);
    EXPECT_EQ(driver.waves->GetWaveDifficulty(3), WaveDifficulty::BOSS);
    // An index pushed past the file (a debug skip) answers REGULAR.
    EXPECT_EQ(driver.waves->GetWaveDifficulty(4), WaveDifficulty::REGULAR);
    EXPECT_EQ(driver.waves->GetWaveDifficulty(-1), WaveDifficulty::REGULAR);

    driver.waves->StartWave();
    // The answer follows the current wave: wave 0 is BOSS, and wave 1, started below, is HARD,
    // which does not count as a boss wave.
    EXPECT_TRUE(driver.waves->IsBossWave());
    KillEnemies(driver);
    driver.waves->CompleteCurrentWave();
    driver.waves->StartWave();
    EXPECT_FALSE(driver.waves->IsBossWave());
}

TEST(WaveSystem, AFileOfOneWaveMakesItsOnlyWaveTheLast) {
    WaveDriver driver;
    const TestStage stage({{{"enemy.goblin", 2, 7}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    EXPECT_EQ(driver.mode.WavesAmount(), 1);
    // With one wave, index 0 is already the last before anything starts; being finished is a
    // separate answer that needs the completion below.
    EXPECT_TRUE(driver.waves->IsLastWave());
    driver.waves->StartWave();
    // No enemy is killed first: completion rests on this call, not on an empty field.
    driver.waves->CompleteCurrentWave();
    EXPECT_TRUE(driver.waves->IsLastWaveFinished());
    EXPECT_EQ(driver.waves->WaveIndex(), 0);

    // The rules count a file of no waves as one.
    StageWaveModeProvider rules(driver.stages);
    rules.Initialize(0);
    EXPECT_EQ(rules.WavesAmount(), 1);
    EXPECT_TRUE(rules.IsLastWave(0));
}

TEST(WaveSystem, StartingAgainWhileActiveFieldsTheWaveAgainWithoutAStateChange) {
    WaveDriver driver;
    driver.Select("stage.stage_00");
    ASSERT_TRUE(driver.waves->Initialize());
    int stateChanges = 0, started = 0;
    Connections watching;
    watching += driver.waves->OnWaveStateChanged.Connect([&] { ++stateChanges; });
    // The round-start signal is the wave start.
    IRoundEventProvider& rounds = *driver.waves;
    watching += rounds.OnRoundStarted().Connect([&] { ++started; });
    int battleRounds = 0;
    // The battle's own round signal is counted apart from the wave system's, to show that a
    // repeated start reaches the battle too.
    watching += driver.battle.Battle().RoundEvents().OnRoundStarted().Connect([&] { ++battleRounds; });

    driver.waves->StartWave();
    EXPECT_EQ(driver.Enemies(), 4);
    driver.waves->StartWave();
    // The second start adds four more enemies to those standing instead of replacing them. The
    // state was already ACTIVE, so its signal stays at one.
    EXPECT_EQ(driver.Enemies(), 8);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(battleRounds, 2);
    EXPECT_EQ(rounds.RoundIndex(), 0);

    // A restart keeps the index and goes back to PENDING, which is the second state change; it
    // does not field the wave by itself.
    driver.waves->RestartCurrentWave();
    EXPECT_EQ(driver.waves->WaveState(), WaveState::PENDING);
    EXPECT_EQ(driver.waves->WaveIndex(), 0);
    EXPECT_EQ(stateChanges, 2);
    // No clock runs between waves.
    const float total = driver.waves->TotalRuntimeDuration();
    driver.battle.StepFor(0.5f);
    EXPECT_EQ(driver.waves->TotalRuntimeDuration(), total);
}

TEST(WaveSystem, EachWaveTakesTheStagesMultipliersUntilADebugOverrideReplacesThem) {
    WaveDriver driver;
    driver.Select("stage.stage_01");
    ASSERT_TRUE(driver.waves->Initialize());
    const UnitData& skeleton = driver.battle.Unit("enemy.skeleton");
    // The unscaled health is read before any wave starts, as the base for the product expected
    // below.
    const float baseHealth = driver.spawner.SharedUnits()
                                 .GetSharedUnit(skeleton)
                                 .UnitStats()
                                 .GetFinalStat(UnitStatType::HP, 0)
                                 .Value();

    // The third wave's multiplier is not 1, so an unscaled enemy shows.
    const StageData& shipped = *GameContent().Find<StageData>("stage.stage_01");
    const float health = shipped.GetStatHealthMultiplier(2);
    // Should the content ever set this multiplier to 1, the test stops here instead of passing
    // without proving anything.
    ASSERT_NE(health, 1.0f);
    // Indices start at 0, so 2 is the third wave, the same index as the multiplier read above.
    driver.waves->OverrideWaveIndex(2);
    driver.waves->StartWave();
    const StatsMultiplierData& stage = driver.waves->StatsMultiplierData();
    EXPECT_FLOAT_EQ(stage.HealthMultiplier(), health);
    EXPECT_FLOAT_EQ(stage.CastleDamageMultiplier(), shipped.GetStatCastleDamageMultiplier());
    for (BaseUnit* enemy : driver.battle.Battle().EnemyUnits().Units()) {
        if (enemy->Data() == &skeleton) {
            EXPECT_FLOAT_EQ(enemy->HealthPoints().MaxHealthPoints(), baseHealth * health);
        }
    }
    KillEnemies(driver);
    driver.waves->CompleteCurrentWave();

    // Three different values, for health, damage and castle damage, so that two swapped fields
    // would show. Two waves are played to prove that the override outlasts a single start.
    driver.waves->OverrideStatsMultiplierData({2, 3, 4});
    for (int wave = 3; wave < 5; ++wave) {
        driver.waves->StartWave();
        EXPECT_EQ(driver.waves->StatsMultiplierData(), StatsMultiplierData(2, 3, 4));
        // Without this, an empty field would let the loop below pass unchecked.
        EXPECT_GT(driver.Enemies(), 0);
        for (BaseUnit* enemy : driver.battle.Battle().EnemyUnits().Units()) {
            // The multiplier must raise current health along with the maximum, so that a scaled
            // enemy arrives at full health.
            EXPECT_FLOAT_EQ(enemy->HealthPoints().CurrentHealthPercent(), 1.0f);
            EXPECT_EQ(enemy->HealthPoints().HealthMultiplier(), 2.0f);
            EXPECT_EQ(enemy->DamageMultiplier, 3.0f);
            EXPECT_EQ(enemy->CastleDamageMultiplier, 4.0f);
        }
        KillEnemies(driver);
        driver.waves->CompleteCurrentWave();
    }
}

TEST(WaveSystem, RestoringARunLeavesItPendingAtTheSavedWaveAndTime) {
    WaveDriver driver;
    driver.Select("stage.stage_01");
    ASSERT_TRUE(driver.waves->Initialize());
    int stateChanges = 0, timeUpdates = 0;
    Connections watching;
    watching += driver.waves->OnWaveStateChanged.Connect([&] { ++stateChanges; });
    watching += driver.waves->OnWaveTimeUpdate.Connect([&] { ++timeUpdates; });

    // The handlers were connected after Initialize, so the counts below come from the restore
    // alone.
    driver.waves->RestoreProgress(312.5f, 4);
    EXPECT_EQ(driver.waves->WaveState(), WaveState::PENDING);
    EXPECT_EQ(driver.waves->WaveIndex(), 4);
    EXPECT_EQ(driver.waves->TotalRuntimeDuration(), 312.5f);
    // The restored wave 4 counts here as if started, (4 + 1) / 10, though the state is still
    // PENDING.
    EXPECT_FLOAT_EQ(driver.stages.MissionProgress(), 0.5f);
    // The views that refresh on the time update read the progress of the restored wave, not 0.
    EXPECT_FLOAT_EQ(driver.waves->TotalCompletionRate(), 0.4f);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(timeUpdates, 1);

    driver.waves->StartWave();
    driver.battle.Step();
    // The total runs on from the saved time while the wave's own clock starts at zero. Floats near
    // 312 lie about 3e-5 apart, hence the wider tolerance on the total.
    EXPECT_NEAR(driver.waves->TotalRuntimeDuration(), 312.5f + BattleScene::FrameSeconds, 1e-3);
    EXPECT_NEAR(driver.waves->WaveRuntimeDuration(), BattleScene::FrameSeconds, 1e-6);
    EXPECT_EQ(driver.waves->GetWaveDifficulty(driver.waves->WaveIndex()), WaveDifficulty::HARD);
}

TEST(WaveSystem, AStageWhoseWavesCannotLoadIsRefusedAndStartsNoWave) {
    WaveDriver driver;
    const TestStage empty({});
    driver.Select(empty);
    int started = 0;
    Connection watching = driver.waves->OnWaveStarted.Connect([&] { ++started; });
    log::Capture captured;
    EXPECT_FALSE(driver.waves->Initialize());
    EXPECT_FALSE(driver.waves->IsInitialized());
    EXPECT_TRUE(captured.Contains("it has no waves")) << captured.Text();

    // A start after a refused Initialize raises no signal and leaves the state alone; it only
    // logs.
    driver.waves->StartWave();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(driver.waves->WaveState(), WaveState::PENDING);
    EXPECT_TRUE(captured.Contains("[WaveSystem] No wave can start")) << captured.Text();
    // Nor does its fight, which would otherwise count it won.
    driver.fight->StartWave();
    driver.battle.Step();
    EXPECT_FALSE(driver.fight->IsWaveOn());
    EXPECT_FALSE(driver.waves->IsLastWaveFinished());

    // A stage that names no wave file is refused with a different message from one whose file
    // holds no waves.
    StageData noFile;
    driver.stages.OverrideStageData(&noFile);
    EXPECT_FALSE(driver.waves->Initialize());
    EXPECT_TRUE(captured.Contains("has no wave file")) << captured.Text();
}

}  // namespace
}  // namespace quorvane::test
