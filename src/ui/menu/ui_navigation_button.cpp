/*
 * Drives one tab of the menu's bar: its sizes, its lock and which of its page containers is on
 * screen. A click runs Focus, which has the controller close the previous page before this one
 * shows, while SetUnlocked returns the tab to its unfocused state. Both record the result in
 * _isFocused, which OnVariantChanged reads later. Initialize has to run first, as it stores the
 * controller and connects the click.
 */
#include "ui/menu/ui_navigation_button.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/ui_navigation_controller.h"

namespace quorvane {

void UINavigationButton::Initialize(UINavigationController& navigationController) {
    _navigationController = &navigationController;
    _clicked = _parts.buttonClick.OnClick().Connect([this] { Focus(); });
    if (_cardPackVariantProvider != nullptr)
        _variantChanged =
            _cardPackVariantProvider->OnVariantChanged().Connect([this] { OnVariantChanged(); });
}

void UINavigationButton::Unsubscribe() {
    _clicked.Disconnect();
    _variantChanged.Disconnect();
}

Node& UINavigationButton::ActivePageContainer() const {
    const bool cohortB = _cardPackVariantProvider != nullptr && _cardPackVariantProvider->IsCohortB();
    return _parts.cohortBPageContainer != nullptr && cohortB ? *_parts.cohortBPageContainer
                                                             : _parts.pageContainer;
}

void UINavigationButton::Focus() {
    _parts.buttonContainer.SetSizeDelta(_look.focusButtonSize);
    _parts.iconContainer.SetSizeDelta(_look.focusIconSize).SetAnchoredPosition(_look.focusIconPosition);
    // The old page closes before this button marks itself focused. If that page is this button's
    // own, the steps below still leave it shown.
    if (_navigationController != nullptr)
        _navigationController->ClosePreviousPage(*this);
    _isFocused = true;
    SetPagesActive(true);
    // A focused tab takes no further clicks; SetUnlocked(true) brings the button back.
    _parts.buttonClick.GetNode().SetActive(false);
    _parts.buttonFocus.SetActive(true);
    _parts.buttonLock.SetActive(false);
}

// Whatever the status, the tab ends up unfocused with its page hidden; status only chooses between
// the lock and the icon with its button.
void UINavigationButton::SetUnlocked(bool status) {
    DrawUnfocused();
    _isFocused = false;
    SetPagesActive(false);
    _parts.iconContainer.GetNode().SetActive(status);
    _parts.buttonClick.GetNode().SetActive(status);
    _parts.buttonFocus.SetActive(false);
    _parts.buttonLock.SetActive(!status);
}

void UINavigationButton::SetPagesActive(bool isActive) {
    Node& active = ActivePageContainer();
    // The container not in use is switched off whatever isActive says, so a change of variant
    // cannot leave both pages showing.
    if (_parts.cohortBPageContainer != nullptr && _parts.cohortBPageContainer != &active)
        _parts.cohortBPageContainer->SetActive(false);
    if (&_parts.pageContainer != &active)
        _parts.pageContainer.SetActive(false);
    active.SetActive(isActive);
}

void UINavigationButton::DrawUnfocused() {
    _parts.buttonContainer.SetSizeDelta(_look.defaultButtonSize);
    _parts.iconContainer.SetSizeDelta(_look.defaultIconSize).SetAnchoredPosition(_look.defaultIconPosition);
}

void UINavigationButton::OnVariantChanged() {
    // With a single container the variant cannot pick another page, so there is nothing to switch.
    if (_parts.cohortBPageContainer != nullptr)
        SetPagesActive(_isFocused);
}

}  // namespace quorvane
