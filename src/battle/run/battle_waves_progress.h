#pragma once
// The battle report's view of the waves of a stage or an endless run: which wave is in play, when one
// starts and when one is won, and the scores the report gives at its end, read from the wave driver, the
// player's units' health and the castle.

#include "core/analytics/battle_progress.h"

namespace quorvane {

class IRunCastle;
class PlayerUnitsHealthTracker;
class WaveSystem;

class BattleWavesProgress final : public IBattleWaves {
  public:
    BattleWavesProgress(WaveSystem& waves, const PlayerUnitsHealthTracker& playerHealth,
                        const IRunCastle& castle)
        : _waves(waves), _playerHealth(playerHealth), _castle(castle) {}
    BattleWavesProgress(const BattleWavesProgress&) = delete;
    BattleWavesProgress& operator=(const BattleWavesProgress&) = delete;

    int WaveIndex() const override;
    int GetCurrentHealthPercent() const override;
    float CastleHealthFraction() const override;
    Event<>& OnWaveStarted() override;
    Event<>& OnWaveCompleted() override;

  private:
    WaveSystem& _waves;
    const PlayerUnitsHealthTracker& _playerHealth;
    const IRunCastle& _castle;
};

}  // namespace quorvane
