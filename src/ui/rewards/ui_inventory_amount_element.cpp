/*
 * Keeps one counter's text in step with one inventory item. Enabling finds the item, subscribes to
 * it and writes its amount at once; later changes run a tween that writes the text step by step
 * and ends in Show. _shown moves only in Show, so it does not follow the numbers written in
 * mid-count.
 */
#include "ui/rewards/ui_inventory_amount_element.h"

#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_system.h"

#include <cmath>

namespace quorvane {

const std::string& UIInventoryAmountElement::ItemGuid() const {
    return _itemData.Guid();
}

void UIInventoryAmountElement::OnCreated() {
    _icon.SetSprite(_itemData.Icon().name);
}

void UIInventoryAmountElement::OnEnabled() {
    if (_item == nullptr)
        _item = _inventory.GetItem(_itemData.Guid());
    // An item the inventory does not return leaves the counter unsubscribed; the lookup is tried
    // again at the next enable.
    if (_item == nullptr)
        return;
    _changed =
        _item->OnAmountChanged.Connect([this](InventoryItem& item) { OnAmountChanged(item.Amount()); });
    // A count still running from before would write over the amount shown next.
    _count.Kill();
    Show(_item->Amount());
}

void UIInventoryAmountElement::Show(int amount) {
    _shown = amount;
    _amount.SetText(FormatCompact(amount));
}

void UIInventoryAmountElement::OnAmountChanged(int amount) {
    if (amount == _shown)
        return;
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        Show(amount);
        return;
    }
    if (amount > _shown) {
        // Two bounces must not drive one scale. The container jumps to 1.1 and eases back to 1,
        // dipping slightly below it on the way, as OutBack overshoots.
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
                                     _amount.SetText(FormatCompact(static_cast<int>(std::lround(value))));
                                 })
                 .SetUnscaled()
                 .SetOwner(*this)
                 .OnComplete([this, amount] { Show(amount); });
}

}  // namespace quorvane
