/*
 * Answers the battle report by forwarding to the wave system, the unit health tracker and the
 * castle. It stores no values, and handing out the wave system's own events means listeners
 * subscribe there directly.
 */
#include "battle/run/battle_waves_progress.h"

#include "battle/run/run_castle.h"
#include "battle/units/player_units_health_tracker.h"
#include "battle/waves/wave_system.h"

namespace quorvane {

int BattleWavesProgress::WaveIndex() const {
    return _waves.WaveIndex();
}

int BattleWavesProgress::GetCurrentHealthPercent() const {
    return _playerHealth.GetCurrentHealthPercent();
}

float BattleWavesProgress::CastleHealthFraction() const {
    return _castle.CurrentHealthPercent();
}

Event<>& BattleWavesProgress::OnWaveStarted() {
    return _waves.OnWaveStarted;
}

Event<>& BattleWavesProgress::OnWaveCompleted() {
    return _waves.OnWaveCompleted;
}

}  // namespace quorvane
