/*
 * Runs each floating number from the pool to the screen and back. Show takes an item, styles it,
 * projects the hit's world position into the view and starts two tweens, a pop and a drift. The
 * end of the drift calls Release, which drops the item from the active list and returns it to the
 * pool.
 */
#include "ui/battle/ui_damage_view.h"

#include "battle/combat/damage.h"
#include "core/random/random_service.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/ui_damage_item.h"

#include <algorithm>

namespace quorvane {

// Defined here, where UIDamageItem is a complete type; the header only forward-declares it, and
// destroying the pool may need the full type.
UIDamageView::~UIDamageView() = default;

void UIDamageView::OnCreated() {
    _pool = std::make_unique<ObjectPool<UIDamageItem>>([this] { return MakeItem(); }, InitialItems);
}

UIDamageItem* UIDamageView::MakeItem() {
    RectTransform& rect = AddRectChild(GetNode(), "UIDamageItem");
    rect.SetAnchor({0, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({240, 70});
    TextStyle style;
    style.font = "title";
    style.overflow = TextOverflow::Overflow;
    Text& text = rect.GetNode().AddComponent<Text>("", style);
    text.SetRaycastTarget(false);
    return &rect.GetNode().AddComponent<UIDamageItem>(text);
}

glm::vec2 UIDamageView::CanvasPoint(const glm::vec3& world) const {
    const glm::vec2 window = _camera.WorldToScreen(world);
    const auto* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr || rect->GetCanvas() == nullptr)
        return window;
    // Items are anchored at the view's bottom-left corner.
    const glm::vec2 canvas = rect->GetCanvas()->WindowToCanvas(window);
    // Subtracting the rectangle's minimum moves the origin to that corner: with a minimum of
    // (-540, -960), the local point (0, 0) becomes (540, 960).
    return rect->CanvasToLocal(canvas) - rect->LocalRect().min;
}

void UIDamageView::Show(const Damage& damage, bool isEnemySide) {
    UIDamageItem* item = _pool->GetObject();
    _active.push_back(item);
    item->GetNode().SetAsLastSibling();
    item->Setup(damage, isEnemySide);

    const glm::vec2 point = CanvasPoint(damage.Position + _damageOffset);
    // Each draw is its own statement because C++ leaves the evaluation order of function arguments
    // unspecified, and another order would change the path that a seed gives.
    const float a = RandomService::GetFloat(-8, 8);
    const float b = RandomService::GetFloat(5, 10);
    const float c = RandomService::GetFloat(-20, 20);
    const float d = RandomService::GetFloat(40, 45);
    const glm::vec2 from = point + glm::vec2(a, b);
    // For a point of (100, 200), draws of -4, 6, 10 and 42 start the number at (96, 206) and end
    // it at (106, 248).
    const glm::vec2 to = from + glm::vec2(c, d);

    auto& rect = *item->GetNode().GetComponent<RectTransform>();
    rect.SetAnchoredPosition(from);
    rect.SetScale({0, 0});
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        rect.SetScale({1, 1});
        return;
    }
    Node& node = item->GetNode();
    // A tween left over from the item's earlier use would write the same scale and position as the
    // new ones.
    tweens->KillTweensOf(node);
    tweens
        ->Value<float>(0.0f, 1.0f, AppearDuration,
                       [&rect](const float& scale) {
                           rect.SetScale({scale, scale});
                       })
        .SetEase(Ease::OutBack)
        .SetTarget(node);
    // At 0.6 s the drift outlasts the 0.2 s pop, so the item has reached full size before its end
    // releases it.
    tweens
        ->Value<glm::vec3>(
            glm::vec3(from, 0), glm::vec3(to, 0), MoveDuration,
            [&rect](const glm::vec3& position) { rect.SetAnchoredPosition(glm::vec2(position)); })
        .SetEase(Ease::OutQuint)
        .SetTarget(node)
        .OnComplete([this, item] { Release(*item); });
}

void UIDamageView::Release(UIDamageItem& item) {
    if (auto found = std::find(_active.begin(), _active.end(), &item); found != _active.end())
        _active.erase(found);
    _pool->ReleaseObject(&item);
}

}  // namespace quorvane
