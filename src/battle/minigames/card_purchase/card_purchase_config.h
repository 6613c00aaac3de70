#pragma once
// The card purchase button's price (content/minigames/card_purchase/): the in-run item that pays, the
// first price of a run and what every purchase adds to it.

#include "defs/items/inventory_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace quorvane {

class CardPurchaseConfig {
  public:
    const InventoryItemData* PriceItemData() const { return _priceItemData.Get(); }
    std::int32_t InitialPrice() const { return _initialPrice; }
    std::int32_t PriceIncrement() const { return _priceIncrement; }

  private:
    Ref<InventoryItemData> _priceItemData;
    std::int32_t _initialPrice = 0;
    std::int32_t _priceIncrement = 0;
    BOOST_DESCRIBE_CLASS(CardPurchaseConfig, (), (), (), (_priceItemData, _initialPrice, _priceIncrement))
};

void RegisterCardPurchaseKinds(class KindRegistry& kinds);

}  // namespace quorvane
