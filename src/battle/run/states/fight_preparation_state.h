#pragma once
// The moment before a fight: the wave is fielded, which decides whether a boss came, and the boss alert
// or the round's number is shown; 1.5 s of game time later the fight begins.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class IGameplaySceneNavigation;
class WaveFight;
class WaveSystem;
class WavesConfig;

class FightPreparationState : public BaseGameplayState {
  public:
    static constexpr float PREPARATION_DURATION = 1.5f;

    FightPreparationState(WaveSystem& waveSystem, WaveFight& waveFight, IGameplaySceneNavigation& navigation,
                          const WavesConfig& wavesConfig);

    void Enter() override;

  private:
    WaveSystem& _waveSystem;
    WaveFight& _waveFight;
    IGameplaySceneNavigation& _navigation;
    const WavesConfig& _wavesConfig;
};

}  // namespace quorvane
