/*
 * Fills the popup's texts from the endless and ticket systems and routes its buttons to the
 * navigation or the mode's entry. Subscriptions last from OnShow to OnHide: progress and tickets
 * are rewritten when their events fire, while the timers have no event here and rely on the frame
 * update. Each refresh reads the current values itself, so OnShow can call all three directly to
 * replace whatever the previous showing left.
 */
#include "ui/endless/ui_endless_mode_popup.h"

#include "core/formats/text_colors.h"
#include "core/formats/time_format.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/endless_mode_entry.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {

UIEndlessModePopup::UIEndlessModePopup(Parts parts, EndlessModeSystem& endlessModeSystem,
                                       EndlessTicketSystem& endlessTicketSystem,
                                       UIMenuSceneNavigation& navigation, IEndlessModeEntry& entry)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(parts),
      _endlessModeSystem(endlessModeSystem),
      _endlessTicketSystem(endlessTicketSystem),
      _navigation(navigation),
      _entry(entry) {}

void UIEndlessModePopup::OnShow() {
    UIBasePopup::OnShow();
    // Connections left from an earlier showing would run each handler twice, so they are dropped
    // before new ones are added.
    _connections.Clear();
    _connections += _parts.playButton.OnClick().Connect([this] { OnPlayClicked(); });
    _connections +=
        _parts.extraTicketButton.OnClick().Connect([this] { _navigation.OpenPurchaseEndlessTicketPopup(); });
    _connections +=
        _parts.openLeaderboardButton.OnClick().Connect([this] { _navigation.OpenEndlessLeaderboardPopup(); });
    // Best wave and rank share one refresh, so any of these three events rewrites both lines.
    _connections += _endlessModeSystem.OnBestWaveChanged.Connect([this] { RefreshProgress(); });
    _connections += _endlessModeSystem.OnEventStateChanged.Connect([this] { RefreshProgress(); });
    _connections += _endlessModeSystem.OnLeaderboardChanged.Connect([this] { RefreshProgress(); });
    _connections += _endlessTicketSystem.OnAmountChanged.Connect([this](int) { RefreshTickets(); });
    RefreshProgress();
    RefreshTickets();
    RefreshTimers();
}

void UIEndlessModePopup::OnHide() {
    // The handlers capture this popup, so they are cut here and a hidden popup no longer reacts to
    // system changes.
    _connections.Clear();
    UIBasePopup::OnHide();
}

void UIEndlessModePopup::RefreshProgress() {
    _parts.bestWaveText.SetText(fmt::format(BEST_WAVE_FORMAT, _endlessModeSystem.BestWaveInCycle()));
    _parts.playerRankText.SetText(fmt::format(PLAYER_RANK_FORMAT, _endlessModeSystem.GetPlayerRank()));
}

void UIEndlessModePopup::RefreshTickets() {
    const int amount = _endlessTicketSystem.TicketAmount();
    // The count is built apart from its label so that only the numbers turn red: with 0 of 3
    // tickets "0/3" is coloured and "Tickets: " is not. A count above the maximum is shown as it
    // is, such as "5/3".
    std::string count = fmt::format("{0}/{1}", amount, _endlessTicketSystem.MaxTickets());
    if (amount <= 0)
        count = ToRedColor(count);
    _parts.ticketAmountText.SetText(fmt::format(TICKET_AMOUNT_FORMAT, count));
}

void UIEndlessModePopup::RefreshTimers() {
    _parts.eventTimerText.SetText(
        fmt::format(EVENT_TIMER_FORMAT, ToCooldownString(_endlessModeSystem.GetTimeUntilEventEnd())));
    _parts.ticketResetTimerText.SetText(ToCooldownString(_endlessTicketSystem.TimeUntilDailyReset()));
}

void UIEndlessModePopup::OnPlayClicked() {
    // Without a ticket, Play leads to the same purchase popup as the extra ticket button, and the
    // entry is not called.
    if (!_endlessTicketSystem.HasTickets()) {
        _navigation.OpenPurchaseEndlessTicketPopup();
        return;
    }
    _entry.EnterEndlessMode();
}

}  // namespace quorvane
