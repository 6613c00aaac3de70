#pragma once
// Small companions that sit on or beside a UIButtonClick: an on/off switch, a button that pops in after a
// delay, and a two-state look. Each listens only while it is shown.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Text;
class Theme;
class UIButtonClick;

// A click flips it, shows the child of its new state and hides the other, then tells its listeners. Given a
// face, it also paints that face with the picture of its state, so that OFF never looks like ON.
struct SwitchFaceLook {
    Image* face = nullptr;
    std::string onSprite, offSprite;
};

class UIButtonClickSwitch : public Component {
  public:
    UIButtonClickSwitch(UIButtonClick& buttonClick, Node& turnOnChild, Node& turnOffChild,
                        SwitchFaceLook look = {})
        : _buttonClick(buttonClick),
          _turnOnChild(turnOnChild),
          _turnOffChild(turnOffChild),
          _look(std::move(look)) {}

    Event<bool> OnSwitchStateChanged;

    bool IsOn() const { return _isOn; }
    // Sets the state and the children quietly, as when a view shows a saved setting.
    void SetState(bool isOn);

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    UIButtonClick& _buttonClick;
    Node& _turnOnChild;
    Node& _turnOffChild;
    SwitchFaceLook _look;
    bool _isOn = false;
    Connection _clicked;
};

namespace kit {
// A settings switch: a green "ON" face that turns grey with "OFF", its centre at `position` below the top of
// its parent.
UIButtonClickSwitch& AddOnOffSwitch(Node& parent, const std::string& name, const Theme& theme, glm::vec2 size,
                                    glm::vec2 position);
}  // namespace kit

// Each time it is shown the button grows in from nothing after a delay, and refuses the pointer until it
// has; with no delay or no duration it is there at once.
class UIButtonDelayAppear : public Component {
  public:
    UIButtonDelayAppear(UIButtonClick& buttonClick, float delayDuration, float delayedAppearDuration,
                        RectTransform* animationTarget = nullptr)
        : _buttonClick(buttonClick),
          _animationTarget(animationTarget),
          _delayDuration(delayDuration),
          _delayedAppearDuration(delayedAppearDuration) {}

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    Node& Target();

    UIButtonClick& _buttonClick;
    RectTransform* _animationTarget;
    float _delayDuration;
    float _delayedAppearDuration;
    TweenHandle _tweener;
    Node* _target = nullptr;
};

// An active and an inactive look: text colour, icon, background, and objects shown only when active.
// Parts left empty are not touched.
class UIButtonStateView : public Component {
  public:
    struct Look {
        Text* text = nullptr;
        Image* icon = nullptr;
        Image* background = nullptr;
        Color activeTextColor = Color::White();
        Color inactiveTextColor{0.5f, 0.5f, 0.5f, 1};
        std::string activeIconSprite, inactiveIconSprite;
        std::string activeBackgroundSprite, inactiveBackgroundSprite;
        std::vector<Node*> activeStateObjects;
    };

    explicit UIButtonStateView(Look look) : _look(std::move(look)) {}
    void SetActiveState(bool isActive);

  private:
    Look _look;
};

}  // namespace quorvane
