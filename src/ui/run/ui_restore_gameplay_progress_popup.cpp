/*
 * Holds the two answers from Open until a button is pressed, and passes at most one of them on
 * through Answer.
 */
#include "ui/run/ui_restore_gameplay_progress_popup.h"

#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIRestoreGameplayProgressPopup::Open(std::function<void()> onContinue, std::function<void()> onQuit) {
    _onContinue = std::move(onContinue);
    _onQuit = std::move(onQuit);
    GetNode().SetActive(true);
}

void UIRestoreGameplayProgressPopup::OnEnabled() {
    _connections.Clear();
    _connections += _continueButton.OnClick().Connect([this] { Answer(_onContinue); });
    _connections += _quitButton.OnClick().Connect([this] { Answer(_onQuit); });
}

void UIRestoreGameplayProgressPopup::Answer(std::function<void()>& answer) {
    // The argument is one of the two stored callbacks, so it is moved out before both are cleared.
    auto call = std::move(answer);
    _onContinue = nullptr;
    _onQuit = nullptr;
    GetNode().SetActive(false);
    if (call)
        call();
}

}  // namespace quorvane
