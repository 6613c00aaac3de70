#pragma once
// A button that opens the application's one settings popup, reached through the project holder, while
// the button is shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class UIButtonClick;
class UIProjectHolder;

class UISettingsButton : public Component {
  public:
    UISettingsButton(UIButtonClick& button, const UIProjectHolder& holder)
        : _button(button), _holder(holder) {}

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    UIButtonClick& _button;
    const UIProjectHolder& _holder;
    Connection _clicked;
};

}  // namespace quorvane
