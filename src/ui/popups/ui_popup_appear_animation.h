#pragma once
// The shared entrance of a popup: each time it is shown the dimmer fades in and the frame grows in with a
// small overshoot, in unscaled time, with an optional sound. The dimmer's own alpha, as built, is what
// full opacity means for it, so a see-through dimmer stays see-through.

#include "engine/scene/component.h"
#include "engine/widgets/image.h"

#include <string>

namespace quorvane {

class Node;

class UIPopupAppearAnimation : public Component {
  public:
    static constexpr float kBackgroundAlpha = 0.98f;
    static constexpr float kBackgroundSeconds = 0.15f;
    static constexpr float kFrameFromScale = 0.6f;
    static constexpr float kFrameSeconds = 0.25f;

    UIPopupAppearAnimation(Image& background, Node& frame, std::string appearSound = {})
        : _background(background),
          _backgroundAlpha(background.Alpha()),
          _frame(frame),
          _appearSound(std::move(appearSound)) {}

    void OnEnabled() override;

  private:
    Image& _background;
    float _backgroundAlpha;
    Node& _frame;
    std::string _appearSound;
};

}  // namespace quorvane
