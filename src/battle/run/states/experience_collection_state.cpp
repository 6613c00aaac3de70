/*
 * Waits for two independent reports, experience and coins, each of which sets its own flag and
 * then calls the same check. They may arrive in either order, and the second one moves the run on.
 */
#include "battle/run/states/experience_collection_state.h"

#include "battle/run/field_loot_collection.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/boss_chest_upgrade_state.h"

namespace quorvane {

ExperienceCollectionState::ExperienceCollectionState(IExperienceCollection& experience,
                                                     ICoinCollection& coins)
    : _experience(experience), _coins(coins) {}

void ExperienceCollectionState::Enter() {
    // Both flags are reset on entry; left over from an earlier visit, one could let a single
    // report end the wait.
    _experienceCollected = false;
    _coinsCollected = false;
    // Connected before either collection starts, so a report raised during StartCollectionPhase is
    // not missed.
    _connections += _experience.OnAllCollected().Connect([this] {
        _experienceCollected = true;
        GoOnWhenBothCollected();
    });
    _connections += _coins.OnAllCollected().Connect([this] {
        _coinsCollected = true;
        GoOnWhenBothCollected();
    });
    // The coin delay is the state's own, so leaving the state before it fires cancels it.
    Delay(COIN_COLLECTION_DELAY, [this] { _coins.StartCollectionPhase(); });
    _experience.StartCollectionPhase();
}

void ExperienceCollectionState::GoOnWhenBothCollected() {
    if (_experienceCollected && _coinsCollected)
        StateMachine().Enter<BossChestUpgradeState>();
}

void ExperienceCollectionState::Exit() {
    _connections.Clear();
}

}  // namespace quorvane
