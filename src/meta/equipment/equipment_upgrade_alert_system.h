#pragma once
// Flags every equipped item whose next level the inventory can pay. It watches the inventory items of
// each watched item's current price, so that earning or spending them re-evaluates the items whose
// price names them, and re-reads the price whenever the item's level changes. Unequipped items are
// not watched and keep their flag off. AlertUpgrade is on while at least one item is flagged.

#include "defs/items/price_data.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/equipment/equipment_item.h"

#include <vector>

namespace quorvane {

class EquipmentSystem;
class InventoryItem;
class InventorySystem;

class EquipmentUpgradeAlertSystem {
  public:
    EquipmentUpgradeAlertSystem(EquipmentSystem& equipment, InventorySystem& inventory)
        : _equipment(equipment), _inventory(inventory) {}
    EquipmentUpgradeAlertSystem(const EquipmentUpgradeAlertSystem&) = delete;
    EquipmentUpgradeAlertSystem& operator=(const EquipmentUpgradeAlertSystem&) = delete;

    // Follows equipping from here on, and watches every item equipped now.
    void Initialize();
    bool AlertUpgrade() const { return _upgradeCount > 0; }

    Event<> OnAlertUpgradeChanged;

  private:
    struct Watched {
        Price price;  // the price it is subscribed with
        Connection levelChanged;
        Connection counting;
    };
    struct Watchers {
        std::vector<EquipmentItemPtr> items;  // once per price line naming the inventory item
        Connection amountChanged;
    };
    void Watch(const EquipmentItemPtr& item);
    void Unwatch(const EquipmentItemPtr& item);
    void Reevaluate(const EquipmentItemPtr& item);
    void UnsubscribeFromPrice(const EquipmentItemPtr& item);
    void OnAmountChanged(InventoryItem& inventoryItem);
    void Count(bool available);

    EquipmentSystem& _equipment;
    InventorySystem& _inventory;
    OrderedMap<const InventoryItem*, Watchers> _equipmentListPerPrice;
    OrderedMap<const EquipmentItem*, Watched> _pricePerEquipment;
    int _upgradeCount = 0;
    Connections _connections;
};

}  // namespace quorvane
