/*
 * Drives the banner with two handles: a sequence for the pop or the fade, and a delayed call that
 * starts the fade. ShowRoundAnnouncement resets the look and starts both; when the delay ends,
 * Hide replaces the pop with the fade, whose last step switches the root off. The running sequence
 * is killed before a new one starts, since both write the root's scale and the group's alpha.
 */
#include "ui/battle/ui_round_announcer.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>

namespace quorvane {

void UIRoundAnnouncer::OnCreated() {
    _rootContainer.SetActive(false);
}

void UIRoundAnnouncer::OnDisabled() {
    _animationSequence.Kill();
    _hideDelayTween.Kill();
}

void UIRoundAnnouncer::ShowRoundAnnouncement(int roundNumber) {
    _roundText.SetText(fmt::format("{} {}", _label, roundNumber));
    // A fade still running would end by switching the root off, and an old delay would cut the new
    // banner short: called again after 1.5 s, it would start to fade 0.5 s later.
    _animationSequence.Kill();
    _hideDelayTween.Kill();
    _rootContainer.SetLocalScale(0);
    _canvasGroup.SetAlpha(0);
    _rootContainer.SetActive(true);

    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    CanvasGroup& group = _canvasGroup;
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(tweens->Scale(_rootContainer, 1.2f, 0.3f).SetEase(Ease::OutBack));
    sequence.Join(
        tweens->Value<float>(0.0f, 1.0f, 0.3f, [&group](const float& alpha) { group.SetAlpha(alpha); }));
    sequence.Append(tweens->Scale(_roundText.GetNode(), 1.0f, 0.2f).SetEase(Ease::OutQuad));
    sequence.SetUnscaled(true).SetTarget(_rootContainer);
    _animationSequence = sequence;
    _hideDelayTween = tweens->DelayedCall(
        DISPLAY_DURATION, [this] { Hide(); }, false, &_rootContainer);
}

void UIRoundAnnouncer::Hide() {
    _animationSequence.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        _rootContainer.SetActive(false);
        return;
    }
    CanvasGroup& group = _canvasGroup;
    // Fades from the current alpha, so a banner whose pop is unfinished does not jump to full
    // opacity first.
    const float from = group.Alpha();
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(
        tweens->Value<float>(from, 0.0f, 0.3f, [&group](const float& alpha) { group.SetAlpha(alpha); }));
    sequence.Join(tweens->Scale(_rootContainer, 0.8f, 0.3f));
    sequence.AppendCallback([this] { _rootContainer.SetActive(false); });
    sequence.SetUnscaled(true).SetTarget(_rootContainer);
    _animationSequence = sequence;
}

}  // namespace quorvane
