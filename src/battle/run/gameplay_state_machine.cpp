/*
 * Builds the table of run states and carries out each move between them. Registration fills the
 * table, the shared states first and the variant's own after them; the public Enter looks a state
 * up there and hands it to the private Enter, which closes the old state, opens the new one and
 * raises the events. The current state is a plain pointer into the table, so replacing an entry
 * and destroying the machine both have to take care of it.
 */
#include "battle/run/gameplay_state_machine.h"

#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/buildings/building_repository.h"
#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/board_processing.h"
#include "battle/run/building_phase_preparation.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/field_loot_collection.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/level_up_offers.h"
#include "battle/run/revive_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_end_rewards.h"
#include "battle/run/run_exit.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/states/boss_chest_upgrade_state.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/building_processing_state.h"
#include "battle/run/states/experience_collection_state.h"
#include "battle/run/states/fight_preparation_state.h"
#include "battle/run/states/fight_state.h"
#include "battle/run/states/first_upgrades_selection_state.h"
#include "battle/run/states/gameplay_fight_state.h"
#include "battle/run/states/pending_upgrade_state.h"
#include "battle/run/states/wave_mystery_card_shop_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_system.h"
#include "battle/waves/waves_config.h"
#include "core/saves/save_load_data_service.h"
#include "engine/base/log.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

GameplayStateMachine::GameplayStateMachine(di::Container& container, BattleClock* clock)
    : _diContainer(container), _clock(clock) {}

// The current visit is ended while the states still exist, as the table is destroyed after this
// body. Exit is not called and OnStateExited is not raised here.
GameplayStateMachine::~GameplayStateMachine() {
    if (_currentState != nullptr)
        _currentState->EndVisit();
}

// RegisterModeStates is virtual, so this has to run from the variant's constructor: during the
// base constructor the call would not reach the override. Because the variant comes second, it can
// replace a shared state by registering under the same key.
void GameplayStateMachine::RegisterStates() {
    RegisterSharedStates();
    RegisterModeStates();
}

void GameplayStateMachine::RegisterSharedStates() {
    RegisterState<FirstUpgradesSelectionState>();
    RegisterState<BuildingProcessingState>();
    RegisterState<FightPreparationState>();
    RegisterState<FightState>();
    RegisterState<GameplayFightState>();
    RegisterState<ExperienceCollectionState>();
    RegisterState<BossChestUpgradeState>();
    RegisterState<WaveMysteryCardShopState>();
    RegisterState<PendingUpgradeState>();
    RegisterState<BuildingPlacementState>();
}

void GameplayStateMachine::RegisterState(std::type_index key, std::unique_ptr<BaseGameplayState> state) {
    state->Initialize(*this, _clock);
    // Assigning to an occupied key destroys the state held there. If that state is the current
    // one, the pointer is cleared first, and the next Enter then starts as if no state had been
    // left.
    if (_states.contains(key) && _currentState == _states.at(key).get())
        _currentState = nullptr;
    _states[key] = std::move(state);
}

void GameplayStateMachine::Enter(BaseGameplayState& state) {
    // The check comes before anything is touched, so a refused change leaves the end state
    // current, with its visit still open.
    if (_currentState != nullptr && _currentState->IsRunEnd() && !_currentState->CanHandOverTo(state)) {
        log::Warn("[GameplayStateMachine] The run has ended; a later change of state is ignored");
        return;
    }
    if (BaseGameplayState* previous = _currentState) {
        previous->EndVisit();
        previous->Exit();
        OnStateExited(*previous);
    }
    // Set before the state's own Enter runs, because that call may itself enter another state, and
    // the nested change must leave this one.
    _currentState = &state;
    state.BeginVisit();
    state.Enter();
    // Reads the pointer again instead of using the parameter. If A's Enter moves on to B, the
    // nested call reports B, and this line then reports B once more for the outer call; A is
    // reported as exited but not as entered.
    OnStateEntered(*_currentState);
}

}  // namespace quorvane
