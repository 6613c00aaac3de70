/*
 * Leads through the home page's floating button to the Fight button of the endless popup. While
 * Fight is marked, the popup's other buttons are hidden and their earlier states are kept in
 * _wasShown. OnDisabled puts them back, so the restoring depends on this node being switched off
 * at the end, which the last step and a skip both do.
 */
#include "ui/tutorials/ui_endless_mode_menu_tutorial.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/endless/ui_endless_mode_popup.h"
#include "ui/endless/ui_endless_ticket_view.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIEndlessModeMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    _parts.backgroundImage.GetNode().SetActive(true);
    // A popup that is already open needs no way through the home page, so the Fight step runs at
    // once.
    if (_parts.uiEndlessModePopup.IsOpen()) {
        FightButtonStep();
        return;
    }
    StepOnPage(&_parts.homePage, &_parts.homeNavigationButtonContainer, [this] { FloatingButtonStep(); });
}

void UIEndlessModeMenuTutorial::OnEnabled() {
    _connections += _parts.homeNavigationButtonClick.OnClick().Connect([this] { FloatingButtonStep(); });
    _connections += _parts.floatingButtonClick.OnClick().Connect([this] { SaveTutorialAsCompleted(); });
    _connections += _parts.uiEndlessModePopup.OnPopupEnabled.Connect([this] { FightButtonStep(); });
    _connections +=
        _parts.uiEndlessModePopup.PlayButton().OnClick().Connect([this] { CompleteTutorialStep(); });
}

void UIEndlessModeMenuTutorial::OnDisabled() {
    _connections.Clear();
    // A tutorial that never reached Fight has stored no states. Restoring anyway would apply the
    // defaults, all true, and show a button the popup itself had hidden.
    if (_popupButtonsHidden)
        SetPopupButtonsShown(true);
}

void UIEndlessModeMenuTutorial::FloatingButtonStep() {
    ResetSkipButton();
    ShowElement(_parts.floatingButtonContainer, 0);
}

void UIEndlessModeMenuTutorial::FightButtonStep() {
    _parts.backgroundImage.GetNode().SetActive(false);
    SetPopupButtonsShown(false);
    ResetSkipButton();
    ShowElement(_parts.fightButtonContainer, 0);
}

void UIEndlessModeMenuTutorial::CompleteTutorialStep() {
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

void UIEndlessModeMenuTutorial::SetPopupButtonsShown(bool shown) {
    UIEndlessModePopup& popup = _parts.uiEndlessModePopup;
    Node* buttons[] = {&popup.CloseButton().GetNode(), &popup.OpenLeaderboardButton().GetNode(),
                       &popup.ExtraTicketButton().GetNode()};
    // Each comes back as the popup had it: the extra ticket button only shows without tickets.
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // States are read only on the first hiding. FightButtonStep can run again while the
        // buttons are hidden, and reading them then would store false for all three, so none would
        // come back.
        if (!shown && !_popupButtonsHidden)
            _wasShown[i] = buttons[i]->IsActiveSelf();
        // Hiding gives false for each button. Showing gives the stored state: true, true, false
        // brings back close and leaderboard and leaves the extra ticket button hidden.
        buttons[i]->SetActive(shown && _wasShown[i]);
    }
    popup.TicketView().SetPurchaseAvailable(shown);
    _popupButtonsHidden = !shown;
}

}  // namespace quorvane
