#pragma once
// The menu's button that explains the active card: a tap queues its information popup behind whatever
// the menu is already showing.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class UIButtonClick;
class UIMenuSceneNavigation;

class UIActiveCardInfoButton : public Component {
  public:
    UIActiveCardInfoButton(UIButtonClick& buttonClick, UIMenuSceneNavigation& navigation)
        : _buttonClick(buttonClick), _uiMenuSceneNavigation(navigation) {}

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    UIButtonClick& _buttonClick;
    UIMenuSceneNavigation& _uiMenuSceneNavigation;
    Connection _clicked;
};

}  // namespace quorvane
