/*
 * Shows the arena's rating, tier and tickets, and turns taps into an arena entry or the ticket
 * popup. Construct supplies the systems and may come before or after the panel is first enabled;
 * OnEnabled does its work only once they are set. It then draws everything once and connects,
 * after which ticket events redraw the count and the timer separately, while the rank is read only
 * on enabling.
 */
#include "ui/menu/ui_arena_menu_panel.h"

#include "core/analytics/analytics_location.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/arena_menu_sources.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {

UIArenaMenuPanel::UIArenaMenuPanel(Parts parts)
    : _fightButton(parts.fightButton),
      _fightTicketsText(parts.fightTicketsText),
      _noTicketsColor(parts.noTicketsColor),
      _rankText(parts.rankText),
      _tierNameText(parts.tierNameText),
      _tierIcon(parts.tierIcon),
      _ticketCountText(parts.ticketCountText),
      _ticketTimerContainer(parts.ticketTimerContainer),
      _ticketTimerText(parts.ticketTimerText),
      _buyTicketsButton(parts.buyTicketsButton),
      // Captured once, so the no-tickets colour is never taken for the default.
      _fightTicketsDefaultColor(parts.fightTicketsText.GetColor()) {}

void UIArenaMenuPanel::Construct(IArenaEntry& gameStateMachine, IArenaRating& arenaSystem,
                                 IArenaTickets& arenaTicketSystem,
                                 UIMenuSceneNavigation& uiMenuSceneNavigation,
                                 AnalyticsUILocationTracker& locationTracker) {
    _gameStateMachine = &gameStateMachine;
    _arenaSystem = &arenaSystem;
    _arenaTicketSystem = &arenaTicketSystem;
    _uiMenuSceneNavigation = &uiMenuSceneNavigation;
    _locationTracker = &locationTracker;
    // On a node that is already active, this makes up for the OnEnabled that returned early. A
    // hidden node waits for its next enabling, so the header does not change for a panel nobody
    // sees.
    if (GetNode().IsActiveInHierarchy())
        OnEnabled();
}

void UIArenaMenuPanel::OnEnabled() {
    // Construct may run this again on a connected panel; without the clearing, one tap would call
    // OnFightClicked twice.
    _connections.Clear();
    // Construct sets all five pointers together, so testing this one covers the others.
    if (_arenaTicketSystem == nullptr)
        return;  // shown before it was constructed: the construction shows it
    _locationTracker->SetLocation(UIInteractionLocation::Arena);
    UpdateRank();
    UpdateTickets();
    UpdateTimer();
    _connections += _fightButton.OnClick().Connect([this] { OnFightClicked(); });
    _connections += _buyTicketsButton.OnClick().Connect([this] { OnBuyTicketsClicked(); });
    _connections += _arenaTicketSystem->OnAmountChanged().Connect([this](int) { UpdateTickets(); });
    _connections += _arenaTicketSystem->OnTimeChanged().Connect([this] { UpdateTimer(); });
    if (UIMenuHeader* header = _uiMenuSceneNavigation->MenuHeader()) {
        header->ShowEnergy(false);
        header->ShowArenaTickets(true);
    }
}

void UIArenaMenuPanel::OnDisabled() {
    _connections.Clear();
    // The panel can be disabled before Construct has run, when there is no navigation to ask for a
    // header.
    if (_uiMenuSceneNavigation == nullptr)
        return;
    // The home panel switches the energy back on when it shows.
    if (UIMenuHeader* header = _uiMenuSceneNavigation->MenuHeader())
        header->ShowArenaTickets(false);
}

void UIArenaMenuPanel::UpdateRank() {
    _rankText.SetText(std::to_string(_arenaSystem->Rating()));
    // Without a current tier, the name and icon keep what they last showed.
    if (const ArenaTierView* tier = _arenaSystem->CurrentTier()) {
        _tierNameText.SetText(tier->name);
        _tierIcon.SetSprite(tier->icon);
    }
}

// With 3 tickets of 5 the texts read "Entries Left: 3/5" and "3/5" and the timer shows; at 5 of 5,
// or above the maximum, the timer hides.
void UIArenaMenuPanel::UpdateTickets() {
    const int amount = _arenaTicketSystem->TicketAmount();
    const int max = _arenaTicketSystem->MaxTickets();
    _ticketCountText.SetText(fmt::format("Entries Left: {0}/{1}", amount, max));
    _fightTicketsText.SetText(fmt::format("{0}/{1}", amount, max));
    _fightTicketsText.SetColor(_arenaTicketSystem->HasTickets() ? _fightTicketsDefaultColor
                                                                : _noTicketsColor);
    _ticketTimerContainer.SetActive(amount < max);
}

void UIArenaMenuPanel::UpdateTimer() {
    const TimeSpan time = _arenaTicketSystem->TimeToRecover();
    // Only two units fit: 1 hour 5 minutes gives "01:05", and so does 1 minute 5 seconds once the
    // hours are 0.
    _ticketTimerText.SetText(time.Hours() > 0 ? fmt::format("{0:02}:{1:02}", time.Hours(), time.Minutes())
                                              : fmt::format("{0:02}:{1:02}", time.Minutes(), time.Seconds()));
}

void UIArenaMenuPanel::OnFightClicked() {
    // Tickets are asked for at the tap, not taken from the text on show; nothing is deducted here.
    if (_arenaTicketSystem->HasTickets())
        _gameStateMachine->EnterArena();
    else
        _uiMenuSceneNavigation->OpenPurchaseArenaTicketPopup();
}

void UIArenaMenuPanel::OnBuyTicketsClicked() {
    _uiMenuSceneNavigation->OpenPurchaseArenaTicketPopup();
}

}  // namespace quorvane
