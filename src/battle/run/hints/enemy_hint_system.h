#pragma once
// Shows at most one enemy hint per wave, when the wave starts: the first enemy type of the wave, in the
// order of the wave file's cells, that has a hint and whose hint this player has never been shown. The
// type is recorded the moment its hint is shown, so each hint appears once per player, across runs and
// application starts; a type without a hint is not recorded, so a hint authored for it later still shows.

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace quorvane {

class EnemyHintConfig;
class EnemyHintEntry;
class WaveSystem;

// The player's record of hints shown, one for the application's lifetime; it travels in the player save.
class EnemyHintRuntimeData {
  public:
    // In the order they were shown.
    std::vector<std::string> SeenEnemyHintGuids;
};

// Where the battle shows a hint: its interface's navigation opens the hint popup.
class IEnemyHintPopupPresenter {
  public:
    virtual ~IEnemyHintPopupPresenter() = default;
    virtual void ShowEnemyHintPopup(const EnemyHintEntry& entry) = 0;
};

class EnemyHintSystem {
  public:
    EnemyHintSystem(const EnemyHintConfig& config, WaveSystem& waveSystem,
                    IEnemyHintPopupPresenter& navigation, EnemyHintRuntimeData& runtimeData);

  private:
    void OnWaveStarted();

    const EnemyHintConfig& _config;
    WaveSystem& _waveSystem;
    IEnemyHintPopupPresenter& _uiGameplaySceneNavigation;
    EnemyHintRuntimeData& _runtimeData;
    Connection _waveStarted;
};

}  // namespace quorvane
