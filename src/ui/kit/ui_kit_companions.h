#pragma once
// Small behaviours the kit's views share: a panel that closes when a press lands outside it, and the
// sound and text colour that follow a toggle. Each listens only while it is shown.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class Text;
class Toggle;

// Hides its node when the primary pointer goes down outside the node's own rectangle.
class UICloseOnOutsideClick : public Component {
  public:
    void OnEnabled() override;
    void OnDisabled() override { _pressed.Disconnect(); }

  private:
    Connection _pressed;
};

class UIToggleSound : public Component {
  public:
    UIToggleSound(Toggle& toggle, std::string toggleSound)
        : _toggle(toggle), _toggleSound(std::move(toggleSound)) {}
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    Toggle& _toggle;
    std::string _toggleSound;
    Connection _changed;
};

class UIToggleTextColor : public Component {
  public:
    UIToggleTextColor(Toggle& toggle, Text& text, Color onColor = Color::White(),
                      Color offColor = {0.5f, 0.5f, 0.5f, 1})
        : _toggle(toggle), _text(text), _onColor(onColor), _offColor(offColor) {}
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Apply(bool isOn);

    Toggle& _toggle;
    Text& _text;
    Color _onColor, _offColor;
    Connection _changed;
};

}  // namespace quorvane
