#pragma once
// The counter of one held item, as in the menu's header: its icon and its amount, counting to each new
// amount and bouncing when it rises. It is also where that item's flying rewards land.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class Image;
class InventoryItem;
class InventoryItemData;
class InventorySystem;
class RectTransform;
class Text;

class UIInventoryAmountElement : public Component {
  public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kLandingScale = 1.1f;

    UIInventoryAmountElement(InventorySystem& inventory, const InventoryItemData& itemData,
                             RectTransform& landingContainer, Image& icon, Text& amount)
        : _inventory(inventory),
          _itemData(itemData),
          _landingContainer(landingContainer),
          _icon(icon),
          _amount(amount) {}

    RectTransform& TargetContainer() const { return _landingContainer; }
    const std::string& ItemGuid() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void OnAmountChanged(int amount);
    void Show(int amount);

    InventorySystem& _inventory;
    const InventoryItemData& _itemData;
    RectTransform& _landingContainer;
    Image& _icon;
    Text& _amount;
    InventoryItem* _item = nullptr;
    int _shown = 0;
    Connection _changed;
    TweenHandle _count, _bounce;
};

}  // namespace quorvane
