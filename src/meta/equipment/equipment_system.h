#pragma once
// The one owner of the player's equipment: the owned items in order of addition, the equipped item of
// each slot type, and the shared level of each type met so far. Items come in through rewards and
// merges and leave only through merges; levels are paid from the inventory at prices read by the
// rarity of the item used and the type's current level.
//
// Saved in its own file, and only when it changed. Loading raises nothing; the alert and merge systems
// build their state from the loaded items when they start.

#include "core/saves/dirty_save_load_provider.h"
#include "defs/items/price_data.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_save.h"
#include "meta/equipment/equipment_type.h"

#include <memory>
#include <vector>

namespace quorvane {

class EquipmentConfig;
class EquipmentItemData;
class InventorySystem;

class EquipmentSystem : public DirtySaveLoadProvider {
  public:
    EquipmentSystem(const EquipmentConfig& config, InventorySystem& inventory);
    EquipmentSystem(const EquipmentSystem&) = delete;
    EquipmentSystem& operator=(const EquipmentSystem&) = delete;

    const EquipmentConfig& Config() const { return _config; }
    const std::vector<EquipmentItemPtr>& Items() const { return _items; }
    const OrderedMap<EquipmentType, EquipmentItemPtr>& EquippedItems() const { return _equippedItems; }
    const OrderedMap<EquipmentType, std::shared_ptr<EquipmentTypeLevel>>& EquipmentTypeLevels() const {
        return _equipmentTypeLevels;
    }

    void AddItem(const EquipmentItemPtr& item);
    // Unequips it first. The item need not be owned: the events are raised all the same.
    void RemoveItem(const EquipmentItemPtr& item);
    // Takes the type's equipped item off first, even when it is this one.
    void EquipItem(const EquipmentItemPtr& item);
    void UnequipItem(const EquipmentItemPtr& item);
    EquipmentItemPtr GetEquippedItem(EquipmentType type) const;

    Price GetLevelUpPrice(const EquipmentItem& item) const;
    bool CanUpgrade(const EquipmentItem& item) const;
    // Pays and raises the type's level; marks nothing and raises no event of the system.
    bool TryLevelUp(EquipmentItem& item);
    void LevelUp(EquipmentItem& item);
    // As many levels as the inventory pays, with one change reported.
    void MaxLevelUp(EquipmentItem& item);
    // Back to level 0, for every item of the type.
    void LevelDown(EquipmentItem& item);

    // Not added to the items and not stored as equipped.
    EquipmentItemPtr CreateEquipmentItem(const EquipmentItemData& data, RarityType rarity, bool isEquipped);
    // Creates the type's entry at level 0 when it has none, marking nothing.
    const std::shared_ptr<EquipmentTypeLevel>& GetEquipmentTypeLevel(EquipmentType type);

    // Replaces the state and raises nothing. Saved guids the collection lacks are dropped. False at a
    // type saved twice or a second equipped item of a type, with the entries before it loaded.
    bool Load(const EquipmentSave& save);
    EquipmentSave Save() const;

    // The item comes as its shared pointer, so that listeners may keep it.
    Event<const EquipmentItemPtr&> OnEquipmentAdded;
    Event<const EquipmentItemPtr&> OnEquipmentRemoved;
    Event<const EquipmentItemPtr&> OnEquipped;
    Event<const EquipmentItemPtr&> OnUnequipped;
    Event<> OnEquippedItemChanged;

  private:
    const EquipmentConfig& _config;
    InventorySystem& _inventory;
    std::vector<EquipmentItemPtr> _items;
    OrderedMap<EquipmentType, EquipmentItemPtr> _equippedItems;
    OrderedMap<EquipmentType, std::shared_ptr<EquipmentTypeLevel>> _equipmentTypeLevels;
};

}  // namespace quorvane
