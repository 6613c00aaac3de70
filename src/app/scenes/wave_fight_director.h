#pragma once
// Runs the wave fight of the developer scene "WaveFightScene": a battle with its wave driver on a real
// stage's wave file, the player's army in rows before the castle, each wave started a moment after the
// last one ended with the army's fallen filled up again, the day banner or the boss alert at each wave
// start and a "Wave cleared!" banner between waves. The boss button skips to the stage's first boss wave.
//
// Everything the fight needs lives here and goes, battle first, when the scene ends.

#include "battle/boss/boss_fight_controller.h"
#include "battle/environment/world_bounds.h"
#include "battle/spawning/slot_grid_unit_spawner_enemy.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/waves/wave_mode_provider.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "meta/stages/stage_system.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace quorvane {

class AlertData;
class Battle;
class BaseUnit;
class ContentDatabase;
class EnemyConfig;
class IDamageNumbers;
class SlotGridSpawnPatternsSettings;
class StageData;
class UIBossHealthPoints;
class UIButtonClick;
class UIRoundAnnouncer;
class UIWaveAlertMessage;
class UnitData;
class WaveFight;
class WaveSystem;
struct SoundsConfig;

class WaveFightDirector : public Component {
  public:
    static constexpr float NextWaveDelay = 2.5f;

    struct Views {
        IDamageNumbers& damageNumbers;
        UIBossHealthPoints& bossHealth;
        UIRoundAnnouncer& roundAnnouncer;
        UIWaveAlertMessage& waveAlert;
        Node& clearedBanner;
        UIButtonClick& bossWaveButton;
    };
    struct Soldier {
        const UnitData* unit;
        glm::vec3 position;
    };

    WaveFightDirector(const ContentDatabase& content, const StageData& stage, const SoundsConfig& sounds,
                      Views views, std::vector<Soldier> army);
    ~WaveFightDirector() override;

    // The wave driver, made once the scene's services exist.
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

    WaveSystem& Waves() const { return *_waveSystem; }

  private:
    void FieldArmy();
    void StartWave();
    void OnWaveCompleted();
    void SkipToBossWave();
    void Release();

    const ContentDatabase& _content;
    const StageData& _stage;
    const SoundsConfig& _sounds;
    Views _views;
    std::vector<Soldier> _army;
    std::vector<Handle<BaseUnit>> _soldiers;
    const AlertData* _bossAlert = nullptr;
    // The field the scene's camera shows, from the enemy grid to the castle: free-flying ability objects
    // (an airship crossing the screen) keep to it.
    WorldBounds _fieldBounds{{0, 0, 4}, {6, 4, 10}};

    std::unique_ptr<StageSystem> _stages;
    std::unique_ptr<StageWaveModeProvider> _mode;
    std::unique_ptr<BossFightController> _boss;
    std::unique_ptr<Battle> _battle;
    std::unique_ptr<SlotGridUnitSpawnerEnemy> _spawner;
    std::unique_ptr<UnitCountTrackerFactory> _counts;
    Node* _wavesNode = nullptr;
    WaveSystem* _waveSystem = nullptr;
    WaveFight* _waveFight = nullptr;
    TweenHandle _nextWave;
    Connections _connections;
};

}  // namespace quorvane
