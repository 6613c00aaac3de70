#include "ui/rewards/ui_price_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/rewards/held_items.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {

void UIPriceView::Construct(const PriceLine& price, IHeldItems& inventory) {
    _changed.Disconnect();
    _count.Kill();
    _price = price;
    _item = inventory.Find(price.itemGuid);
    if (_item == nullptr)
        return;
    _changed = _item->OnAmountChanged().Connect([this](std::int64_t amount) { OnAmountChanged(amount); });
    _itemImage.SetSprite(_item->Icon());
    Show(_item->Amount());
}

RectTransform& UIPriceView::IconTransform() const {
    return *_itemImage.GetNode().GetComponent<RectTransform>();
}

void UIPriceView::OnEnabled() {
    if (_item != nullptr)
        Show(_item->Amount());
}

void UIPriceView::Show(std::int64_t held) {
    _shown = held;
    const std::string heldText =
        held < _price.amount ? fmt::format("<color={}>{}</color>", kShortColor, held) : std::to_string(held);
    _amountText.SetText(fmt::format("{}/{}", heldText, _price.amount));
}

void UIPriceView::OnAmountChanged(std::int64_t amount) {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (!GetNode().IsActiveInHierarchy() || tweens == nullptr) {
        Show(amount);
        return;
    }
    _count.Kill();
    _count = tweens
                 ->Value<double>(static_cast<double>(_shown), static_cast<double>(amount), _countDuration,
                                 [this](const double& value) { Show(std::llround(value)); })
                 .SetEase(Ease::OutCubic)
                 .SetUnscaled()
                 .SetOwner(*this);
}

void UIMultiPriceView::Construct(const std::vector<PriceLine>& price) {
    Node& node = GetNode();
    for (std::size_t i = node.ChildCount(); i-- > 0;)
        node.Child(i).Destroy();
    _lines.clear();
    RectTransform& parent = *node.GetComponent<RectTransform>();
    for (const PriceLine& line : price) {
        UIPriceView& view = _createLine(parent);
        view.Construct(line, _inventory);
        _lines.push_back(&view);
    }
}

RectTransform* UIMultiPriceView::GetIconTransform(const std::string& itemGuid) const {
    for (UIPriceView* line : _lines)
        if (line->IsBound() && line->ItemGuid() == itemGuid)
            return &line->IconTransform();
    return nullptr;
}

}  // namespace quorvane
