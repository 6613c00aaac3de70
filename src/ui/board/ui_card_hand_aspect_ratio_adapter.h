#pragma once
// Shrinks the hand's cards on screens thinner than the reference, once, on the hand's first frame: a 9:16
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

    // The screen's width over its height; 0 reads it from the scene's pointer routing on the first frame.
    UICardHandAspectRatioAdapter(UICardHandHolder& holder, float screenAspect, Settings settings)
        : _holder(holder), _screenAspect(screenAspect), _settings(settings) {}
    explicit UICardHandAspectRatioAdapter(UICardHandHolder& holder, float screenAspect = 0)
        : UICardHandAspectRatioAdapter(holder, screenAspect, Settings{}) {}

    void Start() override;

  private:
    UICardHandHolder& _holder;
    float _screenAspect;
    Settings _settings;
};

}  // namespace quorvane
