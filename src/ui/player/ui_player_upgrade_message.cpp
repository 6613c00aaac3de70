/*
 * Shows what an upgrade step gives and whether it can be bought, and keeps an alert mark in step
 * with the same system. ShowMessage stores the step, fills the bubble and places it; RefreshButton
 * then reruns for that stored step whenever the ability to upgrade changes. The message and the
 * alert both listen only while enabled.
 */
#include "ui/player/ui_player_upgrade_message.h"

#include "core/formats/text_colors.h"
#include "defs/player/player_upgrades_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

#include <string>

namespace quorvane {

void UIPlayerUpgradeMessage::OnEnabled() {
    _connections += _parts.upgradeButton.OnClick().Connect([this] {
        _upgrades.Upgrade();
        Hide();
    });
    _connections += _upgrades.OnCanUpgradeChanged.Connect([this] { RefreshButton(); });
}

void UIPlayerUpgradeMessage::ShowMessage(int index, const PlayerUpgradeData& data, RectTransform& target) {
    _index = index;
    _data = &data;
    // The callback may be unset, and calling an empty std::function throws.
    _parts.descriptionText.SetText(_describe ? _describe(data.Modifier()) : std::string());
    RefreshButton();
    // Over the step, or under it where the screen's top would cut it.
    RectTransform& bubble = _parts.bubble;
    const Rect step = target.CanvasBounds();
    const RectTransform* parent = bubble.ParentRect();
    const float height = bubble.PlannedSize().y;
    // With the step's top at 900, a bubble 250 high and the parent's top at 1080, 1150 does not
    // fit and the bubble goes under. The pivot is then its top edge, set on the step's lower edge;
    // above, it is the bottom edge on the step's upper one.
    const bool above = parent == nullptr || step.max.y + height <= parent->CanvasBounds().max.y;
    bubble.SetPivot({0.5f, above ? 0.0f : 1.0f});
    bubble.SetCanvasPosition({step.Center().x, above ? step.max.y : step.min.y});
    bubble.GetNode().SetActive(true);
}

void UIPlayerUpgradeMessage::RefreshButton() {
    // The event can arrive before a first message has set a step.
    if (_data == nullptr)
        return;
    // Steps are bought in order, so only the one at the available index can have a button, and
    // only once its level is reached. Price plays no part here.
    const bool buyable = !_upgrades.IsMaxUpgraded() && _index == _upgrades.AvailableUpgradeIndex() &&
                         _level.CurrentLevelIndex() >= _data->RequiredLevel();
    Node& button = _parts.upgradeButton.GetNode();
    button.SetActive(buyable);
    if (_parts.requirementText != nullptr) {
        // With available index 3, step 2 reads as owned, while step 4 names its level even if the
        // player has already reached it.
        const bool bought = _index < _upgrades.AvailableUpgradeIndex();
        _parts.requirementText->GetNode().SetActive(!buyable);
        _parts.requirementText->SetText(bought ? kBought
                                               : fmt::format("Reach Level {}", _data->RequiredLevel() + 1));
    }
    if (!buyable)
        return;
    // The button stays visible when this is false: it becomes non-actionable, carries the refusal
    // message and shows the price in red.
    const bool can = _upgrades.CanUpgrade();
    _parts.upgradeButton.SetActionable(can);
    _parts.upgradeButton.SetMessage(kCannotBuy);
    const PriceData& price = _data->Price();
    _parts.priceIcon.SetSprite(price.Item() != nullptr ? price.Item()->Icon().name : std::string());
    const std::string amount = std::to_string(price.amount);
    _parts.priceText.SetText(can ? amount : ToRedColor(amount));
}

void UIPlayerUpgradeMessage::Hide() {
    _parts.bubble.GetNode().SetActive(false);
}

bool UIPlayerUpgradeMessage::IsShown() const {
    return _parts.bubble.GetNode().IsActiveSelf();
}

bool UIPlayerUpgradeMessage::IsUpgradeButtonShown() const {
    return _parts.upgradeButton.GetNode().IsActiveSelf();
}

void UIPlayerUpgradeAlert::OnEnabled() {
    _changed = _upgrades.OnCanUpgradeChanged.Connect([this] { Refresh(); });
    // The event reports only later changes, so the mark's first state has to be read here.
    Refresh();
}

void UIPlayerUpgradeAlert::Refresh() {
    _alertMark.SetActive(_upgrades.CanUpgrade());
}

}  // namespace quorvane
