#pragma once
// The counter of one held item, as in the menu's header: its icon and its amount, counting to each new
// amount and bouncing when it rises. It is also where that item's flying rewards land.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <cstdint>
#include <string>

namespace quorvane {

class IHeldItem;
class IHeldItems;
class Image;
class RectTransform;
class Text;

class UIInventoryAmountElement : public Component {
  public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kLandingScale = 1.1f;

    UIInventoryAmountElement(IHeldItems& inventory, std::string itemGuid, RectTransform& landingContainer,
                             Image& icon, Text& amount)
        : _inventory(inventory),
          _itemGuid(std::move(itemGuid)),
          _landingContainer(landingContainer),
          _icon(icon),
          _amount(amount) {}

    RectTransform& TargetContainer() const { return _landingContainer; }
    const std::string& ItemGuid() const { return _itemGuid; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void OnAmountChanged(std::int64_t amount);
    void Show(std::int64_t amount);

    IHeldItems& _inventory;
    std::string _itemGuid;
    RectTransform& _landingContainer;
    Image& _icon;
    Text& _amount;
    IHeldItem* _item = nullptr;
    std::int64_t _shown = 0;
    Connection _changed;
    TweenHandle _count, _bounce;
};

}  // namespace quorvane
