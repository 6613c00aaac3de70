/*
 * Shows the ticket count with its maximum and the time to the next top-up, and animates changes
 * that arrive while the view is enabled. Enabling writes the current count directly, since changes
 * made while disabled were not heard. After that, amount events drive both the count animation and
 * the timer's visibility, and time events rewrite the timer alone. Disabling stops both tweens and
 * restores the scale they may have left behind.
 */
#include "ui/endless/ui_endless_ticket_view.h"

#include "core/formats/time_format.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_ticket_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvane {

void UIEndlessTicketView::OnCreated() {
    if (const InventoryItemData* item = _endlessTicketSystem.TicketItemData())
        _parts.iconImage.SetSprite(item->Icon().name);
}

void UIEndlessTicketView::OnEnabled() {
    _connections.Clear();
    _connections += _parts.purchaseTicketButton.OnClick().Connect(
        [this] { _navigation.OpenPurchaseEndlessTicketPopup(); });
    _connections +=
        _endlessTicketSystem.OnAmountChanged.Connect([this](int amount) { OnAmountChanged(amount); });
    _connections += _endlessTicketSystem.OnTimeChanged.Connect([this] { RefreshTime(); });
    _previousAmount = _endlessTicketSystem.TicketAmount();
    WriteAmount(_previousAmount);
    RefreshTime();
}

void UIEndlessTicketView::OnDisabled() {
    _connections.Clear();
    _punch.Kill();
    _count.Kill();
    // Stopping the punch partway would leave the container enlarged, at 1.05 for example, so the
    // scale is put back by hand.
    _parts.targetContainer.GetNode().SetLocalScale(1.0f);
}

void UIEndlessTicketView::SetPurchaseAvailable(bool isAvailable) {
    // The button stays visible but stops responding, and the plus icon disappears with it. The
    // click connection is untouched, so turning the purchase back on needs nothing more.
    _parts.purchaseTicketButton.SetInteractable(isAvailable);
    _parts.plusIcon.SetActive(isAvailable);
}

void UIEndlessTicketView::OnAmountChanged(int amount) {
    AnimateAmount(amount);
    // A change can cross the allowance, so the timer is checked too: going from 3/3 to 2/3 makes
    // it appear.
    RefreshTime();
}

void UIEndlessTicketView::AnimateAmount(int amount) {
    if (amount == _previousAmount)
        return;
    auto* tweens = GetScene().Service<TweenRunner>();
    // With no tween runner in the scene the new count is written at once, without animation.
    if (tweens == nullptr) {
        _previousAmount = amount;
        WriteAmount(amount);
        return;
    }
    if (amount > _previousAmount) {
        // An earlier punch is stopped first, otherwise two tweens would write the same scale.
        _punch.Kill();
        Node& target = _parts.targetContainer.GetNode();
        // The container jumps to 1.1 and eases back to 1. OutBack carries it slightly past 1
        // before it settles.
        target.SetLocalScale(AMOUNT_PUNCH_SCALE);
        _punch = tweens->Scale(target, 1.0f, AMOUNT_TWEEN_DURATION)
                     .SetEase(Ease::OutBack)
                     .SetOwner(*this)
                     .SetUnscaled();
    }
    // A change while counting counts on from the number on display to the newest count.
    _count.Kill();
    // The steps are fractional and are rounded to whole tickets: halfway from 2 to 5 the value 3.5
    // is written as 4. The duration is the same for small and large changes.
    _count = tweens
                 ->Value<float>(
                     static_cast<float>(_previousAmount), static_cast<float>(amount), AMOUNT_TWEEN_DURATION,
                     [this](const float& value) { WriteAmount(static_cast<int>(std::lround(value))); })
                 .SetEase(Ease::Linear)
                 .OnComplete([this, amount] {
                     _previousAmount = amount;
                     WriteAmount(amount);
                 })
                 .SetOwner(*this)
                 .SetUnscaled();
}

void UIEndlessTicketView::WriteAmount(int amount) {
    _parts.amountValue.SetText(fmt::format("{0}/{1}", amount, _endlessTicketSystem.MaxTickets()));
}

void UIEndlessTicketView::RefreshTime() {
    const bool belowAllowance = _endlessTicketSystem.TicketAmount() < _endlessTicketSystem.MaxTickets();
    // At the maximum or above it, as with 5/3, the timer is hidden and its text is left alone.
    _parts.timeToResetValue.GetNode().SetActive(belowAllowance);
    if (belowAllowance)
        _parts.timeToResetValue.SetText(ToCooldownString(_endlessTicketSystem.TimeUntilDailyReset()));
}

}  // namespace quorvane
