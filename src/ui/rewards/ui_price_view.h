#pragma once
// A price against what the player holds: one line per item, "held/required", the held amount in red
// while it falls short, counting to a new amount while shown. The multi-price view is a whole price, one
// line per item in order, and tells where a spent item's icon stands so that it can fly from there.

#include "defs/items/price_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class InventoryItem;
class InventorySystem;
class RectTransform;
class Text;

class UIPriceView : public Component {
  public:
    static constexpr const char* kShortColor = "#EA0003";

    UIPriceView(Image& itemImage, Text& amountText, float countDuration = 0.8f)
        : _itemImage(itemImage), _amountText(amountText), _countDuration(countDuration) {}

    // A line whose item the inventory does not hold leaves the view unbound.
    void Construct(const PriceData& price, InventorySystem& inventory);

    RectTransform& IconTransform() const;
    // The bound item, null when unbound.
    const quorvane::InventoryItemData* InventoryItemData() const;

    void OnEnabled() override;
    void OnDisabled() override { _count.Kill(); }
    void OnDestroyed() override;

  private:
    void OnAmountChanged(int amount);
    void Show(int held);

    Image& _itemImage;
    Text& _amountText;
    float _countDuration;
    int _required = 0;
    InventoryItem* _item = nullptr;
    int _shown = 0;
    Connection _changed;
    TweenHandle _count;
};

class UIMultiPriceView : public Component {
  public:
    // Makes one price view under the parent, as the view's template would.
    using LineFactory = std::function<UIPriceView&(RectTransform& parent)>;

    UIMultiPriceView(InventorySystem& inventory, LineFactory createLine)
        : _inventory(inventory), _createLine(std::move(createLine)) {}

    void Construct(const Price& price);
    // The icon of the first line bound to that item, or null.
    RectTransform* GetIconTransform(const quorvane::InventoryItemData& item) const;
    const std::vector<UIPriceView*>& Lines() const { return _lines; }

  private:
    InventorySystem& _inventory;
    LineFactory _createLine;
    std::vector<UIPriceView*> _lines;
};

}  // namespace quorvane
