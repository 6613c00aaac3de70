#pragma once
// The player's holdings: exactly one InventoryItem per catalogue item, keyed by guid, filled when the save
// is loaded and never shrunk. Every spend goes through the remove operations; grants come through the
// reward system. A guid outside the catalogue is ignored everywhere, silently.
//
// The inventory is saved in its own file, and only when it changed: the dirty flag is set by every change
// and cleared by the handler after each load and save.

#include "core/saves/dirty_save_load_provider.h"
#include "defs/items/price_data.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_save.h"

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

class InventoryCollection;

class InventorySystem : public DirtySaveLoadProvider {
  public:
    InventorySystem() = default;
    InventorySystem(const InventorySystem&) = delete;
    InventorySystem& operator=(const InventorySystem&) = delete;

    // Null for a guid outside the catalogue.
    InventoryItem* GetItem(std::string_view guid) const;
    bool HasEnoughItems(const PriceData& price) const;
    // Each line against the full holding: two lines of one item are not added up.
    bool HasEnoughItems(const Price& price) const;

    void AddAmount(std::string_view guid, int amount);
    // Never below 0; callers test HasEnoughItems first.
    void RemoveAmount(std::string_view guid, int amount);
    void RemoveAmount(const PriceData& line);
    void RemoveAmount(const Price& price);
    void SetAmount(std::string_view guid, int amount);

    const OrderedMap<std::string, std::unique_ptr<InventoryItem>>& Items() const { return _items; }
    Event<const InventoryItemData&, int> OnItemAmountChanged;

    // Every catalogue item in catalogue order, with its saved amount or 0; saved guids the catalogue no
    // longer has are dropped. Raises nothing. False, with the items loaded up to it, at a repeated guid.
    bool Load(const InventoryCollection& catalogue, const InventorySave& save);
    InventorySave Save() const;

  private:
    void Change(std::string_view guid, int (*next)(int held, int amount), int amount);

    OrderedMap<std::string, std::unique_ptr<InventoryItem>> _items;
};

}  // namespace quorvane
