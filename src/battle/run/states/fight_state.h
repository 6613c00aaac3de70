#pragma once
// The fight against one wave: the towers start with fresh cooldowns, the buildings take their fight look,
// every unit of both sides follows targets, and when the wave's last enemy has gone the wave is completed
// once; 0.5 s of game time later the run goes on to its victory after the last wave, or to the loot.
// A wave whose enemies are already gone when the fight begins is completed at once.

#include "battle/run/base_gameplay_state.h"
#include "engine/base/event.h"

namespace quorvane {

class Battle;
class BuildingRepository;
class IGameplaySceneNavigation;
class RunMissionSteps;
class WaveFight;
class WaveSystem;

class FightState : public BaseGameplayState {
  public:
    static constexpr float TRANSITION_DELAY = 0.5f;

    FightState(quorvane::Battle& battle, RunMissionSteps& missionSteps, WaveSystem& waveSystem,
               WaveFight& waveFight, BuildingRepository& buildingRepository,
               IGameplaySceneNavigation& navigation);

    void Enter() override;
    void Exit() override;

  private:
    void OnWaveCleared();

    quorvane::Battle& _battle;
    RunMissionSteps& _missionSteps;
    WaveSystem& _waveSystem;
    WaveFight& _waveFight;
    BuildingRepository& _buildingRepository;
    IGameplaySceneNavigation& _navigation;
    Connections _connections;
};

}  // namespace quorvane
