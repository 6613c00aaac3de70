/*
 * Draws a moving line by stretching, placing and turning one image between a head and a tail
 * point, with one linear tween driving both ends and the thickness.
 */
#include "ui/shop/ui_line_streak.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

// The tween stays linear because each end applies its own ease to p. With the head at 0.8 of the
// way, the raw tail at 0.2 and a lengthScale of 0.5, the drawn tail sits at 0.5.
Tween& UILineStreak::Play(glm::vec2 start, glm::vec2 end, float thickness, float duration, float lengthScale,
                          Ease headEase, Ease tailEase) {
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    const glm::vec2 direction = end - start;
    const float keep = std::clamp(lengthScale, 0.0f, 1.0f);
    // Collapses the image to zero size at once, so no earlier pose shows before the tween's first
    // step.
    SetProgress(start, start, direction, thickness, 0);
    return tweens
        .Value<float>(
            0.0f, 1.0f, duration,
            [this, start, direction, thickness, keep, headEase, tailEase](const float& p) {
                // The clamp stops an overshooting ease from passing either end point.
                const glm::vec2 head = start + direction * std::clamp(EaseValue(headEase, p), 0.0f, 1.0f);
                const glm::vec2 rawTail = start + direction * std::clamp(EaseValue(tailEase, p), 0.0f, 1.0f);
                SetProgress(head, head + (rawTail - head) * keep, direction, thickness, p);
            })
        .SetEase(Ease::Linear)
        .SetTarget(*this);
}

void UILineStreak::SetSprite(const std::string& sprite, float pixelsPerUnit) {
    _image.SetSprite(sprite);
    _image.SetType(ImageType::Sliced);  // drawn whole when the picture has no insets
    _image.SetPixelsPerUnitMultiplier(pixelsPerUnit);
}

void UILineStreak::SetProgress(glm::vec2 head, glm::vec2 tail, glm::vec2 direction, float thickness,
                               float progress) {
    // With a ramp of 2 full thickness is reached at progress 1/6 and held until 5/6.
    const float height =
        std::clamp(THICKNESS_RAMP * std::sin(std::numbers::pi_v<float> * progress), 0.0f, 1.0f) * thickness;
    const float length = std::max(glm::length(head - tail), height);
    // The angle comes from the whole path, since head and tail can coincide.
    const float angle = glm::length(direction) > 0 ? std::atan2(direction.y, direction.x) : 0.0f;
    _rect.SetAnchoredPosition((head + tail) * 0.5f);
    _rect.SetSizeDelta({length, height});
    _rect.SetRotation(angle * 180.0f / std::numbers::pi_v<float>);
}

}  // namespace quorvane
