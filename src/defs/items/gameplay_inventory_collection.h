#pragma once
// The items that exist only inside a run: its currency, shop cards, rerolls, expand items and what
// resource buildings make. Each is listed once; its guid is its key in the run's inventory.

#include "defs/items/inventory_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class GameplayInventoryCollection {
  public:
    GameplayInventoryCollection() = default;
    explicit GameplayInventoryCollection(std::vector<Ref<InventoryItemData>> items)
        : _inventoryItems(std::move(items)) {}

    const std::vector<Ref<InventoryItemData>>& InventoryItems() const { return _inventoryItems; }

  private:
    std::string _guid;
    std::vector<Ref<InventoryItemData>> _inventoryItems;
    BOOST_DESCRIBE_CLASS(GameplayInventoryCollection, (), (), (), (_guid, _inventoryItems))
};

}  // namespace quorvane
