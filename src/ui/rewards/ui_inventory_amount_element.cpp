#include "ui/rewards/ui_inventory_amount_element.h"

#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/rewards/held_items.h"

#include <cmath>

namespace quorvane {

void UIInventoryAmountElement::OnCreated() {
    if (IHeldItem* item = _inventory.Find(_itemGuid))
        _icon.SetSprite(item->Icon());
}

void UIInventoryAmountElement::OnEnabled() {
    if (_item == nullptr)
        _item = _inventory.Find(_itemGuid);
    if (_item == nullptr)
        return;
    _changed = _item->OnAmountChanged().Connect([this](std::int64_t amount) { OnAmountChanged(amount); });
    _count.Kill();
    Show(_item->Amount());
}

void UIInventoryAmountElement::Show(std::int64_t amount) {
    _shown = amount;
    _amount.SetText(FormatCompact(static_cast<int>(amount)));
}

void UIInventoryAmountElement::OnAmountChanged(std::int64_t amount) {
    if (amount == _shown)
        return;
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        Show(amount);
        return;
    }
    if (amount > _shown) {
        _bounce.Kill();
        _landingContainer.GetNode().SetLocalScale(kLandingScale);
        _bounce = tweens->Scale(_landingContainer.GetNode(), 1.0f, kCountSeconds)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled();
    }
    _count.Kill();
    const double from = static_cast<double>(_shown);
    _count = tweens
                 ->Value<double>(from, static_cast<double>(amount), kCountSeconds,
                                 [this](const double& value) {
                                     _amount.SetText(FormatCompact(static_cast<int>(std::llround(value))));
                                 })
                 .SetUnscaled()
                 .SetOwner(*this)
                 .OnComplete([this, amount] { Show(amount); });
}

}  // namespace quorvane
