/*
 * Opens the chest panel on a click and sets the alert mark from the chest system's answer, once on
 * enabling and again after each change of a chest's state.
 */
#include "ui/stages/ui_stage_chest_reward_button.h"

#include "engine/scene/node.h"
#include "meta/stages/stage_chest_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void UIStageChestRewardButton::OnEnabled() {
    _connections += _stageChestSystem.OnChestStateChanged.Connect([this] { Refresh(); });
    _connections += _button.OnClick().Connect([this] { _navigation.OpenStageChestPanel(); });
    Refresh();
}

void UIStageChestRewardButton::Refresh() {
    _alertMark.SetActive(_stageChestSystem.HasAnyUnclaimedReward());
}

}  // namespace quorvane
