/*
 * Plays each toast as one sequence that moves the message and fades its group. Show first puts
 * both at their hidden state, then builds the sequence and keeps its handle for the next Show to
 * kill.
 */
#include "ui/menu/ui_notification.h"

#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UINotification::SetOffset(float y) {
    glm::vec2 position = _messageTransform.AnchoredPosition();
    position.y = y;
    _messageTransform.SetAnchoredPosition(position);
}

void UINotification::Show(const std::string& message, std::function<void()> onCompleted) {
    // Must come before the reset, or the old sequence would go on writing alpha and offset over
    // the new message's.
    _sequence.Kill();
    GetNode().SetActive(true);
    _messageValue.SetText(message);
    _canvasGroup.SetAlpha(0);
    SetOffset(-_timing.hiddenOffset);
    AudioService::PlaySfx(_appearSound);
    Scene& scene = GetScene();

    auto* tweens = scene.Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    CanvasGroup& group = _canvasGroup;
    const auto fade = [&](float to, float duration) -> Tween& {
        return tweens->To<float>([&group] { return group.Alpha(); },
                                 [&group](const float& a) { group.SetAlpha(a); }, to, duration);
    };
    const auto move = [&](float to, float duration, Ease ease) -> Tween& {
        return tweens
            ->To<float>([this] { return _messageTransform.AnchoredPosition().y; },
                        [this](const float& y) { SetOffset(y); }, to, duration)
            .SetEase(ease);
    };
    Sequence& sequence = tweens->CreateSequence();
    // Each Join runs its fade beside the move before it. By default the toast rises from -300 to 0
    // in 0.35 s, stays 2 s and sinks in 0.35 s, 2.7 s in all.
    sequence.Append(move(0, _timing.appearDuration, Ease::OutBack))
        .Join(fade(1, _timing.appearDuration))
        .AppendInterval(_timing.visibleDuration)
        .Append(move(-_timing.hiddenOffset, _timing.disappearDuration, Ease::InBack))
        .Join(fade(0, _timing.disappearDuration))
        .AppendCallback([this, onCompleted = std::move(onCompleted)] {
            // Switched off before the callback, which may show the next toast and so switch the
            // node on again.
            GetNode().SetActive(false);
            if (onCompleted)
                onCompleted();
        });
    sequence.SetOwner(*this);
    _sequence = sequence;
}

}  // namespace quorvane
