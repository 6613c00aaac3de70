/*
 * Turns one button press into one run of the stored callback, then hides the node.
 */
#include "ui/tutorials/ui_tutorial_description.h"

#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UITutorialDescription::Show(std::function<void()> onButtonClicked) {
    GetNode().SetActive(true);
    _onButtonClicked = std::move(onButtonClicked);
    _clicked = _buttonClick.OnClick().Connect([this] { OnButtonClicked(); });
}

void UITutorialDescription::OnButtonClicked() {
    _clicked.Disconnect();
    // Moved out before the call, so the member is already empty while the callback runs.
    if (std::function<void()> clicked = std::exchange(_onButtonClicked, {}))
        clicked();
    GetNode().SetActive(false);
}

}  // namespace quorvane
