/*
 * Takes each wave from pending to active and back, raising events on the way. Initialize must
 * succeed before StartWave does anything. StartWave fields the wave at _waveIndex, Update advances
 * the clocks while it runs, and CompleteCurrentWave either moves the index on or marks the run's
 * waves as finished. Whatever depends on the mode, such as which wave is the last, is asked of the
 * WaveModeProvider, which Initialize gives the file's wave count.
 */
#include "battle/waves/wave_system.h"

#include "battle/spawning/slot_grid_unit_spawner_enemy.h"
#include "battle/waves/wave_mode_provider.h"
#include "battle/waves/wave_spawn_patterns_json_loader.h"
#include "defs/stages/stage_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

WaveSystem::WaveSystem(StageSystem& stageSystem, SlotGridUnitSpawnerEnemy& enemySpawner,
                       const EnemyConfig& enemyConfig, WaveModeProvider& waveModeProvider)
    : _stageSystem(stageSystem),
      _slotGridUnitSpawnerEnemy(enemySpawner),
      _enemyConfig(enemyConfig),
      _waveModeProvider(waveModeProvider) {}

bool WaveSystem::Initialize() {
    const StageData& stage = _stageSystem.GetSelectedStageData();
    const WaveSpawnPatternsJsonData* file = stage.WaveSpawnPatternsJson();
    if (file == nullptr) {
        log::Error("[WaveSystem] Stage {} has no wave file; it cannot be fought", stage.Guid());
        return false;
    }
    std::optional<WaveSpawnPatternsData> waves = WaveSpawnPatternsJsonLoader::Load(*file, _enemyConfig);
    if (!waves)
        return false;
    // Members change only from here on, so a refused file leaves the driver as it was.
    _waveSpawnPatterns = std::move(*waves);
    _wavesAmount = _waveSpawnPatterns.WavesAmount();
    _waveModeProvider.Initialize(_wavesAmount);
    // Held per wave of the file. Cleared first so that a second Initialize does not append to the
    // earlier list.
    _waveDifficulties.clear();
    for (int wave = 0; wave < _wavesAmount; ++wave)
        _waveDifficulties.push_back(ResolveDifficulty(_waveSpawnPatterns.GetWaveSpawnSlots(wave)));
    _isInitialized = true;
    OnInitialized();
    return true;
}

// One boss settles the result at once, while a mini-boss only raises it to HARD because a boss may
// still follow. Amounts play no part, and an empty wave is REGULAR.
WaveDifficulty WaveSystem::ResolveDifficulty(WaveSpawnSlots slots) {
    WaveDifficulty difficulty = WaveDifficulty::REGULAR;
    for (const WaveSpawnSlotData& slot : slots) {
        const EnemyCategory category = slot.UnitData().EnemyCategory();
        if (category == EnemyCategory::BOSS)
            return WaveDifficulty::BOSS;
        if (category == EnemyCategory::MINI_BOSS)
            difficulty = WaveDifficulty::HARD;
    }
    return difficulty;
}

void WaveSystem::StartWave() {
    if (!_isInitialized) {
        log::Error("[WaveSystem] No wave can start: the stage's waves did not load");
        return;
    }
    _isWaveRunning = true;
    _waveRuntimeDuration = 0;
    // Listeners of this state change run before the multipliers are set and the units spawned;
    // those of OnWaveStarted run after both.
    SetWaveState(WaveState::ACTIVE);
    // An override wins over the mode's values for every later wave too, as nothing here clears it.
    _statsMultiplierData = _overrideStatsMultiplierData
                               ? *_overrideStatsMultiplierData
                               : _waveModeProvider.GetStatsMultiplierData(_waveIndex);
    _waveModeProvider.UpdateMissionProgress(_waveIndex);
    _slotGridUnitSpawnerEnemy.SpawnUnitsToGrid(GetCurrentWaveSpawnSlots(), _statsMultiplierData);
    _isBossWave = _slotGridUnitSpawnerEnemy.IsBossSpawned();
    OnWaveStarted();
}

void WaveSystem::CompleteCurrentWave() {
    _isWaveRunning = false;
    // Raised before the index moves, so listeners still read the index of the wave just finished.
    OnWaveCompleted();
    if (!_waveModeProvider.IsLastWave(_waveIndex)) {
        // Moved before the state change, so a listener that sees PENDING already reads the next
        // wave's index.
        ++_waveIndex;
        SetWaveState(WaveState::PENDING);
        _waveModeProvider.UpdateMissionProgress(_waveIndex);
        return;
    }
    SetWaveState(WaveState::PENDING);
    _waveModeProvider.UpdateMissionProgress(_waveIndex);
    // Set before its event but after the state change: a listener of OnWaveStateChanged still
    // finds IsLastWaveFinished() false.
    _isLastWaveFinished = true;
    OnLastWaveFinished();
}

void WaveSystem::RestartCurrentWave() {
    _isWaveRunning = false;
    SetWaveState(WaveState::PENDING);
}

// Needs the provider to be initialised first. Until then it counts one wave, and by the stage
// rules an index of 2 would give a completion rate of 1.
void WaveSystem::RestoreProgress(float runtimeTimePlay, int waveIndex) {
    _totalRuntimeDuration = runtimeTimePlay;
    _waveIndex = waveIndex;
    // The restored run's progress, for the views that refresh on the time update below.
    _totalCompletionRate = _waveModeProvider.GetTotalCompletionRate(waveIndex);
    _waveModeProvider.UpdateMissionProgress(waveIndex);
    // Raised directly, because the state itself may not have changed and SetWaveState would then
    // stay silent.
    OnWaveStateChanged();
    OnWaveTimeUpdate();
}

WaveDifficulty WaveSystem::GetWaveDifficulty(int waveIndex) const {
    // The run's index is mapped to a wave of the file first, since the difficulties are stored by
    // file wave.
    const int fileWave = _waveModeProvider.ResolveSpawnPatternIndex(waveIndex);
    if (fileWave < 0 || fileWave >= static_cast<int>(_waveDifficulties.size()))
        return WaveDifficulty::REGULAR;
    return _waveDifficulties[static_cast<std::size_t>(fileWave)];
}

WaveSpawnSlots WaveSystem::GetCurrentWaveSpawnSlots() const {
    return _waveSpawnPatterns.GetWaveSpawnSlots(_waveModeProvider.ResolveSpawnPatternIndex(_waveIndex));
}

void WaveSystem::OverrideStatsMultiplierData(const quorvane::StatsMultiplierData& data) {
    _overrideStatsMultiplierData = data;
}

bool WaveSystem::IsEndless() const {
    return _waveModeProvider.IsEndless();
}

bool WaveSystem::IsLastWave() const {
    return _waveModeProvider.IsLastWave(_waveIndex);
}

void WaveSystem::Update(float deltaTime) {
    // Time between waves counts towards neither the wave's clock nor the run's total.
    if (!_isWaveRunning)
        return;
    _totalRuntimeDuration += deltaTime;
    _waveRuntimeDuration += deltaTime;
    _totalCompletionRate = _waveModeProvider.GetTotalCompletionRate(_waveIndex);
    OnWaveTimeUpdate();
}

void WaveSystem::SetWaveState(quorvane::WaveState state) {
    if (_waveState == state)
        return;
    _waveState = state;
    OnWaveStateChanged();
}

}  // namespace quorvane
