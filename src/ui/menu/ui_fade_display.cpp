/*
 * Keeps one tween at a time on the curtain's alpha: Show and Fade kill the one held in _tween, and
 * FadeIn and FadeOut store its successor there. With no TweenRunner service the alpha jumps to its
 * target and FadeIn's callback runs before FadeIn returns.
 */
#include "ui/menu/ui_fade_display.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"

namespace quorvane {

void UIFadeDisplay::Show() {
    _tween.Kill();
    GetNode().SetActive(true);
    _curtain.SetAlpha(1);
}

// A null result means the alpha is already at its target, so the caller must do its completion
// work itself.
ValueTween<float>* UIFadeDisplay::Fade(float to, float duration) {
    _tween.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        _curtain.SetAlpha(to);
        return nullptr;
    }
    CanvasGroup& curtain = _curtain;
    return &tweens
                ->To<float>([&curtain] { return curtain.Alpha(); },
                            [&curtain](const float& a) { curtain.SetAlpha(a); }, to, duration)
                .SetOwner(*this)
                .SetUnscaled();
}

void UIFadeDisplay::FadeIn(std::function<void()> onComplete) {
    GetNode().SetActive(true);
    ValueTween<float>* tween = Fade(1, _fadeInDuration);
    _tween = tween;
    if (tween != nullptr)
        tween->OnComplete([onComplete] {
            if (onComplete)
                onComplete();
        });
    else if (onComplete)
        onComplete();
}

void UIFadeDisplay::FadeOut() {
    // The node may be hidden or half faded, so it is made active and opaque first.
    GetNode().SetActive(true);
    _curtain.SetAlpha(1);
    ValueTween<float>* tween = Fade(0, _fadeOutDuration);
    _tween = tween;
    if (tween != nullptr)
        tween->OnComplete([this] { GetNode().SetActive(false); });
    else
        GetNode().SetActive(false);
}

}  // namespace quorvane
