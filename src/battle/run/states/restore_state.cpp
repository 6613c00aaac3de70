/*
 * Rebuilds the battle under a pause and leaves the next step to the popup's two callbacks. Enter
 * takes the pause and Exit returns it, with a flag linking the two.
 */
#include "battle/run/states/restore_state.h"

#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/surrender_state.h"
#include "core/time/time_service.h"

namespace quorvane {

RestoreState::RestoreState(RestoreGameplayProgressSystem& progress, ICameraStateController& camera,
                           IGameplaySceneNavigation& navigation)
    : _progress(progress), _camera(camera), _navigation(navigation) {}

void RestoreState::Enter() {
    TimeService::Pause();
    _isPaused = true;
    // Restored before the camera and panels are switched, so the interface comes up over the
    // resumed battle.
    _progress.RestoreProgress();
    _camera.SwitchToState(CameraStateType::BUILDING);
    _navigation.ShowBuildingPlacementPanel(true);
    _navigation.ShowCardHandHolder(true);
    // Neither callback resumes time itself; both rely on Exit for that.
    _navigation.OpenRestoreGameplayPopup(
        WhileEntered([this] { StateMachine().Enter<BuildingPlacementState>(); }),
        WhileEntered([this] { StateMachine().Enter<SurrenderState>(); }));
}

// With the flag cleared, a repeated Exit does not resume a second time.
void RestoreState::Exit() {
    // The one pause of this visit is given back once.
    if (_isPaused)
        TimeService::Resume();
    _isPaused = false;
}

}  // namespace quorvane
