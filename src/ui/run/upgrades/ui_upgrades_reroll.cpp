/*
 * Ties the base reroll button to the upgrades panel: a pick hides it, and a fresh set of cards
 * decides again whether it shows. On each deal the first-stage rule is checked before the base's
 * own visibility logic. The panel and the stage system may be null, and the checks here then hold
 * nothing back.
 */
#include "ui/run/upgrades/ui_upgrades_reroll.h"

#include "battle/run/upgrades/upgrade_pick_sequence.h"
#include "meta/stages/stage_system.h"
#include "ui/run/ui_gameplay_scene_navigation.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

namespace quorvane {

void UIUpgradesReroll::Inject(IUpgradePickSequence& gameplayUpgradesPresenter,
                              UIGameplaySceneNavigation& uiGameplaySceneNavigation,
                              StageSystem& stageSystem) {
    Inject(gameplayUpgradesPresenter, uiGameplaySceneNavigation.UpgradesPanel(), &stageSystem);
}

void UIUpgradesReroll::Inject(IUpgradePickSequence& gameplayUpgradesPresenter,
                              UIUpgradesPanel* uiUpgradesPanel, StageSystem* stageSystem) {
    _gameplayUpgradesPresenter = &gameplayUpgradesPresenter;
    _uiUpgradesPanel = uiUpgradesPanel;
    _stageSystem = stageSystem;
}

bool UIUpgradesReroll::IsRerollHiddenForStage() const {
    // Stage index 0 hides the button, index 1 does not, and unlimited rerolls lift the rule even
    // at index 0.
    return !HasUnlimitedRvRerolls() && _stageSystem != nullptr && _stageSystem->SelectedStageIndex() == 0;
}

void UIUpgradesReroll::OnEnabled() {
    BaseUIUpgradesReroll::OnEnabled();
    if (_uiUpgradesPanel != nullptr) {
        _panelConnections += _uiUpgradesPanel->OnUpgradeSelected.Connect([this] { HideButton(); });
        _panelConnections += _uiUpgradesPanel->OnUpgradesSpawned.Connect([this] { OnUpgradesSpawned(); });
    }
    // The panel may have dealt its cards before this button was enabled, and that event is not
    // repeated, so the state is worked out once here.
    OnUpgradesSpawned();
}

void UIUpgradesReroll::OnDisabled() {
    _panelConnections.Clear();
    BaseUIUpgradesReroll::OnDisabled();
}

void UIUpgradesReroll::OnUpgradesSpawned() {
    if (IsRerollHiddenForStage())
        HideButton();
    else
        UpdateButtonVisibility();
}

bool UIUpgradesReroll::IsButtonInteractable() const {
    return _uiUpgradesPanel == nullptr || !_uiUpgradesPanel->IsRerolling();
}

void UIUpgradesReroll::PerformReroll() {
    if (_gameplayUpgradesPresenter != nullptr)
        _gameplayUpgradesPresenter->RerollCurrentUpgrades();
}

}  // namespace quorvane
