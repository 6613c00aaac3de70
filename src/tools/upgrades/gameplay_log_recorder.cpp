/*
 * Listens to the battle's events and turns the state of its systems and trackers into one log per
 * wave. Starting a wave captures the player's power, applied upgrades collect in a buffer, and a
 * completed wave or finished stage writes the log. Initialize must run before the events of
 * interest, since nothing is gathered without its connections. The buffer, the force-skip flag and
 * the last recorded index carry state from one recording to the next.
 */
#include "tools/upgrades/gameplay_log_recorder.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/castle.h"
#include "battle/run/coins/stake_token_drop_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/units/player_units_health_tracker.h"
#include "battle/waves/wave_system.h"
#include "defs/units/unit_data.h"
#include "meta/stages/stage_system.h"
#include "tools/upgrades/simulation_trackers.h"

namespace quorvane {

// Only stores references, so every system and tracker passed in must outlive the recorder's use of
// it. Listening starts in Initialize.
GameplayLogRecorder::GameplayLogRecorder(
    WaveSystem& waveSystem, StageSystem& stageSystem, Castle& castle,
    GameplayUpgradesSystem& gameplayUpgradesSystem, PlayerUnitsHealthTracker& playerUnitsHealthTracker,
    EnemyUnitsDamageDealtTracker& enemyUnitsDamageDealtTracker,
    EnemySurvivalSnapshotTracker& enemySurvivalSnapshotTracker, UnitPowerTracker& unitPowerTracker,
    UnitLifeTimeTracker& enemyLifeTimeTracker, StakeTokenDropSystem& stakeTokenDropSystem,
    BuildingSlotGrid& buildingSlotGrid, BuildingPlacementHand& buildingPlacementHand)
    : _waveSystem(waveSystem),
      _stageSystem(stageSystem),
      _castle(castle),
      _gameplayUpgradesSystem(gameplayUpgradesSystem),
      _playerUnitsHealthTracker(playerUnitsHealthTracker),
      _enemyUnitsDamageDealtTracker(enemyUnitsDamageDealtTracker),
      _enemySurvivalSnapshotTracker(enemySurvivalSnapshotTracker),
      _unitPowerTracker(unitPowerTracker),
      _enemyLifeTimeTracker(enemyLifeTimeTracker),
      _stakeTokenDropSystem(stakeTokenDropSystem),
      _buildingSlotGrid(buildingSlotGrid),
      _buildingPlacementHand(buildingPlacementHand) {}

// The handlers capture this, so the connections must not outlive the recorder; Dispose drops them
// all.
void GameplayLogRecorder::Initialize() {
    _connections += _waveSystem.OnWaveStarted.Connect([this] { OnWaveStarted(); });
    _connections += _waveSystem.OnWaveStateChanged.Connect([this] { OnWaveStateChanged(); });
    _connections += _stageSystem.OnStageFinished.Connect([this](float rate) { OnStageFinished(rate); });
    _connections += _gameplayUpgradesSystem.OnUpgradeAppliedObserved.Connect(
        [this](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
            OnUpgradeAppliedObserved(upgrade, source);
        });
}

void GameplayLogRecorder::Dispose() {
    _connections.Clear();
}

// Taken now because the log is written only after the fight, when losses may have changed the
// total.
void GameplayLogRecorder::OnWaveStarted() {
    _playerUnitsPowerAtWaveStart = _unitPowerTracker.GetTotalPower();
}

void GameplayLogRecorder::OnWaveStateChanged() {
    // RecordWaveLog stores the index it saw, so repeated notifications of PENDING at the same
    // index add no second log.
    if (_waveSystem.WaveState() == WaveState::PENDING && _currentWaveIndex != _waveSystem.WaveIndex())
        RecordWaveLog();
}

void GameplayLogRecorder::OnStageFinished(float) {
    // The last log must be in place before the event is raised, so that listeners read a complete
    // stage log.
    AddFinalWaveLog();
    OnLogRecorded();
}

void GameplayLogRecorder::OnUpgradeAppliedObserved(const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
    // Keeps a pointer to the upgrade, not a copy, so the upgrade must live as long as the logs
    // that mention it.
    _waveUpgradesBuffer.push_back({&upgrade, source});
}

void GameplayLogRecorder::RecordFinalWaveLog() {
    // The number of logs equals the next index to record. With logs for waves 0 to 2, index 2 adds
    // nothing and index 3 adds a log; a repeated call at index 3 then finds four logs and does
    // nothing.
    if (_waveSystem.WaveIndex() >= static_cast<int>(_stageLog.WaveLogs.size()))
        RecordWaveLog();
}

void GameplayLogRecorder::RecordWaveLog() {
    // Upgrades buffered since the previous recording belong to that earlier log. Only when no log
    // exists yet do they stay in the buffer and go into the new one.
    if (!_waveUpgradesBuffer.empty() && !_stageLog.WaveLogs.empty()) {
        WaveLog& last = _stageLog.WaveLogs.back();
        for (const AppliedUpgradeLogEntry& entry : _waveUpgradesBuffer) {
            last.AppliedUpgradeEntries.push_back(entry);
            last.AppliedUpgrades.push_back(entry.Upgrade);
        }
        _waveUpgradesBuffer.clear();
    }
    // The mark is used up here, so it applies to a single log.
    const bool forceSkipped = _forceSkipPending;
    _forceSkipPending = false;
    std::vector<AppliedUpgradeLogEntry> entries = std::move(_waveUpgradesBuffer);
    // A moved-from vector has an unspecified content, so it is emptied explicitly before reuse.
    _waveUpgradesBuffer.clear();

    using T = PowerLogType;
    WaveLog log;
    log.ValueByType[T::WAVE_DURATION] = _waveSystem.WaveRuntimeDuration();
    log.ValueByType[T::UNITS_HEALTH_PERCENT] =
        static_cast<float>(_playerUnitsHealthTracker.GetCurrentHealthPercent());
    log.ValueByType[T::CASTLE_HEALTH] = _castle.GetCurrentHealth();
    log.ValueByType[T::PLAYER_UNITS_POWER] = static_cast<float>(_playerUnitsPowerAtWaveStart);
    log.ValueByType[T::WAS_FORCE_SKIPPED] = forceSkipped ? 1.0f : 0.0f;
    log.ValueByType[T::PLAYER_UNITS_INITIAL_HP] = _playerUnitsHealthTracker.GetInitialTotalHealth();
    log.ValueByType[T::PLAYER_UNITS_REMAINING_HP] = _playerUnitsHealthTracker.GetTotalHealth();
    log.ValueByType[T::PLAYER_UNITS_DAMAGE_TAKEN] = _playerUnitsHealthTracker.GetTotalDamageTaken();
    log.ValueByType[T::STAKE_TOKENS_PROVIDED] =
        static_cast<float>(_stakeTokenDropSystem.TotalTokensDropped());
    log.ValueByType[T::UNLOCKED_GRID_SLOTS] = static_cast<float>(
        static_cast<int>(_buildingSlotGrid.Slots().size()) - _buildingSlotGrid.LockedSlotsCount());
    log.ValueByType[T::CARDS_IN_HAND] = static_cast<float>(_buildingPlacementHand.PendingBuildingsCount());
    log.AppliedUpgradeEntries = std::move(entries);
    // Fills the plain pointer list from the entries already moved into the log, keeping both lists
    // in the same order.
    for (const AppliedUpgradeLogEntry& entry : log.AppliedUpgradeEntries)
        log.AppliedUpgrades.push_back(entry.Upgrade);
    // An enemy without unit data is still logged, with an empty guid.
    for (const auto& [data, average] : _enemyLifeTimeTracker.GetAverageLifetimes())
        log.UnitLifetimes.push_back({data != nullptr ? data->Guid() : std::string(), average,
                                     _enemyLifeTimeTracker.GetSampleCount(data)});
    for (const auto& [guid, average] : _enemyUnitsDamageDealtTracker.GetAverageDamage())
        log.EnemyUnitDamages.push_back({guid, average, _enemyUnitsDamageDealtTracker.GetSampleCount(guid)});
    // Without a snapshot the key stays absent, which lets the CSV export leave the field blank
    // instead of printing a zero.
    if (_enemySurvivalSnapshotTracker.HasSnapshot())
        log.ValueByType[T::ENEMY_SURVIVAL_PERCENT] =
            _enemySurvivalSnapshotTracker.GetSurvivalPercentByCount();

    _stageLog.WaveLogs.push_back(std::move(log));
    _currentWaveIndex = _waveSystem.WaveIndex();
    // Starts the lifetime averages afresh for the next wave, so this must come after they are
    // copied into the log.
    _enemyLifeTimeTracker.Reset();
}

}  // namespace quorvane
