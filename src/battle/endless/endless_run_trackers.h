#pragma once
// The two listeners of the battle scene that belong to the endless run; both are bound in every battle
// scene and act only while an endless run is in progress.
//
// EndlessRunTracker counts every won wave at once: the waves completed become the run's wave reached, the
// cycle takes the result (its best wave and milestones follow) and the game saves, so a run that is
// interrupted later has already counted.
//
// EndlessGuaranteedUpgradeTracker makes the coins upgrade a fixed first card of every offer once the run
// has won the configured number of waves, and then stops listening.

#include "engine/base/event.h"

namespace quorvane {

class EndlessModeConfig;
class EndlessModeSystem;
class EndlessRunContext;
class GameplayUpgradesSystem;
class ISaveLoadDataService;
class UpgradesConfig;
class WaveSystem;

class EndlessRunTracker {
  public:
    EndlessRunTracker(WaveSystem& waveSystem, EndlessRunContext& endlessRunContext,
                      EndlessModeSystem& endlessModeSystem, ISaveLoadDataService& saveLoadDataService)
        : _waveSystem(waveSystem),
          _endlessRunContext(endlessRunContext),
          _endlessModeSystem(endlessModeSystem),
          _saveLoadDataService(saveLoadDataService) {}
    EndlessRunTracker(const EndlessRunTracker&) = delete;
    EndlessRunTracker& operator=(const EndlessRunTracker&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

  private:
    void OnWaveCompleted();

    WaveSystem& _waveSystem;
    EndlessRunContext& _endlessRunContext;
    EndlessModeSystem& _endlessModeSystem;
    ISaveLoadDataService& _saveLoadDataService;
    Connections _connections;
};

class EndlessGuaranteedUpgradeTracker {
  public:
    EndlessGuaranteedUpgradeTracker(WaveSystem& waveSystem, const EndlessRunContext& endlessRunContext,
                                    const EndlessModeConfig& endlessModeConfig,
                                    const UpgradesConfig& upgradesConfig,
                                    GameplayUpgradesSystem& gameplayUpgradesSystem)
        : _waveSystem(waveSystem),
          _endlessRunContext(endlessRunContext),
          _endlessModeConfig(endlessModeConfig),
          _upgradesConfig(upgradesConfig),
          _gameplayUpgradesSystem(gameplayUpgradesSystem) {}
    EndlessGuaranteedUpgradeTracker(const EndlessGuaranteedUpgradeTracker&) = delete;
    EndlessGuaranteedUpgradeTracker& operator=(const EndlessGuaranteedUpgradeTracker&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

  private:
    void OnWaveCompleted();

    WaveSystem& _waveSystem;
    const EndlessRunContext& _endlessRunContext;
    const EndlessModeConfig& _endlessModeConfig;
    const UpgradesConfig& _upgradesConfig;
    GameplayUpgradesSystem& _gameplayUpgradesSystem;
    Connections _connections;
};

}  // namespace quorvane
