#include "ui/board/ui_card_hand_aspect_ratio_adapter.h"

#include "ui/board/camera_aspect_ratio_adapter.h"
#include "ui/board/ui_card_hand_holder.h"

namespace quorvane {

void UICardHandAspectRatioAdapter::OnCreated() {
    const float t = CameraAspectRatioAdapter::Thinness(_settings.referenceResolution,
                                                       _settings.thinScreenResolution, _screenAspect);
    const float multiplier = _settings.regularScreenSizeMultiplier +
                             t * (_settings.thinScreenSizeMultiplier - _settings.regularScreenSizeMultiplier);
    _holder.OverrideSettings(multiplier, multiplier);
}

}  // namespace quorvane
