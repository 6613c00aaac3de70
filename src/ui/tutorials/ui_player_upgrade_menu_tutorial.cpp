/*
 * Leads to the next upgrade on the player's track, then to its message, and ends on the purchase
 * press. Scrolling is locked while the mark is on the track element, and closing by an outside
 * press is off while it is on the message. Both settings belong to widgets that outlast the
 * tutorial, so OnDisabled restores them however it ends. _isPurchasePressed carries the purchase
 * from ClearAndCompleteStep to OnDisabled.
 */
#include "ui/tutorials/ui_player_upgrade_menu_tutorial.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "meta/player/player_upgrades_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_kit_companions.h"
#include "ui/player/ui_player_upgrade_element.h"
#include "ui/player/ui_player_upgrade_message.h"
#include "ui/player/ui_player_upgrades_panel.h"
#include "ui/tutorials/menu_tutorial_top_up.h"

#include <utility>

namespace quorvane {

void UIPlayerUpgradeMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    // Done before NavigationStep, which goes straight to the upgrade if the panel is already open.
    ValidateRequiredResources();
    GetNode().SetActive(true);
    NavigationStep();
}

void UIPlayerUpgradeMenuTutorial::OnEnabled() {
    _connections += _parts.homeNavigationButtonClick.OnClick().Connect([this] { NavigationStep(); });
    _connections += _parts.uiPlayerUpgradesPanel.OnPopupEnabled.Connect([this] { UpgradeElementStep(); });
    _connections +=
        _parts.uiPlayerUpgradesPanel.OnUpgradeElementsCreated.Connect([this] { UpgradeElementStep(); });
    _connections += _parts.purchaseButtonClick.OnClick().Connect([this] { ClearAndCompleteStep(); });
}

// Reading the purchase flag also clears it, so the next run starts as not purchased.
void UIPlayerUpgradeMenuTutorial::OnDisabled() {
    _connections.Clear();
    _elementClicked.Disconnect();
    SetScrollEnabled(true);
    _parts.closeOnOutsideClick.SetEnabled(true);
    // Ended by the purchase, the message is left to buy and close as it does; skipped, it goes.
    if (!std::exchange(_isPurchasePressed, false))
        _parts.upgradeMessage.Hide();
}

void UIPlayerUpgradeMenuTutorial::ValidateRequiredResources() {
    // A fully upgraded track has no next step whose price could be topped up.
    if (_systems.playerUpgradesSystem.IsMaxUpgraded())
        return;
    TopUpPrice(_systems.inventorySystem, _systems.playerUpgradesSystem.AvailableUpgradeData().Price());
}

void UIPlayerUpgradeMenuTutorial::NavigationStep() {
    if (_parts.uiPlayerUpgradesPanel.IsOpen()) {
        UpgradeElementStep();
        return;
    }
    ResetSkipButton();
    if (_parts.homePage.IsActiveInHierarchy())
        ShowElement(_parts.upgradesButtonContainer, 180);
    else
        ShowElement(_parts.homeNavigationButtonContainer, 180);
}

void UIPlayerUpgradeMenuTutorial::UpgradeElementStep() {
    // The elements can be created while the panel is closed; there is nothing to point at until it
    // opens.
    if (!_parts.uiPlayerUpgradesPanel.IsOpen())
        return;
    // The step to buy next: the track's first while nothing has been bought.
    const int index = _systems.playerUpgradesSystem.AvailableUpgradeIndex();
    UIPlayerUpgradeElement* element = nullptr;
    // Matches by the element's own Index(), not by its place in the list, and skips empty entries.
    for (UIPlayerUpgradeElement* candidate : _parts.uiPlayerUpgradesPanel.Elements())
        if (candidate != nullptr && candidate->Index() == index)
            element = candidate;
    UIButtonClick* button =
        element != nullptr ? element->GetNode().GetComponentInChildren<UIButtonClick>() : nullptr;
    RectTransform* rect = button != nullptr ? button->GetNode().GetComponent<RectTransform>() : nullptr;
    // A missing element, button or rect ends the tutorial the same way as a finished track.
    if (_systems.playerUpgradesSystem.IsMaxUpgraded() || rect == nullptr) {
        // The track is bought out: nothing to point at, and the queue must not wait.
        AbortTutorial();
        return;
    }
    // Locked only once a target is found, so the abort above leaves scrolling as it was.
    SetScrollEnabled(false);
    // Two panel signals lead here, so the step may repeat; dropping the old connection keeps one
    // handler on the press.
    _elementClicked.Disconnect();
    _elementClicked = button->OnClick().Connect([this] { PurchaseUpgradeStep(); });
    ResetSkipButton();
    ShowElement(*rect, 0);
}

void UIPlayerUpgradeMenuTutorial::PurchaseUpgradeStep() {
    SetScrollEnabled(true);
    _elementClicked.Disconnect();
    // Stays off until OnDisabled, so a press beside the message does not close it under the mark.
    _parts.closeOnOutsideClick.SetEnabled(false);
    ResetSkipButton();
    // On the message, whose buy button shows once the step's level is reached.
    if (RectTransform* bubble = _parts.upgradeMessage.GetNode().GetComponent<RectTransform>())
        ShowElement(*bubble, 0);
}

void UIPlayerUpgradeMenuTutorial::ClearAndCompleteStep() {
    // Set before the node is switched off: OnDisabled reads it, and would otherwise hide the
    // message in the middle of the purchase.
    _isPurchasePressed = true;
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

void UIPlayerUpgradeMenuTutorial::SetScrollEnabled(bool enabled) {
    // Acts only on a change. With _isScrollDisabled false, a call with true compares true to true
    // and returns, so OnDisabled does not halt a scroll the tutorial never locked.
    if (enabled == !_isScrollDisabled)
        return;
    _isScrollDisabled = !enabled;
    // Ends a glide in progress, so the element does not drift from under the mark.
    _parts.scrollRect.StopMovement();
    _parts.scrollRect.SetEnabled(enabled);
}

}  // namespace quorvane
