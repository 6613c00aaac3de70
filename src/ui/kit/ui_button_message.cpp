/*
 * Plays the refusal bubble on two tweens: one grows the node from nothing, the other fades the
 * group after a wait and hides the node when it ends. Both run unscaled, so changes to the game's
 * time scale do not affect them.
 */
#include "ui/kit/ui_button_message.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UIButtonMessage::ShowMessage() {
    // Tweens of an earlier showing must go first, or the old fade would hide the restarted bubble
    // too soon.
    _scaleTween.Kill();
    _fadeTween.Kill();
    Node& bubble = GetNode();
    bubble.SetActive(true);
    bubble.SetLocalScale(0.0f);
    _canvasGroup.SetAlpha(1);
    _messageValue.SetText(_message.empty() ? DEFAULT_MESSAGE : _message);

    auto* tweens = bubble.GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    _scaleTween = tweens->Scale(bubble, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    CanvasGroup& group = _canvasGroup;
    // The delay runs alongside the pop: grown at 0.25 s, the bubble stays opaque until 0.75 s and
    // hides at 1.75 s.
    _fadeTween =
        tweens->Value(1.0f, 0.0f, kFadeSeconds, [&group](const float& alpha) { group.SetAlpha(alpha); })
            .SetDelay(kLingerSeconds)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([this] { HideMessage(); });
}

void UIButtonMessage::HideMessage() {
    GetNode().SetActive(false);
}

}  // namespace quorvane
