#pragma once
// The items behind rerolls (content/reroll_configs/): the two in-run items that count a run's free and
// rewarded rerolls, and the meta item whose amount is the free rerolls every run starts with.

#include "defs/items/inventory_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class RerollConfig {
  public:
    const InventoryItemData* FreeRerollItem() const { return _freeRerollItem.Get(); }
    const InventoryItemData* RvRerollItem() const { return _rvRerollItem.Get(); }
    const InventoryItemData* FreeRerollsPerkItem() const { return _freeRerollsPerkItem.Get(); }

  private:
    Ref<InventoryItemData> _freeRerollItem;
    Ref<InventoryItemData> _rvRerollItem;
    Ref<InventoryItemData> _freeRerollsPerkItem;
    BOOST_DESCRIBE_CLASS(RerollConfig, (), (), (), (_freeRerollItem, _rvRerollItem, _freeRerollsPerkItem))
};

}  // namespace quorvane
