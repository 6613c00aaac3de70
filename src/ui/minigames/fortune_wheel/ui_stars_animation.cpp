/*
 * Runs one endless scale tween per star while the component is enabled, and keeps the handles so
 * that disabling can end them all.
 */
#include "ui/minigames/fortune_wheel/ui_stars_animation.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

void UIStarsAnimation::OnEnabled() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        Node& star = *_stars[i];
        // The last loop may have been killed midway, so the size is set afresh. Half-pulses then
        // last 0.45 to 0.73 seconds, a pattern that repeats after five stars.
        star.SetLocalScale(0.6f);
        // Out of step with each other, so the ring sparkles rather than beats.
        _loops.push_back(tweens->Scale(star, 1.15f, 0.45f + 0.07f * static_cast<float>(i % 5))
                             .SetEase(Ease::InOutSine)
                             .SetLoops(-1, LoopType::Yoyo)
                             .SetUnscaled()
                             .SetTarget(star));
    }
}

void UIStarsAnimation::OnDisabled() {
    for (TweenHandle& loop : _loops)
        loop.Kill();
    _loops.clear();
}

}  // namespace quorvane
