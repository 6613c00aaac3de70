/*
 * Keeps at most one fade for the gradient, and each camera transition kills it before choosing to
 * show, hide or fade.
 */
#include "ui/run/header_gradient_fade.h"

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace quorvane {

// The colour is read once, here, so the gradient must already have its full look.
HeaderGradientFade::HeaderGradientFade(Image& gradient, Clock clock)
    : _gradient(gradient), _initialColor(gradient.GetColor()), _clock(clock) {}

void HeaderGradientFade::OnCameraStateTransition(TweenRunner* tweens, CameraStateType state, float duration) {
    // Comes first, or a fade still running could hide the shade after BUILDING has shown it again.
    _tween.Kill();
    Image& gradient = _gradient;
    // A gradient drawn in bands fades through its canvas group.
    CanvasGroup* bands = gradient.GetNode().GetComponent<CanvasGroup>();
    if (state == CameraStateType::BUILDING) {
        gradient.SetColor(_initialColor);
        if (bands != nullptr)
            bands->SetAlpha(1);
        gradient.GetNode().SetActive(true);
        return;
    }
    if (duration <= 0 || tweens == nullptr) {
        gradient.GetNode().SetActive(false);
        return;
    }
    // Fades from the present alpha: from 0.8, a share of 0.5 gives 0.4. The bands' group takes the
    // share itself.
    const float from = gradient.Alpha();
    _tween = tweens
                 ->Value(1.0f, 0.0f, duration,
                         [&gradient, bands, from](const float& share) {
                             gradient.SetAlpha(from * share);
                             if (bands != nullptr)
                                 bands->SetAlpha(share);
                         })
                 .SetTarget(gradient)
                 .SetUnscaled(_clock == Clock::Real)
                 .OnComplete([&gradient] { gradient.GetNode().SetActive(false); });
}

}  // namespace quorvane
