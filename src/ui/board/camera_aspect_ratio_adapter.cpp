/*
 * Blends both of the controller's camera views toward a larger, shifted one by a factor from 0 to
 * 1 that grows as the screen gets thinner. Start builds on the views the controller holds at that
 * moment, so they have to be set before it runs, and a second run would adapt them again.
 */
#include "ui/board/camera_aspect_ratio_adapter.h"

#include "engine/gfx/camera.h"
#include "ui/board/camera_state_controller.h"

#include <algorithm>

namespace quorvane {
namespace {

// At t 0.5 a multiplier of 1.5 enlarges the size by 1.25 and half the z offset is added; at t 0
// the view is unchanged.
CameraStateSettings Adapted(const CameraStateSettings& settings, float zOffset, float sizeMultiplier,
                            float t) {
    glm::vec3 position = settings.Position();
    position.z += zOffset * t;
    return CameraStateSettings(position, settings.OrthographicSize() * (1.0f + (sizeMultiplier - 1.0f) * t));
}

}  // namespace

float CameraAspectRatioAdapter::Thinness(glm::ivec2 reference, glm::ivec2 thin, float screenAspect) {
    const float r = static_cast<float>(reference.x) / static_cast<float>(reference.y);
    const float t0 = static_cast<float>(thin.x) / static_cast<float>(thin.y);
    // Equal aspects leave no range to blend over, and the division below would be by zero.
    if (r == t0)
        return 0.0f;
    // With 1080x1920 and 1440x2960 the range runs from 0.5625 down to about 0.4865, so an aspect
    // of 0.5245 gives about 0.5.
    return std::clamp((screenAspect - r) / (t0 - r), 0.0f, 1.0f);
}

void CameraAspectRatioAdapter::Start() {
    const float aspect = _screenAspect > 0 ? _screenAspect : _controller.ViewCamera().Aspect();
    const float t = Thinness(_settings.referenceResolution, _settings.thinScreenResolution, aspect);
    _controller.SetBuildingStateSettings(Adapted(_controller.BuildingStateSettings(),
                                                 _settings.buildingStateThinScreenZOffset,
                                                 _settings.thinScreenSizeMultiplier, t));
    _controller.SetFightStateSettings(Adapted(_controller.FightStateSettings(),
                                              _settings.fightStateThinScreenZOffset,
                                              _settings.thinScreenSizeMultiplier, t));
    // The very first frame already shows the adapted building view.
    _controller.ApplyStateImmediate(CameraStateType::BUILDING);
}

}  // namespace quorvane
