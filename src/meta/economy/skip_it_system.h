#pragma once
// Skip-it tokens stand in for a rewarded video: wherever an action is offered for a video, a held token
// is spent first and the action completes at once. The tokens are an ordinary inventory item, named by
// the advertisement configuration; this system counts, spends and announces them.

#include "defs/items/price_data.h"
#include "engine/base/event.h"

namespace quorvane {

class InventoryItemData;
class InventorySystem;

class SkipItSystem {
  public:
    static constexpr int Cost = 1;

    SkipItSystem(const InventoryItemData* skipItItem, InventorySystem& inventory);
    SkipItSystem(const SkipItSystem&) = delete;
    SkipItSystem& operator=(const SkipItSystem&) = delete;

    const InventoryItemData* ItemData() const { return _item; }
    // 0 when the token is not in the catalogue.
    int Amount() const;
    bool IsAvailable() const { return Amount() > 0; }

    // Spends one token: OnAmountChanged (through the inventory), then OnSkipItUsed.
    bool TryConsume();
    // What an action paid with a token reports as spent.
    Price BuildSpentPrice() const { return {PriceData(_item, Cost)}; }
    void SetAmount(int amount);

    // Whatever changed the count: a grant, a spend, a debug option.
    Event<> OnAmountChanged;
    Event<> OnSkipItUsed;

  private:
    const InventoryItemData* _item;
    InventorySystem& _inventory;
    Connection _inventoryChanged;
};

}  // namespace quorvane
