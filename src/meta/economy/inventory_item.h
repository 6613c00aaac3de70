#pragma once
// What the player holds of one catalogue item. The inventory owns one per item, at a stable address, so
// views and providers may keep a pointer for as long as the inventory lives. A detached copy (a price
// line shown as an item) changes nothing held.

#include "defs/items/price_data.h"
#include "defs/items/reward.h"
#include "engine/base/event.h"

#include <memory>
#include <vector>

namespace quorvane {

class InventoryItem {
  public:
    InventoryItem(const InventoryItemData* data, int amount) : _data(data), _amount(amount) {}
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    const quorvane::InventoryItemData* InventoryItemData() const { return _data; }
    int Amount() const { return _amount; }
    // Raises OnAmountChanged on every write, also when the value stays.
    void SetAmount(int amount) {
        _amount = amount;
        OnAmountChanged(*this);
    }

    Event<InventoryItem&> OnAmountChanged;

  private:
    const quorvane::InventoryItemData* _data;
    int _amount;
};

inline std::unique_ptr<InventoryItem> ToInventoryItem(const PriceData& line) {
    return std::make_unique<InventoryItem>(line.Item(), line.amount);
}
std::vector<std::unique_ptr<InventoryItem>> ToInventoryItemList(const Price& price);
inline std::unique_ptr<InventoryItem> GetInventoryItem(const Reward& reward) {
    return std::make_unique<InventoryItem>(reward.InventoryItemData(), reward.Amount());
}
inline std::unique_ptr<InventoryItem> GetInventoryItem(const RewardData& reward) {
    return std::make_unique<InventoryItem>(reward.InventoryItemData(), reward.Amount());
}

}  // namespace quorvane
