#pragma once
// After a wave and the boss chest: the mystery card shop. On the stage's reward waves the run first gets
// one shop card; while a shop card is held the shop opens, and the level-up offers follow half a second
// of real time after it closes. Without a shop card the run goes straight on to the level-up offers.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class GameplayConfig;
class GameplayInventorySystem;
class IGameplaySceneNavigation;
class StageSystem;
class WaveSystem;

class WaveMysteryCardShopState : public BaseGameplayState {
  public:
    static constexpr float CLOSE_DELAY = 0.5f;

    WaveMysteryCardShopState(StageSystem& stageSystem, WaveSystem& waveSystem,
                             GameplayInventorySystem& inventory, const GameplayConfig& gameplayConfig,
                             IGameplaySceneNavigation& navigation);

    void Enter() override;

  private:
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    GameplayInventorySystem& _inventory;
    const GameplayConfig& _gameplayConfig;
    IGameplaySceneNavigation& _navigation;
};

}  // namespace quorvane
