/*
 * Keeps one mark on one target at a time. Two movements are split between two rects: the
 * component's own rect follows the target each frame and carries the turn, while a tween bounces
 * the mark container. Showing, hiding and destroying all pass through the same clean-up, which
 * gives the old target its draw order back.
 */
#include "ui/project/ui_tutorial_tap.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

UITutorialTap::UITutorialTap(Parts parts) : _parts(parts) {}

UITutorialTap& UITutorialTap::Show(RectTransform& targetTransform, float angle) {
    // This must come before the draw order is read below: showing the same target twice would
    // otherwise save the lifted 3300 as its own order.
    ClearPreviousElement();
    _targetTransform = Handle<RectTransform>(targetTransform);
    RectTransform& self = *GetNode().GetComponent<RectTransform>();
    self.SetScale({1, 1});
    self.SetRotation(angle);
    FollowTarget();
    _parts.markContainer.GetNode().SetActive(true);
    _parts.markImage.SetSprite(_parts.markSprite);
    AnimateMark();
    _targetDrawOrder = targetTransform.DrawOrder();
    targetTransform.SetDrawOrder(LIFTED_DRAW_ORDER);
    return *this;
}

// Call it after `Show`, which resets the offset to 50. The tween's end point is fixed when it is
// made, so a new offset needs a new tween.
UITutorialTap& UITutorialTap::SetDistanceOffset(float offset) {
    _distanceOffset = offset;
    AnimateMark();
    return *this;
}

void UITutorialTap::Hide() {
    ClearPreviousElement();
    _parts.markContainer.GetNode().SetActive(false);
    _markTween.Kill();
}

void UITutorialTap::ClearPreviousElement() {
    // The handle yields null once the target is gone, and then there is nothing to restore.
    if (RectTransform* target = _targetTransform.Get())
        target->SetDrawOrder(_targetDrawOrder);
    _targetTransform.Reset();
    _targetDrawOrder.reset();
    _distanceOffset = DEFAULT_OFFSET;
}

// With the defaults the mark swings between -50 and -100 on its y axis, taking one duration each
// way. If the scene has no tween runner, it rests at -50.
void UITutorialTap::AnimateMark() {
    _markTween.Kill();
    RectTransform& mark = _parts.markContainer;
    mark.SetAnchoredPosition({0, -_distanceOffset});
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    _markTween = tweens
                     ->To<glm::vec2>([&mark] { return mark.AnchoredPosition(); },
                                     [&mark](const glm::vec2& at) { mark.SetAnchoredPosition(at); },
                                     {0, -_parts.moveRange - _distanceOffset}, _parts.moveDuration)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetUnscaled()
                     .SetOwner(*this);
}

void UITutorialTap::LateUpdate(float) {
    if (!_parts.markContainer.GetNode().IsActiveSelf())
        return;
    // The element's scene ended under the mark.
    if (!_targetTransform) {
        Hide();
        return;
    }
    FollowTarget();
}

void UITutorialTap::FollowTarget() {
    RectTransform* target = _targetTransform.Get();
    RectTransform& self = *GetNode().GetComponent<RectTransform>();
    auto* parent =
        GetNode().Parent() != nullptr ? GetNode().Parent()->GetComponent<RectTransform>() : nullptr;
    // With no common path between the two canvases the mark stays where it last was.
    if (target == nullptr || target->GetCanvas() == nullptr || self.GetCanvas() == nullptr ||
        parent == nullptr)
        return;
    // The element may be on another scene's canvas: through the window into this one's.
    const glm::vec2 window =
        target->GetCanvas()->CanvasToWindow(target->LocalToCanvas(target->LocalRect().Center()));
    const glm::vec2 local = parent->CanvasToLocal(self.GetCanvas()->WindowToCanvas(window));
    // The anchored position is counted from the parent's centre. With a parent rect running from 0
    // to 1000 on both axes, a local point of (700, 500) becomes (200, 0).
    self.SetAnchoredPosition(local - parent->LocalRect().Center());
}

}  // namespace quorvane
