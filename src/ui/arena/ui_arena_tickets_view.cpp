/*
 * Mirrors the ticket system while enabled: it reads the amount and time once, then follows the
 * system's events until disabled. ShowAmount records the count on display, and OnAmountChanged
 * compares the next count with it to tell a gain from a spend. Disabling undoes what enabling set
 * up, including the reward target registered under the ticket's guid.
 */
#include "ui/arena/ui_arena_tickets_view.h"

#include "defs/arena/arena_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/arena/arena_ticket_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/ui_reward_floating.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

const std::string& TicketGuid(const ArenaConfig& config) {
    // Static because a reference is returned, which must stay valid after the call when there is
    // no ticket item.
    static const std::string none;
    return config.TicketItemData() != nullptr ? config.TicketItemData()->Guid() : none;
}

}  // namespace

void UIArenaTicketsView::OnCreated() {
    if (const ArenaTicketItemData* item = _arenaConfig.TicketItemData())
        _parts.iconImage.SetSprite(item->Icon().name);
}

void UIArenaTicketsView::OnEnabled() {
    if (_floating != nullptr)
        _floating->AddTargetContainer(TicketGuid(_arenaConfig), _parts.targetContainer);
    _connections += _parts.purchaseTicketsButton.OnClick().Connect(
        [this] { _navigation.OpenPurchaseArenaTicketPopup(); });
    _connections +=
        _arenaTicketSystem.OnAmountChanged.Connect([this](int amount) { OnAmountChanged(amount); });
    _connections += _arenaTicketSystem.OnTimeChanged.Connect([this] { RefreshTime(); });
    // Goes through ShowAmount, not OnAmountChanged, so that the count found on enabling becomes
    // the baseline without a pulse.
    ShowAmount(_arenaTicketSystem.TicketAmount());
    RefreshTime();
}

void UIArenaTicketsView::OnDisabled() {
    if (_floating != nullptr)
        _floating->RemoveTargetContainer(TicketGuid(_arenaConfig));
    _connections.Clear();
    _pulse.Kill();
    // The pulse may have been killed partway, which would leave the container enlarged.
    _parts.targetContainer.GetNode().SetLocalScale(1.0f);
}

void UIArenaTicketsView::OnAmountChanged(int amount) {
    // Must come before ShowAmount overwrites the previous count: 3 to 5 pulses, 5 to 4 only
    // changes the text.
    if (amount > _previousAmount)
        if (auto* tweens = GetScene().Service<TweenRunner>()) {
            // Two quick gains would otherwise leave two tweens driving one scale.
            _pulse.Kill();
            Node& target = _parts.targetContainer.GetNode();
            target.SetLocalScale(PULSE_SCALE);
            _pulse = tweens->Scale(target, 1.0f, PULSE_SECONDS)
                         .SetEase(Ease::OutBack)
                         .SetOwner(*this)
                         .SetUnscaled();
        }
    ShowAmount(amount);
    RefreshTime();
}

void UIArenaTicketsView::ShowAmount(int amount) {
    _previousAmount = amount;
    _parts.amountValue.SetText(fmt::format("{0}/{1}", amount, _arenaTicketSystem.MaxTickets()));
}

// Hours and minutes from an hour up, else minutes and seconds.
void UIArenaTicketsView::RefreshTime() {
    // A count at or above the maximum, such as 7 of 5, hides the timer.
    const bool recovering = _arenaTicketSystem.TicketAmount() < _arenaTicketSystem.MaxTickets();
    _parts.timeToRecoveryValue.GetNode().SetActive(recovering);
    if (!recovering)
        return;
    const TimeSpan time = _arenaTicketSystem.TimeToRecover();
    // The cast drops the fraction: 90 minutes gives 1 and reads 01:30, while 59 minutes 30 seconds
    // gives 0 and reads 59:30.
    const int hours = static_cast<int>(time.TotalHours());
    _parts.timeToRecoveryValue.SetText(hours > 0
                                           ? fmt::format("{0:02}:{1:02}", hours, time.Minutes())
                                           : fmt::format("{0:02}:{1:02}", time.Minutes(), time.Seconds()));
}

}  // namespace quorvane
