#pragma once
// The price of levelling a card: per rarity a table whose row i is the price of going from level i to
// level i + 1, in currency lines plus an amount of the card's own material. A rarity's number of rows is
// its maximum level. Out-of-range rarities and levels read the nearest row, so every table needs a row
// and the list a table.

#include "defs/items/price_data.h"
#include "defs/items/rarity.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class CollectibleLevelUpPrice {
  public:
    CollectibleLevelUpPrice() = default;
    CollectibleLevelUpPrice(quorvane::Price price, int materialAmounts)
        : _price(std::move(price)), _materialAmounts(materialAmounts) {}

    const quorvane::Price& Price() const { return _price; }
    int MaterialAmount() const { return _materialAmounts; }

  private:
    quorvane::Price _price;
    int _materialAmounts = 0;
    BOOST_DESCRIBE_CLASS(CollectibleLevelUpPrice, (), (), (), (_price, _materialAmounts))
};

class CollectibleLevelUpPrices {
  public:
    CollectibleLevelUpPrices() = default;
    explicit CollectibleLevelUpPrices(std::vector<CollectibleLevelUpPrice> rows)
        : _priceByLevel(std::move(rows)) {}

    int Count() const { return static_cast<int>(_priceByLevel.size()); }
    // Row clamp(level, 0, Count - 1).
    const CollectibleLevelUpPrice& GetPrice(int level) const;

  private:
    std::vector<CollectibleLevelUpPrice> _priceByLevel;
    BOOST_DESCRIBE_CLASS(CollectibleLevelUpPrices, (), (), (), (_priceByLevel))
};

class CollectibleLevelUpCollection {
  public:
    CollectibleLevelUpCollection() = default;
    explicit CollectibleLevelUpCollection(std::vector<CollectibleLevelUpPrices> tables)
        : _priceByRarity(std::move(tables)) {}

    const std::string& Guid() const { return _guid; }
    // A rarity past the last table reads the last one.
    const CollectibleLevelUpPrices& GetLevelUpPrices(RarityType rarity) const;
    // A new list: the row's currency lines in order, then the material line when its amount is above 0.
    quorvane::Price GetPrice(RarityType rarity, int level, const InventoryItemData* material) const;
    int GetMaterialPrice(RarityType rarity, int level) const;
    int GetMaxLevel(RarityType rarity) const { return GetLevelUpPrices(rarity).Count(); }

  private:
    std::string _guid;
    std::vector<CollectibleLevelUpPrices> _priceByRarity;  // index = rarity
    BOOST_DESCRIBE_CLASS(CollectibleLevelUpCollection, (), (), (), (_guid, _priceByRarity))
};

}  // namespace quorvane
