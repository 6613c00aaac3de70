/*
 * Fields the wave, announces it and enters the fight after a delay, without waiting for the
 * player.
 */
#include "battle/run/states/fight_preparation_state.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/fight_state.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_system.h"
#include "battle/waves/waves_config.h"

namespace quorvane {

FightPreparationState::FightPreparationState(WaveSystem& waveSystem, WaveFight& waveFight,
                                             IGameplaySceneNavigation& navigation,
                                             const WavesConfig& wavesConfig)
    : _waveSystem(waveSystem), _waveFight(waveFight), _navigation(navigation), _wavesConfig(wavesConfig) {}

void FightPreparationState::Enter() {
    // Has to come before IsBossWave, whose answer depends on the wave having been fielded.
    _waveFight.Prepare();
    // The index counts from zero, so index 0 is announced as round 1 and index 4 as round 5.
    if (_waveSystem.IsBossWave())
        _navigation.ShowAlert(_wavesConfig.BossAlert());
    else
        _navigation.ShowRoundAnnouncement(_waveSystem.WaveIndex() + 1);
    Delay(PREPARATION_DURATION, [this] { StateMachine().Enter<FightState>(); });
}

}  // namespace quorvane
