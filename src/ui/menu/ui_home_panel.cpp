/*
 * Keeps the home panel in step with the stage and energy systems for as long as it is enabled.
 * OnEnabled subscribes to their events and draws once. A change of stage or mode redraws
 * everything through Refresh, while a change of the last available stage or of the energy amount
 * only re-evaluates the button. The handlers capture this, so OnDisabled drops them through the
 * shared _connections.
 */
#include "ui/menu/ui_home_panel.h"

#include "defs/stages/stage_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/gameplay_entry.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {

void UIHomePanel::OnEnabled() {
    // Clearing first keeps a repeated enable from connecting the handlers twice.
    _connections.Clear();
    _connections += _playButton.OnClick().Connect([this] { PlayButtonClicked(); });
    _connections += _stageSystem.OnSelectedIndexChanged.Connect([this] { Refresh(); });
    _connections += _stageSystem.OnModeChanged.Connect([this] { Refresh(); });
    // A stage won in the menu's own life (a developer's win) opens the next one without a reselection.
    _connections += _stageSystem.OnLastAvailableIndexChanged.Connect([this] { RefreshPlayButton(); });
    _connections += _energySystem.OnAmountChanged.Connect([this](int) { RefreshPlayButton(); });
    ShowEnergyGroup(true);
    Refresh();
}

void UIHomePanel::OnDisabled() {
    _connections.Clear();
    ShowEnergyGroup(false);
}

void UIHomePanel::ShowEnergyGroup(bool show) {
    if (UIMenuHeader* header = _uiMenuSceneNavigation.MenuHeader())
        header->ShowEnergy(show);
}

void UIHomePanel::Refresh() {
    const EnergyConfig& energy = _energySystem.GetEnergyConfig();
    _sessionPrice.SetText(fmt::format("x{0}", energy.SessionPrice()));
    if (_energyIcon != nullptr)
        _energyIcon->SetSprite(energy.Icon().name);
    if (_stageName != nullptr)
        _stageName->SetText(_stageSystem.GetSelectedStageData().Title());
    RefreshPlayButton();
}

void UIHomePanel::RefreshPlayButton() {
    // With selected index 3 and last available index 2, the button refuses and names Stage 3, the
    // one just before the selected Stage 4.
    const bool playable = _stageSystem.LastAvailableIndex() >= _stageSystem.SelectedStageIndex();
    // Stages are numbered from 1, so the stage before the selected one is numbered by the selected index.
    if (!playable)
        _playButton.SetMessage(
            fmt::format("Unlocked by clearing Stage {0}", _stageSystem.SelectedStageIndex()));
    _playButton.SetActionable(playable);
}

void UIHomePanel::PlayButtonClicked() {
    // Too little energy leaves the button actionable and is tested only at the click; an amount
    // equal to the price is enough.
    if (_energySystem.EnergyAmount() < _energySystem.GetEnergyConfig().SessionPrice()) {
        _uiMenuSceneNavigation.OpenPurchaseEnergyPopup();
        return;
    }
    _gameStateMachine.EnterGameplay();
}

}  // namespace quorvane
