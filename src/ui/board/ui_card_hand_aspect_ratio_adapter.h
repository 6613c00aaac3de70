#pragma once
// Shrinks the hand's cards on screens thinner than the reference, once, when the hand is made: a 9:16
// screen keeps the authored size, one as thin as 1440 × 2960 or thinner uses the thin multiplier. The
// hand's width, spacing and curve stay.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace quorvane {

class UICardHandHolder;

class UICardHandAspectRatioAdapter : public Component {
  public:
    struct Settings {
        glm::ivec2 referenceResolution{1080, 1920};
        glm::ivec2 thinScreenResolution{1440, 2960};
        float regularScreenSizeMultiplier = 1.0f;
        float thinScreenSizeMultiplier = 0.8f;
    };

    UICardHandAspectRatioAdapter(UICardHandHolder& holder, float screenAspect, Settings settings)
        : _holder(holder), _screenAspect(screenAspect), _settings(settings) {}
    UICardHandAspectRatioAdapter(UICardHandHolder& holder, float screenAspect)
        : UICardHandAspectRatioAdapter(holder, screenAspect, Settings{}) {}

    void OnCreated() override;

  private:
    UICardHandHolder& _holder;
    float _screenAspect;
    Settings _settings;
};

}  // namespace quorvane
