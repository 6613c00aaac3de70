#pragma once
// A battle with its wave driver as a stage run composes it: the stage system with one stage selected, the
// game's roster and enemy grid, the boss fight over a bar that records what it is told, the enemy grid
// spawner, the stage rules, the unit counts and the fight of each wave. Stages and wave files made in a
// test stand beside the game's.

#include "battle/battle_fixture.h"
#include "battle/boss/boss_fight_controller.h"
#include "battle/boss/boss_health_view.h"
#include "battle/spawning/slot_grid_unit_spawner_enemy.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_mode_provider.h"
#include "battle/waves/wave_system.h"
#include "defs/stages/stage_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/scene/node.h"
#include "meta/stages/stage_system.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

class RecordedBossBar : public IBossHealthView {
  public:
    void ShowBossHealth() override { ++shown, visible = true; }
    void SetBossHealth(float currentHealth, float maxHealth) override {
        current = currentHealth, max = maxHealth;
    }
    void HideBossHealth() override { ++hidden, visible = false; }

    int shown = 0;
    int hidden = 0;
    bool visible = false;
    float current = -1;
    float max = -1;
};

// A stage of its own over a wave file written as (guid, amount, cell) groups per wave.
struct TestStage {
    struct Group {
        std::string guid;
        int amount;
        int cell;
    };
    explicit TestStage(const std::vector<std::vector<Group>>& waves) {
        file.guid = "waves.test";
        for (const auto& groups : waves) {
            WaveSpawnJsonWave& wave = file.waves.emplace_back(WaveSpawnPatternsJsonData::GridCellsCount);
            for (const Group& group : groups)
                wave[static_cast<std::size_t>(group.cell)] = WaveSpawnCellJsonData(group.guid, group.amount);
        }
        Ref<WaveSpawnPatternsJsonData> ref("waves.test");
        ref.SetTarget(&file);
        stage.SetWaveSpawnPatternsJson(std::move(ref));
    }
    WaveSpawnPatternsJsonData file;
    StageData stage;
};

class WaveDriver {
  public:
    explicit WaveDriver(std::uint32_t seed = 7, const BattleSetup& setup = {})
        : owned(std::make_unique<BattleScene>(seed, setup)),
          battle(*owned),
          stages(*GameContent().Find<StagesCollection>("stages.all")),
          grid(*GameContent().Find<SlotGridSpawnPatternsSettings>("spawn_patterns.slot_grid")),
          roster(*GameContent().Find<EnemyConfig>("enemy_config.main")),
          boss(nullptr, &bar),
          spawner(grid, battle.Battle().UnitPools(), battle.Battle().EnemyUnitFactory(), &boss),
          mode(stages),
          counts(battle.Battle().Repositories()) {
        counts.Initialize();
        node = &battle.GetScene().CreateNode("Waves");
        waves = &node->AddComponent<WaveSystem>(stages, spawner, roster, mode);
        fight = &node->AddComponent<WaveFight>(battle.Battle(), *waves, *counts.GetTracker(UnitType::ENEMY));
        // The battle is made before its driver, so it relays the wave start as its own round start.
        roundRelay = waves->OnWaveStarted.Connect([this] { battle.Battle().RaiseRoundStarted(); });
    }
    // The battle goes first: its units hold the spawner's shared units.
    ~WaveDriver() {
        counts.Dispose();
        node->Destroy();
        battle.GetScene().FlushDestroyed();
        owned.reset();
    }

    // The game's stage of that guid, or one made by the test.
    void Select(std::string_view stageGuid) {
        stages.OverrideStageData(GameContent().Find<StageData>(stageGuid));
    }
    void Select(const TestStage& stage) { stages.OverrideStageData(&stage.stage); }

    int Enemies() { return counts.GetTracker(UnitType::ENEMY)->UnitsLeft(); }
    int Players() { return counts.GetTracker(UnitType::PLAYER)->UnitsLeft(); }

    std::unique_ptr<BattleScene> owned;
    BattleScene& battle;
    StageSystem stages;
    const SlotGridSpawnPatternsSettings& grid;
    const EnemyConfig& roster;
    RecordedBossBar bar;
    BossFightController boss;
    SlotGridUnitSpawnerEnemy spawner;
    StageWaveModeProvider mode;
    UnitCountTrackerFactory counts;
    Node* node = nullptr;
    WaveSystem* waves = nullptr;
    Connection roundRelay;
    WaveFight* fight = nullptr;
};

}  // namespace quorvane::test
