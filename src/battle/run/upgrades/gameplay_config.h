#pragma once
// Values of a run that several rules read (content/gameplay_configs/): the in-run currency (coins, also
// the hand game's entry currency and the one the expand alert shows), the hand game's entry price, the
// item that counts mystery-shop cards, and what selling a hand card pays.

#include "defs/items/inventory_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace quorvane {

class GameplayConfig {
  public:
    const InventoryItemData* GameplayCurrencyItem() const { return _gameplayCurrencyItem.Get(); }
    std::int32_t PlayGameCost() const { return _playGameCost; }
    const InventoryItemData* MysteryShopCardItem() const { return _mysteryShopCardItem.Get(); }
    std::int32_t CardSellPrice() const { return _cardSellPrice; }

  private:
    Ref<InventoryItemData> _gameplayCurrencyItem;
    std::int32_t _playGameCost = 1;
    Ref<InventoryItemData> _mysteryShopCardItem;
    std::int32_t _cardSellPrice = 10;
    BOOST_DESCRIBE_CLASS(GameplayConfig, (), (), (),
                         (_gameplayCurrencyItem, _playGameCost, _mysteryShopCardItem, _cardSellPrice))
};

}  // namespace quorvane
