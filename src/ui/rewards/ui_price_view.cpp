/*
 * Shows what is held against what is required, for one item or for a whole price. UIPriceView
 * binds to an inventory item, writes its amount and counts to later ones; UIMultiPriceView makes
 * one such view per price line and looks them up by item. Constructing either again replaces what
 * it showed before.
 */
#include "ui/rewards/ui_price_view.h"

#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_system.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {

void UIPriceView::Construct(const PriceData& price, InventorySystem& inventory) {
    // The old item's subscription and count must stop before _item and _required change, or they
    // would write its amounts against the new requirement.
    _changed.Disconnect();
    _count.Kill();
    _required = price.amount;
    _item = price.Item() != nullptr ? inventory.GetItem(price.Item()->Guid()) : nullptr;
    // The icon and text are left as they were; only the binding is empty.
    if (_item == nullptr)
        return;
    _changed =
        _item->OnAmountChanged.Connect([this](InventoryItem& item) { OnAmountChanged(item.Amount()); });
    _itemImage.SetSprite(_item->InventoryItemData()->Icon().name);
    Show(_item->Amount());
}

RectTransform& UIPriceView::IconTransform() const {
    return *_itemImage.GetNode().GetComponent<RectTransform>();
}

const InventoryItemData* UIPriceView::InventoryItemData() const {
    return _item != nullptr ? _item->InventoryItemData() : nullptr;
}

// Disabling kills a running count, so the text may have stopped between two amounts; this writes
// the real one.
void UIPriceView::OnEnabled() {
    if (_item != nullptr)
        Show(_item->Amount());
}

void UIPriceView::OnDestroyed() {
    _count.Kill();
    _changed.Disconnect();
}

// Also runs on each step of a count, so the colour changes as the counted number crosses the
// requirement: with 100 required, 99 is red and 100 is plain.
void UIPriceView::Show(int held) {
    _shown = held;
    // Both amounts compact, so that a large balance fits its line as the counters write it.
    const std::string heldText = held < _required
                                     ? fmt::format("<color={}>{}</color>", kShortColor, FormatCompact(held))
                                     : FormatCompact(held);
    _amountText.SetText(fmt::format("{}/{}", heldText, FormatCompact(_required)));
}

void UIPriceView::OnAmountChanged(int amount) {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (!GetNode().IsActiveInHierarchy() || tweens == nullptr) {
        Show(amount);
        return;
    }
    // Show has kept _shown at the number on screen, so a count from 100 to 200 interrupted at 150
    // goes on from 150.
    _count.Kill();
    _count = tweens
                 ->Value<double>(static_cast<double>(_shown), static_cast<double>(amount), _countDuration,
                                 [this](const double& value) { Show(static_cast<int>(std::lround(value))); })
                 .SetEase(Ease::OutCubic)
                 .SetUnscaled()
                 .SetOwner(*this);
}

void UIMultiPriceView::Construct(const Price& price) {
    Node& node = GetNode();
    // Destroying waits for the frame's end; hidden at once, the old lines leave the layout now.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        node.Child(i).SetActive(false);
        node.Child(i).Destroy();
    }
    // These point at the views just marked for destruction.
    _lines.clear();
    RectTransform& parent = *node.GetComponent<RectTransform>();
    for (const PriceData& line : price) {
        UIPriceView& view = _createLine(parent);
        view.Construct(line, _inventory);
        _lines.push_back(&view);
    }
}

RectTransform* UIMultiPriceView::GetIconTransform(const quorvane::InventoryItemData& item) const {
    // Items are matched by address. An unbound line gives null and so cannot match.
    for (UIPriceView* line : _lines)
        if (line->InventoryItemData() == &item)
            return &line->IconTransform();
    return nullptr;
}

}  // namespace quorvane
