#pragma once
// Asks whether to go on with the run that was interrupted, or to give it up. Either button calls its
// answer and closes the popup.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class UIButtonClick;

class UIRestoreGameplayProgressPopup : public Component {
  public:
    UIRestoreGameplayProgressPopup(UIButtonClick& continueButton, UIButtonClick& quitButton)
        : _continueButton(continueButton), _quitButton(quitButton) {}

    void Open(std::function<void()> onContinue, std::function<void()> onQuit);

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Answer(std::function<void()>& answer);

    UIButtonClick& _continueButton;
    UIButtonClick& _quitButton;
    std::function<void()> _onContinue;
    std::function<void()> _onQuit;
    Connections _connections;
};

}  // namespace quorvane
