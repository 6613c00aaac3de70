/*
 * Makes the application's states through the container and switches between them. The public Enter
 * template finds the state by type and passes it to the private Enter, which does the change.
 */
#include "app/states/game_state_machine.h"

#include "app/states/loading_state.h"
#include "app/states/scene_controller.h"
#include "app/states/scene_states.h"
#include "battle/endless/endless_run_restore_resolver.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/loading/loading_progress_controller.h"
#include "core/remote_config/ab_test_service.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/sound_data.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/economy/energy_system.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/stages/stage_system.h"
#include "ui/menu/ui_project_holder.h"

namespace quorvane {

GameStateMachine::GameStateMachine(di::Container& container) {
    _states.push_back(container.Make<LoadingState>());
    _states.push_back(container.Make<MenuState>());
    _states.push_back(container.Make<GameplayState>());
    _states.push_back(container.Make<ArenaState>());
    _states.push_back(container.Make<EndlessModeState>());
    // Until this loop has run a state has no machine, so Machine() cannot be used in a state's
    // constructor.
    for (auto& state : _states)
        state->Initialize(*this);
}

// The current state gets no Exit call when the machine is destroyed.
GameStateMachine::~GameStateMachine() = default;

void GameStateMachine::Enter(BaseGameState& state) {
    if (!state.CanEnter()) {
        log::Error("[GameStateMachine] The state asked for has no scene in this build; staying where it is");
        return;
    }
    if (_currentState)
        _currentState->Exit();
    // Set before Enter because a state may move on from within its own Enter, as LoadingState can.
    // The inner call then leaves the right state, and nothing after the outer Enter overwrites its
    // choice.
    _currentState = &state;
    _currentState->Enter();
}

}  // namespace quorvane
