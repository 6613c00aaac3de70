#pragma once
// The inventory's save file, "InventorySave": every catalogue item with its amount, in catalogue order,
// keyed by guid. The key decides on reading; the inner guid is written for people who read the file.

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

struct InventoryItemSave {
    std::string Guid;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryItemSave, (), (Guid, Amount))

struct InventorySave {
    static constexpr const char* Key = "InventorySave";
    OrderedMap<std::string, InventoryItemSave> Items;
};
BOOST_DESCRIBE_STRUCT(InventorySave, (), (Items))

}  // namespace quorvane
