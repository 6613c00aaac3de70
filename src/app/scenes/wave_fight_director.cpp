/*
 * Drives the fight from set-up to teardown. OnCreated builds the battle, spawner, unit counters
 * and wave system and connects their events; Start fields the army and begins the first wave. From
 * then on events carry the control: the end of a fight schedules the next FieldArmy and StartWave,
 * the boss button jumps ahead, and the loss of the whole army brings it back. Both delays are kept
 * in _nextWave, and Release takes everything down in a fixed order.
 */
#include "app/scenes/wave_fight_director.h"

#include "battle/battle.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_system.h"
#include "battle/waves/waves_config.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/battle/ui_wave_alert_message.h"
#include "ui/kit/ui_button_click.h"

#include <string>

namespace quorvane {
namespace {

// The callers all sit in OnCreated, so a missing entry throws during set-up and not in the middle
// of a wave.
template <class T>
const T& Require(const ContentDatabase& content, const char* guid) {
    const T* found = content.Find<T>(guid);
    if (found == nullptr)
        throw di::Error(std::string("the wave fight needs ") + guid + ", which content does not have");
    return *found;
}

}  // namespace

// Content, stage, sounds and views are held by reference and must outlive the director. Nothing is
// built until OnCreated.
WaveFightDirector::WaveFightDirector(const ContentDatabase& content, const StageData& stage,
                                     const SoundsConfig& sounds, Views views, std::vector<Soldier> army)
    : _content(content), _stage(stage), _sounds(sounds), _views(views), _army(std::move(army)) {}

WaveFightDirector::~WaveFightDirector() {
    Release();
}

void WaveFightDirector::OnCreated() {
    _bossAlert = &Require<WavesConfig>(_content, "waves_config.main").BossAlert();
    _stages = std::make_unique<StageSystem>(Require<StagesCollection>(_content, "stages.all"));
    _stages->OverrideStageData(&_stage);
    _mode = std::make_unique<StageWaveModeProvider>(*_stages);
    _boss = std::make_unique<BossFightController>(&_sounds, &_views.bossHealth);

    BattleSetup setup;
    setup.damageNumbers = &_views.damageNumbers;
    setup.environmentBounds = &_fieldBounds;
    setup.screenBounds = &_fieldBounds;
    _battle = std::make_unique<Battle>(GetScene(), setup);
    _spawner = std::make_unique<SlotGridUnitSpawnerEnemy>(
        Require<SlotGridSpawnPatternsSettings>(_content, "spawn_patterns.slot_grid"), _battle->UnitPools(),
        _battle->EnemyUnitFactory(), _boss.get());
    _counts = std::make_unique<UnitCountTrackerFactory>(_battle->Repositories());
    _counts->Initialize();

    _wavesNode = &GetScene().CreateNode("Waves", &GetNode());
    _waveSystem = &_wavesNode->AddComponent<WaveSystem>(
        *_stages, *_spawner, Require<EnemyConfig>(_content, "enemy_config.main"), *_mode);
    _waveFight =
        &_wavesNode->AddComponent<WaveFight>(*_battle, *_waveSystem, *_counts->GetTracker(UnitType::ENEMY));
    // The battle is made before its driver, so it relays the wave start as its own round start.
    _connections += _waveSystem->OnWaveStarted.Connect([this] { _battle->RaiseRoundStarted(); });
    _connections += _waveFight->OnFightEnded.Connect([this] { OnWaveCompleted(); });
    _connections += _views.bossWaveButton.OnClick().Connect([this] { SkipToBossWave(); });
    // A wiped-out army comes back, so that a wave can always be fought to its end.
    _connections += _battle->PlayerUnits().OnUnitRemoved.Connect([this](BaseUnit&) {
        // Counts only during a fight; soldiers lost outside one are replaced by the FieldArmy call
        // that precedes the next wave.
        if (_waveFight->IsFighting() && _counts->GetTracker(UnitType::PLAYER)->UnitsLeft() == 0)
            if (auto* tweens = GetScene().Service<TweenRunner>())
                _nextWave = tweens->DelayedCall(
                    0.5f, [this] { FieldArmy(); }, false, &GetNode());
    });
}

void WaveFightDirector::Start() {
    _views.clearedBanner.SetActive(false);
    // If the waves cannot be initialized the scene stays idle, with no music, army or wave.
    if (!_waveSystem->Initialize())
        return;
    AudioService::PlayMusic(&_sounds.gameMusic);
    FieldArmy();
    StartWave();
}

void WaveFightDirector::OnDestroyed() {
    Release();
}

// Can run twice, from OnDestroyed and again from the destructor; the second pass finds empty
// pointers and has nothing left to free.
void WaveFightDirector::Release() {
    // Events and the pending delay are cut first, because their callbacks use the battle and
    // counters that are reset below.
    _connections.Clear();
    _nextWave.Kill();
    if (_counts)
        _counts->Dispose();
    // The battle goes first: its units hold the spawner's shared units.
    _battle.reset();
    // The spawner was given a raw pointer to the boss controller, so the controller is freed after
    // it.
    _spawner.reset();
    _counts.reset();
    _boss.reset();
}

// Slot i of _soldiers belongs to entry i of _army. At the first call the handles are empty and the
// whole army spawns; later only slots without a unit are filled, so with two of nine fallen, two
// spawn and the other seven stay where they are.
void WaveFightDirector::FieldArmy() {
    _soldiers.resize(_army.size());
    for (std::size_t i = 0; i < _army.size(); ++i)
        if (_soldiers[i].Get() == nullptr)
            _soldiers[i] = _battle->SpawnUnit(*_army[i].unit, _army[i].position);
}

void WaveFightDirector::StartWave() {
    _views.clearedBanner.SetActive(false);
    // WaveIndex counts from 0, so the first wave is logged and announced as 1.
    log::Info("[WaveFightScene] Wave {} of {} starts", _waveSystem->WaveIndex() + 1,
              _waveSystem->WavesAmount());
    _waveFight->StartWave();
    if (_waveSystem->IsBossWave())
        _views.waveAlert.ShowAlert(*_bossAlert);
    else
        _views.roundAnnouncer.ShowRoundAnnouncement(_waveSystem->WaveIndex() + 1);
}

void WaveFightDirector::OnWaveCompleted() {
    log::Info("[WaveFightScene] Wave cleared; {} soldiers stand",
              _counts->GetTracker(UnitType::PLAYER)->UnitsLeft());
    _views.clearedBanner.SetActive(true);
    // After the last wave the banner stays up and no further wave is scheduled.
    if (_waveSystem->IsLastWaveFinished())
        return;
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _nextWave = tweens->DelayedCall(
            NextWaveDelay,
            [this] {
                FieldArmy();
                StartWave();
            },
            false, &GetNode());
}

void WaveFightDirector::SkipToBossWave() {
    // Stays -1 when no boss wave is found. The search begins at the current wave and stops at the
    // first hit: at index 3, with bosses at 4 and 9, it gives 4.
    int boss = -1;
    for (int i = _waveSystem->WaveIndex(); i < _waveSystem->WavesAmount() && boss < 0; ++i)
        if (_waveSystem->GetWaveDifficulty(i) == WaveDifficulty::BOSS)
            boss = i;
    if (boss < 0 || _waveFight->IsWaveOn()) {
        log::Info("[WaveFightScene] No boss wave to skip to now");
        return;
    }
    // Drops the start that OnWaveCompleted may have scheduled, which would otherwise start another
    // wave on top of the boss wave.
    _nextWave.Kill();
    _waveSystem->OverrideWaveIndex(boss);
    FieldArmy();
    StartWave();
}

}  // namespace quorvane
