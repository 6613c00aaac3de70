/*
 * Start turns the screen's aspect ratio into one size multiplier and hands it to the holder, which
 * rescales its card layout.
 */
#include "ui/board/ui_card_hand_aspect_ratio_adapter.h"

#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "ui/board/camera_aspect_ratio_adapter.h"
#include "ui/board/ui_card_hand_holder.h"

namespace quorvane {

void UICardHandAspectRatioAdapter::Start() {
    float aspect = _screenAspect;
    if (aspect <= 0)
        if (const auto* events = GetScene().Service<EventSystem>(); events && events->WindowSize().y > 0)
            aspect = events->WindowSize().x / events->WindowSize().y;
    const float t = CameraAspectRatioAdapter::Thinness(_settings.referenceResolution,
                                                       _settings.thinScreenResolution, aspect);
    // A straight blend: with the default multipliers, t = 0 gives 1.0, t = 0.5 gives 0.9 and t = 1
    // gives 0.8.
    const float multiplier = _settings.regularScreenSizeMultiplier +
                             t * (_settings.thinScreenSizeMultiplier - _settings.regularScreenSizeMultiplier);
    _holder.OverrideSettings(multiplier, multiplier);
}

}  // namespace quorvane
