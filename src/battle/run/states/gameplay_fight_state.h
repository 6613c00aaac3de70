#pragma once
// A fight state that no transition enters, kept because the focus listener names it: it goes to the loot
// once the enemies are gone while the wave is pending.

#include "battle/run/base_gameplay_state.h"
#include "engine/base/event.h"

namespace quorvane {

class UnitCountTrackerFactory;
class WaveSystem;

class GameplayFightState : public BaseGameplayState {
  public:
    GameplayFightState(WaveSystem& waveSystem, UnitCountTrackerFactory& unitCounts);

    void Enter() override;
    void Exit() override { _connections.Clear(); }

  private:
    void OnEnemyCountChanged(int count);

    WaveSystem& _waveSystem;
    UnitCountTrackerFactory& _unitCounts;
    Connections _connections;
};

}  // namespace quorvane
