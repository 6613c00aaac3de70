/*
 * While enabled, the page follows the stage system's events and the Play button, and it draws once
 * on enabling to catch up with changes made while it was hidden. A new selection or mode redraws
 * the whole page, a new last available stage only the button.
 */
#include "ui/menu/ui_home_page.h"

#include "core/notifications/notification_service.h"
#include "defs/stages/stage_data.h"
#include "engine/widgets/text.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/gameplay_entry.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {

void UIHomePage::OnEnabled() {
    _connections.Clear();
    _connections += _systems.stages.OnSelectedIndexChanged.Connect([this] { Refresh(); });
    _connections += _systems.stages.OnModeChanged.Connect([this] { Refresh(); });
    _connections += _systems.stages.OnLastAvailableIndexChanged.Connect([this] { RefreshPlayButton(); });
    _connections += _parts.playButton.OnClick().Connect([this] { Play(); });
    Refresh();
}

void UIHomePage::Refresh() {
    const StageSystem& stages = _systems.stages;
    _parts.stageName.SetText(stages.GetSelectedStageData().Title());
    if (_parts.playPrice != nullptr)
        _parts.playPrice->SetText(std::to_string(_systems.energy.GetEnergyConfig().SessionPrice()));
    RefreshPlayButton();
}

// With last available index 2 and selected index 3, the button refuses and names Stage 3; at
// selected index 2 it is actionable.
void UIHomePage::RefreshPlayButton() {
    const StageSystem& stages = _systems.stages;
    const bool playable = stages.LastAvailableIndex() >= stages.SelectedStageIndex();
    // A stage past the last playable one names the stage that opens it; the button then only says so.
    if (!playable)
        _parts.playButton.SetMessage(
            fmt::format("Unlocked by clearing Stage {0}", stages.SelectedStageIndex()));
    _parts.playButton.SetActionable(playable);
}

void UIHomePage::PlayButtonClicked() {
    Play();
}

void UIHomePage::Play() {
    // Energy equal to the price is enough: at a price of 5, 5 goes on and 4 opens the popup.
    // Nothing is deducted here.
    if (_systems.energy.EnergyAmount() < _systems.energy.GetEnergyConfig().SessionPrice()) {
        _systems.navigation.OpenPurchaseEnergyPopup();
        return;
    }
    if (!_systems.gameplay.EnterGameplay())
        _systems.notifications.Enqueue(kBattleRefused);
}

}  // namespace quorvane
