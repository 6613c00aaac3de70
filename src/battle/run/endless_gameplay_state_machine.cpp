/*
 * Builds the endless run's state machine by adding its own states to what GameplayStateMachine
 * sets up. The constructor passes the container and clock to the base and then calls
 * RegisterStates, while RegisterModeStates supplies the endless part.
 */
#include "battle/run/endless_gameplay_state_machine.h"

#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/board_processing.h"
#include "battle/run/building_phase_preparation.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/field_loot_collection.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/level_up_offers.h"
#include "battle/run/revive_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_end_rewards.h"
#include "battle/run/run_exit.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/states/endless_run_end_state.h"
#include "battle/run/states/endless_surrender_state.h"
#include "battle/run/states/restore_state.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_system.h"
#include "battle/waves/waves_config.h"
#include "core/saves/save_load_data_service.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_run_reward_provider.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

EndlessGameplayStateMachine::EndlessGameplayStateMachine(di::Container& container, BattleClock& clock)
    : GameplayStateMachine(container, &clock) {
    // Called from this body and not left to the base constructor, because a virtual call made
    // there would not reach this class's RegisterModeStates.
    RegisterStates();
}

void EndlessGameplayStateMachine::RegisterModeStates() {
    RegisterState<RestoreState>();
    // EndlessGameOverListener enters this state by its type, so it has to be registered here.
    RegisterState<EndlessRunEndState>();
    // Names two types: SurrenderState and the endless class that stands in for it.
    RegisterState<SurrenderState, EndlessSurrenderState>();
}

}  // namespace quorvane
