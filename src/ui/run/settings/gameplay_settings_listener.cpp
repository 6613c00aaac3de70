/*
 * Turns focus and ad events into one decision: the ad events keep a flag, and a loss of focus
 * reads it together with the state machine's current state. Initialize makes the connections and
 * Dispose clears them.
 */
#include "ui/run/settings/gameplay_settings_listener.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/experience_collection_state.h"
#include "battle/run/states/fight_preparation_state.h"
#include "battle/run/states/fight_state.h"
#include "battle/run/states/gameplay_fight_state.h"
#include "core/ads/ads_service.h"
#include "core/lifecycle/application_lifecycle_service.h"

namespace quorvane {

void GameplaySettingsListener::Initialize() {
    _connections += _applicationLifecycleService.OnFocusStatusChanged.Connect(
        [this](bool hasFocus) { OnFocusStatusChanged(hasFocus); });
    // Raised before the ad starts, so the loss of focus it causes already finds the flag set.
    _connections += _adsService.BeforeRewardedAdStarted.Connect([this] { _isAdDisplaying = true; });
    _connections += _adsService.OnRewardedAdFinished.Connect([this] { _isAdDisplaying = false; });
}

// A new state that counts as fighting has to be added here, or losing focus in it opens nothing.
bool GameplaySettingsListener::IsFighting() const {
    return _gameplayStateMachine.IsState<FightPreparationState>() ||
           _gameplayStateMachine.IsState<FightState>() ||
           _gameplayStateMachine.IsState<GameplayFightState>() ||
           _gameplayStateMachine.IsState<ExperienceCollectionState>();
}

void GameplaySettingsListener::OnFocusStatusChanged(bool hasFocus) {
    if (hasFocus || _isAdDisplaying || !IsFighting())
        return;
    _uiGameplaySceneNavigation.OpenSettingsPopup();
}

}  // namespace quorvane
