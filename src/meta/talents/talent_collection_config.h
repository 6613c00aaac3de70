#pragma once
// The one authored set-up of the talent collection: every talent, the level cap shared by all, the rarity
// weights of a random draw, the talents that the first draws hand out in order, and the two prices of a
// draw, each rising in tiers with the number of draws paid.

#include "core/values/weight_percent.h"
#include "defs/items/chest_data.h"
#include "defs/items/price_data.h"
#include "defs/items/rarity.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class BaseTalentData;

// The price of the draw after `drawCount` paid ones: a tier per `drawsPerTier` draws, and past the last
// tier its value plus `increment` for each tier beyond. `tiers` must not be empty.
int GetTieredPrice(int drawCount, const std::vector<int>& tiers, int increment, int drawsPerTier);

class TalentPriceSettings {
  public:
    const InventoryItemData* CurrencyItemData() const { return _currencyItemData.Get(); }
    const InventoryItemData* SecondaryCurrencyItemData() const { return _secondaryCurrencyItemData.Get(); }
    const std::vector<int>& PriceTiers() const { return _priceTiers; }
    const std::vector<int>& SecondaryPriceTiers() const { return _secondaryPriceTiers; }

    int GetPrice(int drawCount) const;
    int GetSecondaryPrice(int drawCount) const;
    PriceData GetPriceData(int drawCount) const;
    PriceData GetSecondaryPriceData(int drawCount) const;
    // Primary, then secondary.
    Price GetAllPriceData(int drawCount) const;

  private:
    Ref<InventoryItemData> _currencyItemData;
    std::vector<int> _priceTiers;
    int _tierIncrement = 0;
    int _drawsPerTier = 4;
    Ref<InventoryItemData> _secondaryCurrencyItemData;
    std::vector<int> _secondaryPriceTiers;
    int _secondaryTierIncrement = 0;
    int _secondaryDrawsPerTier = 4;
    BOOST_DESCRIBE_CLASS(TalentPriceSettings, (), (), (),
                         (_currencyItemData, _priceTiers, _tierIncrement, _drawsPerTier,
                          _secondaryCurrencyItemData, _secondaryPriceTiers, _secondaryTierIncrement,
                          _secondaryDrawsPerTier))
};

class TalentCollectionConfig {
  public:
    // A copy, in authored order.
    std::vector<const BaseTalentData*> GetCollection() const;
    int MaxLevelIndex() const { return _maxLevelIndex; }
    const std::vector<RarityProbabilityItem>& RarityProbabilityItems() const {
        return _rarityProbabilityItems;
    }
    // Entries that name no talent read as null.
    std::vector<const BaseTalentData*> FirstUnlockOrder() const;
    const TalentPriceSettings& PriceSettings() const { return _priceSettings; }

  private:
    std::string _guid;
    std::vector<Ref<BaseTalentData>> _collection;
    int _maxLevelIndex = 2;
    std::vector<RarityProbabilityItem> _rarityProbabilityItems;
    std::vector<Ref<BaseTalentData>> _firstUnlockOrder;
    TalentPriceSettings _priceSettings;
    BOOST_DESCRIBE_CLASS(TalentCollectionConfig, (), (), (),
                         (_guid, _collection, _maxLevelIndex, _rarityProbabilityItems, _firstUnlockOrder,
                          _priceSettings))
};

}  // namespace quorvane
