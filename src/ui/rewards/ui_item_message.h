#pragma once
// The tooltip of an item: its title and description in a box placed at what was tapped, moved sideways
// as far as it takes to keep the box on screen. Any press of the primary pointer hides it.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class RectTransform;
class Text;
struct PointerData;

// How far a box centred at x, half as wide as halfWidth, moves to stay within ±halfScreen.
float KeepOnScreenShift(float x, float halfWidth, float halfScreen);

class UIItemMessage : public Component {
  public:
    // The box is this component's rectangle.
    UIItemMessage(Text& title, Text& description) : _title(title), _description(description) {}

    void ShowMessage(const std::string& title, const std::string& description, const RectTransform& target);

    void OnEnabled() override;
    void OnDisabled() override {
        _pressed.Disconnect();
        _targetScenePressed.Disconnect();
    }

  private:
    void HideOnPress(const PointerData& data);

    Text& _title;
    Text& _description;
    Connection _pressed;
    // The box may stand over another scene than the one that holds it, as the project's overlays do.
    Connection _targetScenePressed;
};

}  // namespace quorvane
