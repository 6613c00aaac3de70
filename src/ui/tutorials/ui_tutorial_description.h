#pragma once
// A tutorial's explanation with a button that closes it: shown with what to do once the button is
// pressed, it hides itself at the press and lets go of the button.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class UIButtonClick;

class UITutorialDescription : public Component {
  public:
    explicit UITutorialDescription(UIButtonClick& buttonClick) : _buttonClick(buttonClick) {}

    void Show(std::function<void()> onButtonClicked);

  private:
    void OnButtonClicked();

    UIButtonClick& _buttonClick;
    std::function<void()> _onButtonClicked;
    Connection _clicked;
};

}  // namespace quorvane
