#pragma once
// A chest or card pack as authored: its looks, its purchases, and the rules of its draws. Every open
// yields one unit card. The first opens give the fixed first rewards in order; after them an open whose
// count is a multiple of a guarantee layer's interval gives a card of that layer's rarity; every other
// open draws a rarity by the chest's weights. A duplicate card comes in an amount drawn from its rarity's
// range. Chests and card packs differ only in how the opening shows them.

#include "core/values/time_data.h"
#include "core/values/weight_percent.h"
#include "defs/items/rarity.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class PurchaseData;
class UnitCardItemData;

enum class ChestOpenType : std::int32_t { CHEST_UNLOCK = 0, CARD_PACK = 1 };
BOOST_DESCRIBE_ENUM(ChestOpenType, CHEST_UNLOCK, CARD_PACK)

// Every `interval`-th open gives a card of the rarity; an interval of 0 never applies.
struct ChestGuaranteeLayer {
    RarityType rarity = RarityType::COMMON;
    int interval = 0;
};
BOOST_DESCRIBE_STRUCT(ChestGuaranteeLayer, (), (rarity, interval))

struct RarityProbabilityItem {
    RarityType rarityType = RarityType::COMMON;
    WeightPercentItem probability;
};
BOOST_DESCRIBE_STRUCT(RarityProbabilityItem, (), (rarityType, probability))

class ChestData {
  public:
    const std::string& Guid() const { return _guid; }
    const std::string& Title() const { return _title; }
    ChestOpenType OpenType() const { return _openType; }
    RarityType CardPackRarity() const { return _cardPackRarity; }
    const SpriteName& ClosedIcon() const { return _closedIcon; }
    const SpriteName& OpenIcon() const { return _openIcon; }
    int DefaultTimesToGuaranteedItem() const { return _defaultTimesToGuaranteedItem; }
    RarityType RarityOfGuaranteedItem() const { return _rarityOfGuaranteedItem; }
    // Kept with the chest; nothing reads it.
    const PurchaseData* PrimaryMultiplePurchase() const { return _primaryMultiplePurchase.Get(); }
    // One open paid with the chest's key.
    const PurchaseData* PrimaryOnePurchase() const { return _primaryOnePurchase.Get(); }
    // One open at the alternative price, offered again by the opening popup.
    const PurchaseData* SecondaryPurchase() const { return _secondaryPurchase.Get(); }
    const PurchaseData* SecondaryMultiplePurchase() const { return _secondaryMultiplePurchase.Get(); }
    // The purchase that opens this chest for a video.
    const PurchaseData* AdsPurchase() const { return _adsPurchase.Get(); }
    // With each row's share and running share worked out from the weights.
    const std::vector<RarityProbabilityItem>& RarityProbabilityItems() const;
    const OrderedMap<RarityType, IntRangeValue>& ItemRangeByRarity() const { return _itemRangeByRarity; }
    const std::vector<Ref<UnitCardItemData>>& HardcodedRewards() const { return _hardcodedRewards; }
    const std::vector<Ref<UnitCardItemData>>& PrioritizedTenthItems() const { return _prioritizedTenthItems; }

    // The default layer first, then the extra layers in order.
    std::vector<ChestGuaranteeLayer> GetGuaranteeLayers() const;
    // The rarity of the layer that the open with this count falls on: of those whose interval divides
    // the count, the largest interval, the earlier layer on a tie.
    std::optional<RarityType> TryGetGuaranteedRarity(int claimCounter) const;
    // The first row whose running share reaches a draw in [0, 1); COMMON when none does.
    RarityType GetRandomRarity() const;
    // The rarity's range, else the first authored one, else {0, 0}.
    IntRangeValue GetItemRange(RarityType rarity) const;
    int GetRandomAmount(RarityType rarity) const;

  private:
    // Works out each row's share and running share from the weights, once: content stores the weights
    // alone. Leaves every share at 0 when the weights add up to 0.
    void RecalculateProbability() const;

    std::string _guid;
    std::string _title;
    ChestOpenType _openType = ChestOpenType::CHEST_UNLOCK;
    RarityType _cardPackRarity = RarityType::RARE;
    SpriteName _closedIcon;
    SpriteName _openIcon;
    int _defaultTimesToGuaranteedItem = 0;
    RarityType _rarityOfGuaranteedItem = RarityType::COMMON;
    std::vector<ChestGuaranteeLayer> _extraGuaranteeLayers;
    // Purchase Data
    Ref<PurchaseData> _primaryMultiplePurchase;
    Ref<PurchaseData> _primaryOnePurchase;
    Ref<PurchaseData> _secondaryPurchase;
    Ref<PurchaseData> _secondaryMultiplePurchase;
    Ref<PurchaseData> _adsPurchase;
    // Rarity Probability
    std::vector<RarityProbabilityItem> _rarityProbabilityItems;
    // Rarity Amount
    OrderedMap<RarityType, IntRangeValue> _itemRangeByRarity;
    // Hardcoded Rewards
    std::vector<Ref<UnitCardItemData>> _hardcodedRewards;
    // Guaranteed Item Priority
    std::vector<Ref<UnitCardItemData>> _prioritizedTenthItems;
    mutable std::optional<std::vector<RarityProbabilityItem>> _probabilities;
    BOOST_DESCRIBE_CLASS(ChestData, (), (), (),
                         (_guid, _title, _openType, _cardPackRarity, _closedIcon, _openIcon,
                          _defaultTimesToGuaranteedItem, _rarityOfGuaranteedItem, _extraGuaranteeLayers,
                          _primaryMultiplePurchase, _primaryOnePurchase, _secondaryPurchase,
                          _secondaryMultiplePurchase, _adsPurchase, _rarityProbabilityItems,
                          _itemRangeByRarity, _hardcodedRewards, _prioritizedTenthItems))
};

struct ChestDataAmount {
    Ref<ChestData> data;
    int amount = 1;
};
BOOST_DESCRIBE_STRUCT(ChestDataAmount, (), (data, amount))

}  // namespace quorvane
