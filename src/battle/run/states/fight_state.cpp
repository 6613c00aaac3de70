/*
 * Carries one wave from its start to the choice of the next state. Enter readies the buildings and
 * starts the fight, the end signal leads to OnWaveCleared, and a short delay separates the clear
 * from the transition. Exit undoes the fight setup.
 */
#include "battle/run/states/fight_state.h"

#include "battle/battle.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/states/experience_collection_state.h"
#include "battle/run/states/victory_state.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_system.h"

namespace quorvane {

FightState::FightState(quorvane::Battle& battle, RunMissionSteps& missionSteps, WaveSystem& waveSystem,
                       WaveFight& waveFight, BuildingRepository& buildingRepository,
                       IGameplaySceneNavigation& navigation)
    : _battle(battle),
      _missionSteps(missionSteps),
      _waveSystem(waveSystem),
      _waveFight(waveFight),
      _buildingRepository(buildingRepository),
      _navigation(navigation) {}

void FightState::Enter() {
    _missionSteps.TrackWaveStep("fight");
    _buildingRepository.ResetAllTowerCooldowns();
    _buildingRepository.SetBuildingsDisplayState(BuildingState::FIGHT);
    // Connected before Begin, since a wave with no enemies left can end inside that call.
    _connections += _waveFight.OnFightEnded.Connect([this] { OnWaveCleared(); });
    _waveFight.Begin();
}

void FightState::OnWaveCleared() {
    // Dropping the connection here keeps a second end signal from scheduling another transition.
    _connections.Clear();
    // Read at the moment of the clear and captured by value, so the delayed choice does not depend
    // on later wave changes.
    const bool isLastWaveFinished = _waveSystem.IsLastWaveFinished();
    Delay(TRANSITION_DELAY, [this, isLastWaveFinished] {
        if (isLastWaveFinished)
            StateMachine().Enter<VictoryState>();
        else
            StateMachine().Enter<ExperienceCollectionState>();
    });
}

// Runs however the state is left, so the connections may already be empty here.
void FightState::Exit() {
    _battle.EndFight();
    _buildingRepository.SetBuildingsDisplayState(BuildingState::DEFAULT);
    _connections.Clear();
    _navigation.HideEnemyHintPopup();
}

}  // namespace quorvane
