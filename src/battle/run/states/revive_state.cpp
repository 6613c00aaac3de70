/*
 * Offers a second chance under a pause and splits into two outcomes through the popup's callbacks.
 */
#include "battle/run/states/revive_state.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/revive_system.h"
#include "battle/run/states/defeat_state.h"
#include "battle/run/states/pending_upgrade_state.h"
#include "core/time/time_service.h"

namespace quorvane {

ReviveState::ReviveState(ReviveSystem& reviveSystem, IGameplaySceneNavigation& navigation)
    : _reviveSystem(reviveSystem), _navigation(navigation) {}

void ReviveState::Enter() {
    // Consumed before the popup opens, so declining uses up the offer just as accepting does.
    _reviveSystem.ConsumeReviveOffer();
    TimeService::Pause();
    _reviveSystem.TrackSoftFail();
    // The revive is applied before time resumes. Declining does not resume, and DefeatState pauses
    // again on entry.
    _navigation.OpenRevivePopup(WhileEntered([this] {
                                    _reviveSystem.ApplyRevive();
                                    TimeService::Resume();
                                    StateMachine().Enter<PendingUpgradeState>();
                                }),
                                WhileEntered([this] { StateMachine().Enter<DefeatState>(); }));
}

}  // namespace quorvane
