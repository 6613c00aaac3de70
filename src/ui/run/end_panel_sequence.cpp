/*
 * Plays the opening of an end panel as a chain in which each step starts when the one before
 * completes: scale, hold, move up, then the caller's callback. The background fade runs beside the
 * chain and nothing waits for it. PopIn stands apart, for single parts shown afterwards.
 */
#include "ui/run/end_panel_sequence.h"

#include "core/sound/audio_service.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

#include <glm/vec2.hpp>

namespace quorvane {
namespace {

// Scaling ends at 0.5 s, the hold and the background fade both end at 1.0 s, and the callback
// comes after the move, at 1.5 s.
constexpr float kHeaderScaleSeconds = 0.5f;
constexpr float kBackgroundFadeSeconds = 1.0f;
constexpr float kHeaderHoldSeconds = 0.5f;
constexpr float kHeaderMoveSeconds = 0.5f;
constexpr glm::vec2 kHeaderTop{0, 650};
constexpr float kPopInSeconds = 0.3f;

void MoveHeaderUp(Component& owner, EndPanelHeader parts, std::function<void()> onMovedUp) {
    AudioService::PlaySfx(parts.moveSound);
    RectTransform& header = parts.header;
    // Read once as the move begins, since the setter below changes it on each step. From (0, 0), t
    // = 0.5 gives (0, 325). Out-back carries t past 1 before it settles, so the header overshoots
    // the top a little and comes back.
    const glm::vec2 from = header.AnchoredPosition();
    // Only a delayed call made by the runner leads here, so the service is used without a test.
    owner.GetScene()
        .Service<TweenRunner>()
        ->Value(
            0.0f, 1.0f, kHeaderMoveSeconds,
            [&header, from](const float& t) { header.SetAnchoredPosition(from + (kHeaderTop - from) * t); })
        .SetEase(Ease::OutBack)
        .SetUnscaled()
        .SetTarget(owner)
        .OnComplete(std::move(onMovedUp));
}

}  // namespace

void PlayEndPanelHeader(Component& owner, EndPanelHeader parts, std::function<void()> onMovedUp) {
    RectTransform& header = parts.header;
    header.SetAnchoredPosition({0, 0});
    header.GetNode().SetActive(true);
    TweenRunner* tweens = owner.GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        header.SetAnchoredPosition(kHeaderTop);
        onMovedUp();
        return;
    }
    // Done only once a runner is known to exist. Before that test, a scene without tweens would be
    // left with a header at scale 0 and a clear background.
    header.GetNode().SetLocalScale(0.0f);
    CanvasGroup& background = parts.background;
    background.SetAlpha(0);
    tweens
        ->Value(0.0f, 1.0f, kBackgroundFadeSeconds,
                [&background](const float& alpha) { background.SetAlpha(alpha); })
        .SetUnscaled()
        .SetTarget(owner);
    // The callback is moved from step to step, so the lambdas are mutable and each can pass it on
    // only once. Owner, header and background are held by reference and have to outlive the chain.
    tweens->Scale(header.GetNode(), 1.0f, kHeaderScaleSeconds)
        .SetEase(Ease::OutBack)
        .SetUnscaled()
        .SetTarget(owner)
        .OnComplete([&owner, parts, onMovedUp = std::move(onMovedUp)]() mutable {
            if (TweenRunner* runner = owner.GetScene().Service<TweenRunner>())
                runner->DelayedCall(
                    kHeaderHoldSeconds,
                    [&owner, parts, onMovedUp = std::move(onMovedUp)]() mutable {
                        MoveHeaderUp(owner, parts, std::move(onMovedUp));
                    },
                    true, &owner);
        });
}

// Without a runner the node keeps the scale it has, so it is never left at 0.
void PopIn(TweenRunner* tweens, Node& node) {
    if (tweens == nullptr)
        return;
    node.SetLocalScale(0.0f);
    tweens->Scale(node, 1.0f, kPopInSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace quorvane
