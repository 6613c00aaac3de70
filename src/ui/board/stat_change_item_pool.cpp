/*
 * Lends out text items that pop up, rise and then report that they are done. Two movements run on
 * separate nodes and add up: RunAnimation scales and moves the item's node, while Lift moves the
 * text node inside it. An item taken with Get goes back through Release, and its release hook
 * stops both movements and resets the lift, so the next user starts clean.
 */
#include "ui/board/stat_change_item_pool.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace quorvane {

// The text's position at this moment becomes the rest position that lifts start from, so the text
// must be laid out before the item is built, as Make does.
UIBuildingStatChangeItem::UIBuildingStatChangeItem(Text& text, Node& home)
    : _text(text), _home(home), _textPosition(text.GetNode().LocalPosition()) {}

void UIBuildingStatChangeItem::SetStatChange(const std::string& text) {
    _text.SetText(text);
}

void UIBuildingStatChangeItem::RunAnimation(glm::vec3 localPosition, std::function<void()> onFinished) {
    // A run still going would keep moving the node against the new one.
    _sequence.Kill();
    ResetLift();
    Node& node = GetNode();
    node.SetLocalPosition(localPosition);
    node.SetLocalScale(0);
    auto* tweens = GetScene().Service<TweenRunner>();
    // Without a tween runner the callback comes at once, so a caller waiting for it is not left
    // hanging.
    if (tweens == nullptr) {
        if (onFinished)
            onFinished();
        return;
    }
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(tweens->Scale(node, 1.0f, SCALE_DURATION).SetEase(Ease::OutBack));
    // Joined to the scaling, so both start together and the callback comes after 1.2 seconds, not
    // 1.4.
    sequence.Join(tweens->Move(node, localPosition + _animationOffset, MOVE_DURATION).SetEase(Ease::OutSine));
    if (onFinished)
        sequence.AppendCallback(std::move(onFinished));
    sequence.SetTarget(node);
    _sequence = sequence;
}

void UIBuildingStatChangeItem::Lift(float distance) {
    // Lifts add up from the rest position, not from where the text is now. Two lifts of 40 in
    // quick succession end at 80, even if the first was cut short halfway.
    _lift += distance;
    Node& text = _text.GetNode();
    const glm::vec3 target = _textPosition + glm::vec3(0, _lift, 0);
    _liftTween.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        text.SetLocalPosition(target);
        return;
    }
    auto& tween = tweens->Move(text, target, LIFT_DURATION).SetEase(Ease::OutQuad);
    tween.SetTarget(text);
    _liftTween = tween;
}

void UIBuildingStatChangeItem::ResetLift() {
    _liftTween.Kill();
    _lift = 0;
    _text.GetNode().SetLocalPosition(_textPosition);
}

void UIBuildingStatChangeItem::OnPoolGet() {
    GetNode().SetActive(true);
}

void UIBuildingStatChangeItem::OnPoolRelease() {
    _sequence.Kill();
    ResetLift();
    Node& node = GetNode();
    // A user may have moved the item under another node; going home keeps it from sharing that
    // node's fate.
    if (node.Parent() != &_home)
        node.SetParent(&_home);
    node.SetActive(false);
}

StatChangeItemPool::StatChangeItemPool(Node& root, const Theme& theme) : _root(root), _theme(theme) {
    // The maker captures this, so the pool object must stay at its address. It also reads _root
    // and _theme, which are already set by now.
    _pool =
        std::make_unique<ObjectPool<UIBuildingStatChangeItem>>([this] { return Make(); }, INITIAL_POOL_SIZE);
}

UIBuildingStatChangeItem* StatChangeItemPool::Make() {
    RectTransform& rect = AddRectChild(_root, "UIBuildingStatChangeItem");
    rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({ITEM_WIDTH, 48});
    Text& text = kit::AddText(rect.GetNode(), "Text", _theme, "", TextRole::Label);
    RectOf(text).Stretch();
    // One line no wider than a cell: neighbouring buildings announce the same buff at the same moment,
    // and a longer line would run into the text over the next cell.
    TextStyle style = _theme.Style(TextRole::Label);
    style.overflow = TextOverflow::ShrinkToFit;
    style.minSize = MIN_TEXT_SIZE;
    text.SetStyle(style);
    text.SetRaycastTarget(false);
    return &rect.GetNode().AddComponent<UIBuildingStatChangeItem>(text, _root);
}

UIBuildingStatChangeItem* StatChangeItemPool::Get() {
    return _pool->GetObject();
}

void StatChangeItemPool::Release(UIBuildingStatChangeItem* item) {
    _pool->ReleaseObject(item);
}

}  // namespace quorvane
