#pragma once
// A price against what the player holds: one line per item, "held/required", the held amount in red
// while it falls short, counting to a new amount while shown. The multi-price view is a whole price, one
// line per item in order, and tells where a spent item's icon stands so that it can fly from there.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class IHeldItem;
class IHeldItems;
class Image;
class RectTransform;
class Text;

struct PriceLine {
    std::string itemGuid;
    std::int64_t amount = 0;
};

class UIPriceView : public Component {
  public:
    static constexpr const char* kShortColor = "#EA0003";

    UIPriceView(Image& itemImage, Text& amountText, float countDuration = 0.8f)
        : _itemImage(itemImage), _amountText(amountText), _countDuration(countDuration) {}

    void Construct(const PriceLine& price, IHeldItems& inventory);

    RectTransform& IconTransform() const;
    const std::string& ItemGuid() const { return _price.itemGuid; }
    bool IsBound() const { return _item != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override { _count.Kill(); }

  private:
    void OnAmountChanged(std::int64_t amount);
    void Show(std::int64_t held);

    Image& _itemImage;
    Text& _amountText;
    float _countDuration;
    PriceLine _price;
    IHeldItem* _item = nullptr;
    std::int64_t _shown = 0;
    Connection _changed;
    TweenHandle _count;
};

class UIMultiPriceView : public Component {
  public:
    // Makes one price view under the parent, as the view's template would.
    using LineFactory = std::function<UIPriceView&(RectTransform& parent)>;

    UIMultiPriceView(IHeldItems& inventory, LineFactory createLine)
        : _inventory(inventory), _createLine(std::move(createLine)) {}

    void Construct(const std::vector<PriceLine>& price);
    // The icon of the first line for that item, or null.
    RectTransform* GetIconTransform(const std::string& itemGuid) const;
    const std::vector<UIPriceView*>& Lines() const { return _lines; }

  private:
    IHeldItems& _inventory;
    LineFactory _createLine;
    std::vector<UIPriceView*> _lines;
};

}  // namespace quorvane
