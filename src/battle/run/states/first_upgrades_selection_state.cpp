/*
 * Passes through in a single Enter: it sets up the view, reports the start, builds the opening
 * selection and applies it before placement. The player is not asked to choose anything, and the
 * state has no delay or subscription to clean up.
 */
#include "battle/run/states/first_upgrades_selection_state.h"

#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "meta/stages/stage_system.h"

#include <vector>

namespace quorvane {

FirstUpgradesSelectionState::FirstUpgradesSelectionState(ICameraStateController& camera,
                                                         IGameplaySceneNavigation& navigation,
                                                         StageSystem& stageSystem,
                                                         GameplayUpgradesSystem& upgradesSystem)
    : _camera(camera), _navigation(navigation), _stageSystem(stageSystem), _upgradesSystem(upgradesSystem) {}

void FirstUpgradesSelectionState::Enter() {
    _camera.SwitchToState(CameraStateType::BUILDING);
    _navigation.ShowCardHandHolder(true);
    _stageSystem.StageStarted();
    // Must run before ActiveUpgradesSelection is read, so that the copy holds the opening offer.
    _upgradesSystem.RefreshFirstUpgrades();
    // A copy: applying an upgrade may build the next offer.
    const std::vector<GameplayUpgradeSelection> opening = _upgradesSystem.ActiveUpgradesSelection();
    // Goes through the copied entries in order; an empty selection applies nothing and the run
    // still moves on to placement.
    for (const GameplayUpgradeSelection& selection : opening)
        _upgradesSystem.ApplyUpgrade(selection.Upgrade(), UpgradeSource::Default);
    StateMachine().Enter<BuildingPlacementState>();
}

}  // namespace quorvane
