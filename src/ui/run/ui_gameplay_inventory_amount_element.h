#pragma once
// The battle's counter of one item of the run's own inventory: its icon and amount, counting to each new
// amount and bouncing when it rises, in real time so that it keeps pace while the battle is paused or sped
// up. It is also where the run's coins land.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class GameplayInventorySystem;
class Image;
class InventoryItem;
class InventoryItemData;
class Node;
class RectTransform;
class Text;
struct Theme;

class UIGameplayInventoryAmountElement : public Component {
  public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kPulseScale = 1.1f;

    UIGameplayInventoryAmountElement(const InventoryItemData& itemData, RectTransform& targetContainer,
                                     Image& iconImage, Text& amountValue)
        : _inventoryItemData(itemData),
          _targetContainer(targetContainer),
          _iconImage(iconImage),
          _amountValue(amountValue) {}

    // Before the counter is first shown, or while it is: a counter shown from the start follows the item
    // from here on.
    void Inject(GameplayInventorySystem& gameplayInventorySystem);

    RectTransform& TargetContainer() const { return _targetContainer; }
    Text& AmountText() const { return _amountValue; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void SetupView();
    void RefreshView(InventoryItem& item);

    const InventoryItemData& _inventoryItemData;
    RectTransform& _targetContainer;
    Image& _iconImage;
    Text& _amountValue;
    GameplayInventorySystem* _gameplayInventorySystem = nullptr;
    InventoryItem* _inventoryItem = nullptr;
    int _previousAmount = 0;
    Connection _changed;
    TweenHandle _count, _pulse;
};

// The look of the battle header's counters: a well with an icon over its left end and the amount on it.
struct CounterWellParts {
    RectTransform& root;
    RectTransform& container;
    Image& icon;
    Text& value;
};
CounterWellParts AddCounterWell(Node& parent, const std::string& name, const Theme& theme);

// The counter as the battle's header shows it, with the item's icon.
UIGameplayInventoryAmountElement& BuildGameplayInventoryAmountElement(Node& parent, const Theme& theme,
                                                                      const InventoryItemData& itemData);

}  // namespace quorvane
