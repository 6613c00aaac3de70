/*
 * Both trackers hear of a won wave through the wave system's event, once Initialize has connected
 * them, and return at once unless the run is endless. The first goes on listening, while the
 * second disconnects after its work is done.
 */
#include "battle/endless/endless_run_trackers.h"

#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "battle/waves/wave_system.h"
#include "core/saves/save_load_data_service.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"

namespace quorvane {

void EndlessRunTracker::Initialize() {
    _connections += _waveSystem.OnWaveCompleted.Connect([this] { OnWaveCompleted(); });
}

void EndlessRunTracker::OnWaveCompleted() {
    if (!_endlessRunContext.IsEndlessRun())
        return;
    // Raised before the wave index moves on: the won wave's index + 1 is the count of waves completed.
    _endlessRunContext.SetWaveReached(_waveSystem.WaveIndex() + 1);
    _endlessModeSystem.ApplyRunResult(_endlessRunContext.WaveReached());
    // Saved last, so that the cycle has already taken the result.
    _saveLoadDataService.SaveAll();
}

void EndlessGuaranteedUpgradeTracker::Initialize() {
    _connections += _waveSystem.OnWaveCompleted.Connect([this] { OnWaveCompleted(); });
}

void EndlessGuaranteedUpgradeTracker::OnWaveCompleted() {
    if (!_endlessRunContext.IsEndlessRun())
        return;
    // With a threshold of 5, the wave at index 4 is the first to pass, since 4 + 1 is not below 5.
    if (_waveSystem.WaveIndex() + 1 < _endlessModeConfig.GuaranteedCoinsUpgradeAfterWave())
        return;
    _gameplayUpgradesSystem.SetGuaranteedUpgrade(_upgradesConfig.AddCoinsUpgrade());
    // Drops the connection, so that later waves do not set the guarantee again.
    _connections.Clear();
}

}  // namespace quorvane
