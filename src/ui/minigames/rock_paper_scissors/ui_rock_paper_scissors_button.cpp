/*
 * Keeps the amount text, the click and the button's look in step with RockPaperScissorsSystem,
 * refreshing on creation, on enable and when the tracked item's amount changes.
 */
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_button.h"

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"

#include <fmt/format.h>

namespace quorvane {

void UIRockPaperScissorsButton::OnEnabled() {
    _connections += _buttonClick.OnClick().Connect([this] { _navigation.OpenRockPaperScissorsPanel(); });
    // Without a tracked item, only creation and enabling refresh the button.
    if (_trackedItem != nullptr)
        _connections += _trackedItem->OnAmountChanged.Connect([this](InventoryItem&) { Refresh(); });
    // Catches up on changes missed while disabled, when no connection was held.
    Refresh();
}

void UIRockPaperScissorsButton::Refresh() {
    _resourceAmountText.SetText(fmt::format("x{}", _rockPaperScissors.GetCurrentResourceAmount()));
    const bool canPlay = _rockPaperScissors.CanPlay();
    _buttonClick.SetActionable(canPlay);
    _buttonClick.SetMessage(NOT_ENOUGH_MESSAGE);
    _buttonStateView.SetActiveState(canPlay);
}

}  // namespace quorvane
