#pragma once
// Adapts both camera views once, before the camera's first frame, for screens thinner than the reference: the
// thinner the screen, up to the thin end of the range, the more of the world each view shows and the
// further each may move along z. The authored views stay as they are; the controller keeps the copies.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace quorvane {

class CameraStateController;

class CameraAspectRatioAdapter : public Component {
  public:
    struct Settings {
        glm::ivec2 referenceResolution{1080, 1920};
        glm::ivec2 thinScreenResolution{1440, 2960};
        float thinScreenSizeMultiplier = 1.5f;
        float buildingStateThinScreenZOffset = 0.0f;
        float fightStateThinScreenZOffset = 0.0f;
    };

    // The screen's width over its height; 0 reads it from the camera, which knows it by its first frame.
    CameraAspectRatioAdapter(CameraStateController& controller, float screenAspect, Settings settings)
        : _controller(controller), _screenAspect(screenAspect), _settings(settings) {}
    explicit CameraAspectRatioAdapter(CameraStateController& controller, float screenAspect = 0)
        : CameraAspectRatioAdapter(controller, screenAspect, Settings{}) {}

    // Before the first frame is drawn.
    void Start() override;

    // 0 at the reference aspect or wider, 1 at the thin end or thinner.
    static float Thinness(glm::ivec2 reference, glm::ivec2 thin, float screenAspect);

  private:
    CameraStateController& _controller;
    float _screenAspect;
    Settings _settings;
};

}  // namespace quorvane
