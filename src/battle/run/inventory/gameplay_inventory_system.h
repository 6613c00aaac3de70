#pragma once
// The run's own inventory: one amount per item of the run's collection, all 0 when the battle starts. It
// holds the run's currency, shop cards, rerolls, expand items and what resource buildings make, is written
// into the mid-run snapshot and restored from it, and never touches the meta inventory.
//
// Every write to an item raises OnItemAmountChanged once for it, also when the amount stays. A guid that
// the collection does not list is ignored by every operation. Items live at stable addresses as long as
// the system, so views may keep a pointer.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/economy/inventory_item.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorvane {

class GameplayInventoryCollection;

class GameplayInventorySystem {
  public:
    explicit GameplayInventorySystem(const GameplayInventoryCollection& collection);
    GameplayInventorySystem(const GameplayInventorySystem&) = delete;
    GameplayInventorySystem& operator=(const GameplayInventorySystem&) = delete;

    Event<InventoryItem&> OnItemAmountChanged;

    // Null for a guid outside the collection.
    InventoryItem* GetItem(const std::string& guid) const;
    bool HasEnoughItems(const std::string& guid, int amount) const;
    void AddAmount(const std::string& guid, int amount);
    // Never below 0.
    void RemoveAmount(const std::string& guid, int amount);
    void SetAmount(const std::string& guid, int amount);

    // Every item of the collection, zeros included, in the collection's order.
    OrderedMap<std::string, std::int32_t> GetAllItemAmounts() const;
    void RestoreProgress(const OrderedMap<std::string, std::int32_t>& amounts);

  private:
    void HandleAmountChanged(InventoryItem& item);

    OrderedMap<std::string, std::unique_ptr<InventoryItem>> _items;
    Connections _connections;
};

}  // namespace quorvane
