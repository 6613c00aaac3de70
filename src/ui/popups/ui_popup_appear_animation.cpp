/*
 * Restarts the fade and the growth each time the node is enabled, and plays the sound if there is
 * one. Without a tween runner the dimmer and the frame are left as they are.
 */
#include "ui/popups/ui_popup_appear_animation.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"

namespace quorvane {

void UIPopupAppearAnimation::OnEnabled() {
    Scene& scene = GetScene();
    auto* tweens = scene.Service<TweenRunner>();
    if (tweens != nullptr) {
        // A popup shown again within its entrance would otherwise have two tweens writing the same
        // values.
        tweens->KillTweensOf(_background);
        tweens->KillTweensOf(_frame);
        _background.SetAlpha(0);
        Image& background = _background;
        // A dimmer built at 0.7 ends at 0.98 * 0.7 = 0.686.
        tweens
            ->Value(0.0f, kBackgroundAlpha * _backgroundAlpha, kBackgroundSeconds,
                    [&background](const float& alpha) { background.SetAlpha(alpha); })
            .SetTarget(_background)
            .SetEase(Ease::OutQuad)
            .SetUnscaled();
        _frame.SetLocalScale(kFrameFromScale);
        tweens->Scale(_frame, 1.0f, kFrameSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
    if (!_appearSound.empty())
        if (Sound* sound = scene.Service<Sound>())
            sound->PlayEffect(_appearSound);
}

}  // namespace quorvane
