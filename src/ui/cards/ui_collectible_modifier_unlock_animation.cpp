/*
 * Builds the whole unlock as one sequence, with every step inserted at a time counted from the
 * start rather than chained to the step before it. Play first returns the widgets to their resting
 * look, then sets up the opening frame, and only then adds the tweens, since several of them read
 * positions and sizes those two steps have settled. The tweens write straight to the widgets, so
 * the parts must outlive the sequence. Completion drops the handle and leaves the row with the
 * unlocked look alone.
 */
#include "ui/cards/ui_collectible_modifier_unlock_animation.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <memory>

namespace quorvane {
namespace {

// Dereferences the lookup directly, so each image passed in must have a RectTransform on its node.
RectTransform& RectOfImage(Image& image) {
    return *image.GetNode().GetComponent<RectTransform>();
}

// The top-right corner's offset from the anchors' top-right, as a stretched bar is edited.
glm::vec2 OffsetMax(const RectTransform& rect) {
    // Position 10, size 100 and pivot 0.5 put the corner at 10 + 100 * 0.5 = 60.
    return rect.AnchoredPosition() + rect.SizeDelta() * (glm::vec2(1.0f) - rect.Pivot());
}

// Moves the top-right corner and keeps the bottom-left where it is.
void SetOffsetMax(RectTransform& rect, glm::vec2 offsetMax) {
    // With position 10, size 100 and pivot 0.5 the bottom-left is at -40; a new corner at 30 gives
    // size 70 and position -40 + 35 = -5. It must be read before the size is changed.
    const glm::vec2 offsetMin = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
    const glm::vec2 size = offsetMax - offsetMin;
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offsetMin + size * rect.Pivot());
}

}  // namespace

// Follows only the path to the highlight's fade. With the defaults that is the last to end, at
// 1.82 s, after the toss at 1.07 and the check mark at 1.52; a _checkDuration above 0.9 would run
// on past this figure.
float UICollectibleModifierUnlockAnimation::Duration() const {
    const float check = _shakeDuration + _openDuration + _checkDelay;
    return check + _highlightHoldDuration + _highlightFadeDuration;
}

RectTransform& UICollectibleModifierUnlockAnimation::HighlightRect() const {
    return RectOfImage(_parts.highlight);
}

void UICollectibleModifierUnlockAnimation::Reset() {
    // Taken once, before the first run moves anything: each run sweeps the highlight's corner, so
    // reading it again later could record a half-drawn bar as the full one.
    if (!_isCached) {
        _lockClosedSprite = _parts.lockIcon.SpriteName();
        _lockIconSize = RectOfImage(_parts.lockIcon).Size();
        _highlightOffsetMax = OffsetMax(HighlightRect());
        _isCached = true;
    }
    // The old sequence stops before the values are restored, or its tweens could write over them.
    _sequence.Kill();
    _parts.lockIcon.GetNode().SetActive(true);
    _parts.flyingLock.GetNode().SetActive(false);
    _parts.lockedGroup.SetAlpha(1);
    _parts.unlockedGroup.SetAlpha(1);
    _parts.checkIcon.SetScale(glm::vec2(1.0f));
    SetOffsetMax(HighlightRect(), _highlightOffsetMax);
    _parts.highlight.SetAlpha(0);
    for (Image* sparkle : _parts.sparkles)
        sparkle->GetNode().SetActive(false);
}

// Sets the opening frame: both looks active for the crossfade, the unlocked one still transparent,
// and the flying lock standing exactly over the row's own. Needs Reset first, which fills the
// cached sprite and size and turns the row's lock back on to be measured.
void UICollectibleModifierUnlockAnimation::Prepare() {
    _parts.lockedGroup.GetNode().SetActive(true);
    _parts.unlockedGroup.GetNode().SetActive(true);
    _parts.unlockedGroup.SetAlpha(0);
    // Laid out now, so that the lock's place is known before it is hidden.
    RebuildLayout(GetNode());
    const glm::vec2 lockAt = RectOfImage(_parts.lockIcon).CanvasPosition();
    _parts.lockIcon.GetNode().SetActive(false);
    _parts.checkIcon.SetScale(glm::vec2(0.0f));
    // Everything a previous toss changed is put back here: the open sprite, the faded alpha, the
    // scale and the turn. The place is set in canvas terms because the two locks are separate
    // nodes and their anchors may differ.
    RectTransform& flying = RectOfImage(_parts.flyingLock);
    _parts.flyingLock.GetNode().SetActive(true);
    _parts.flyingLock.SetSprite(_lockClosedSprite);
    _parts.flyingLock.SetAlpha(1);
    flying.SetSize(_lockIconSize);
    flying.SetCanvasPosition(lockAt);
    flying.SetScale(glm::vec2(1.0f));
    flying.SetRotation(0);
}

// Without a tween service it returns before touching anything, so the row stays in whatever state
// the caller has already given it.
void UICollectibleModifierUnlockAnimation::Play() {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Reset();
    Prepare();
    const float shake = _shakeDuration, open = _openDuration;
    // With the defaults the lock is open at 0.47 s and the check mark starts at 0.92 s.
    const float opened = shake + open, check = opened + _checkDelay;
    Image& lock = _parts.flyingLock;
    Node& lockNode = lock.GetNode();
    RectTransform& flying = RectOfImage(lock);
    Sequence& sequence = tweens->CreateSequence();

    // The lock shakes, swells as it springs open and settles back.
    sequence.Insert(0, tweens->ShakeRotation(lockNode, shake, glm::vec3(0, 0, SHAKE_ANGLE), 20, 0, true));
    sequence.Insert(shake, tweens->Scale(lockNode, OPEN_SCALE, open / 2).SetEase(Ease::OutQuad));
    // Swaps the sprite at 80% of the swell, 0.338 s with the defaults, just before the lock is
    // largest at 0.36 s.
    sequence.InsertCallback(shake + 0.8f * open / 2,
                            [this] { _parts.flyingLock.SetSprite(_parts.lockOpenSprite); });
    sequence.Insert(shake + open / 2, tweens->Scale(lockNode, 1.0f, open / 2).SetEase(Ease::InQuad));

    // Then it is tossed: over to the right, up and falling, turning as it fades.
    const glm::vec2 start = flying.AnchoredPosition();
    const float toss = _tossDuration;
    // Each axis has its own tween and easing, so each setter rereads the other coordinate and
    // leaves it alone.
    const auto x = [&flying](const float& value) {
        flying.SetAnchoredPosition({value, flying.AnchoredPosition().y});
    };
    const auto y = [&flying](const float& value) {
        flying.SetAnchoredPosition({flying.AnchoredPosition().x, value});
    };
    sequence.Insert(opened, tweens->Value(start.x, start.x + TOSS_DISTANCE, toss, x).SetEase(Ease::Linear));
    // Up 80 in the first 0.24 s of a 0.6 s toss, then down 150 in the other 0.36 s, ending 70
    // below the start.
    sequence.Insert(opened,
                    tweens->Value(start.y, start.y + TOSS_HEIGHT, 0.4f * toss, y).SetEase(Ease::OutQuad));
    sequence.Insert(
        opened + 0.4f * toss,
        tweens->Value(start.y + TOSS_HEIGHT, start.y - TOSS_FALL, 0.6f * toss, y).SetEase(Ease::InQuad));
    sequence.Insert(opened, tweens
                                ->Value(0.0f, TOSS_ROTATION, toss,
                                        [&flying](const float& degrees) { flying.SetRotation(degrees); })
                                .SetEase(Ease::Linear));
    // Starts at 55% of the toss and lasts the other 45%, so the lock vanishes just as it lands.
    sequence.Insert(
        opened + 0.55f * toss,
        tweens->Value(1.0f, 0.0f, 0.45f * toss, [&lock](const float& alpha) { lock.SetAlpha(alpha); })
            .SetEase(Ease::InQuad));

    // The locked look gives way to the unlocked one.
    CanvasGroup& locked = _parts.lockedGroup;
    CanvasGroup& unlocked = _parts.unlockedGroup;
    sequence.Insert(opened, tweens->Value(1.0f, 0.0f, _crossfadeDuration,
                                          [&locked](const float& alpha) { locked.SetAlpha(alpha); }));
    sequence.Insert(opened, tweens->Value(0.0f, 1.0f, _crossfadeDuration,
                                          [&unlocked](const float& alpha) { unlocked.SetAlpha(alpha); }));

    // A highlight sweeps along the row, holds and fades.
    RectTransform& highlight = HighlightRect();
    const glm::vec2 full = _highlightOffsetMax;
    // Pulling the right corner back by the full width leaves a bar of no width at the left edge.
    // The width has to be read before the corner is moved.
    const glm::vec2 empty = full - glm::vec2(highlight.Size().x, 0);
    SetOffsetMax(highlight, empty);
    _parts.highlight.SetAlpha(HIGHLIGHT_ALPHA);
    sequence.Insert(opened,
                    tweens
                        ->Value(empty, full, _sweepDuration,
                                [&highlight](const glm::vec2& corner) { SetOffsetMax(highlight, corner); })
                        .SetEase(Ease::OutCubic));
    Image& glow = _parts.highlight;
    // The hold counts from the check mark's start, not from the sweep's end, which makes the fade
    // finish exactly at Duration().
    sequence.Insert(check + _highlightHoldDuration,
                    tweens
                        ->Value(HIGHLIGHT_ALPHA, 0.0f, _highlightFadeDuration,
                                [&glow](const float& alpha) { glow.SetAlpha(alpha); })
                        .SetEase(Ease::InQuad));

    // The check mark pops in, and sparkles burst from it.
    RectTransform& mark = _parts.checkIcon;
    sequence.Insert(check, tweens
                               ->Value(0.0f, 1.0f, _checkDuration,
                                       [&mark](const float& scale) { mark.SetScale(glm::vec2(scale)); })
                               .SetEase(Ease::OutElastic));
    const float burst = check + _sparklesDelay;
    const auto count = static_cast<int>(_parts.sparkles.size());
    // Six sparkles would leave at 20, 80, 140 degrees and so on, by turns 75 and 52.5 far, in
    // three waves 0.04 s apart. An empty list skips the loop, and with it the division by count.
    for (int i = 0; i < count; ++i) {
        RectTransform& sparkle = RectOfImage(*_parts.sparkles[static_cast<std::size_t>(i)]);
        const float at = burst + static_cast<float>(i % 3) * 0.04f;
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(count) + 20.0f);
        const float distance = i % 2 == 0 ? SPARKLE_DISTANCE : SPARKLE_DISTANCE * 0.7f;
        const glm::vec2 away = distance * glm::vec2(std::cos(angle), std::sin(angle));
        // The starting point is known only when the callback places the sparkle on the mark, so
        // the callback and the flight tween share it through the pointer.
        auto from = std::make_shared<glm::vec2>(0.0f);
        sequence.InsertCallback(at, [&sparkle, &mark, from] {
            sparkle.GetNode().SetActive(true);
            sparkle.SetCanvasPosition(mark.CanvasPosition());
            *from = sparkle.AnchoredPosition();
        });
        sequence.Insert(at, tweens
                                ->Value(0.0f, 1.0f, 0.5f,
                                        [&sparkle, from, away](const float& t) {
                                            sparkle.SetAnchoredPosition(*from + away * t);
                                        })
                                .SetEase(Ease::OutCubic));
        const auto scale = [&sparkle](const float& value) { sparkle.SetScale(glm::vec2(value)); };
        sequence.Insert(at, tweens->Value(0.0f, 1.0f, 0.15f, scale).SetEase(Ease::OutQuad));
        // Shrinks to nothing at 0.5 s, as the flight ends; the node itself stays active until the
        // next Reset.
        sequence.Insert(at + 0.2f, tweens->Value(1.0f, 0.0f, 0.3f, scale).SetEase(Ease::InQuad));
        sequence.Insert(at, tweens->Value(0.0f, 90.0f, 0.5f, [&sparkle](const float& degrees) {
            sparkle.SetRotation(degrees);
        }));
    }
    sequence.SetUnscaled().SetOwner(*this).OnComplete([this] { FinishUnlock(); });
    _sequence = sequence;
}

// Also restores the hidden locked look, its alpha and its own lock, so that it is whole if the row
// is shown locked again.
void UICollectibleModifierUnlockAnimation::FinishUnlock() {
    _sequence = TweenHandle();
    _parts.lockedGroup.GetNode().SetActive(false);
    _parts.lockedGroup.SetAlpha(1);
    _parts.lockIcon.GetNode().SetActive(true);
    _parts.flyingLock.GetNode().SetActive(false);
}

}  // namespace quorvane
