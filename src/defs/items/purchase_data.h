#pragma once
// Everything the player can buy or claim from the menu: how it is paid, what it costs, how often and how
// many times it can be taken, and what it gives. Purchases are read-only definitions; the purchase
// system runs them through a provider chosen by the price type.

#include "core/values/time_data.h"
#include "defs/items/chest_data.h"
#include "defs/items/price_data.h"
#include "defs/items/reward.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace quorvane {

// The value of RV is 3, as saved data and analytics know it.
enum class PriceType { FREE = 0, CURRENCY = 1, RV = 3 };
BOOST_DESCRIBE_ENUM(PriceType, FREE, CURRENCY, RV)

enum class PurchaseRewardType { INVENTORY_ITEM = 1, CHEST = 2 };
BOOST_DESCRIBE_ENUM(PurchaseRewardType, INVENTORY_ITEM, CHEST)

// How a grant is shown.
enum class RewardDisplayMode { NONE = 0, FLOATING = 1, OVERLAY = 2, OVERLAY_SPECIAL = 3, FLOATING_TEXT = 4 };
BOOST_DESCRIBE_ENUM(RewardDisplayMode, NONE, FLOATING, OVERLAY, OVERLAY_SPECIAL, FLOATING_TEXT)

// How a shop slot or a daily deal card shows a purchase.
class ShopSlotData {
  public:
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    // The icon's scale in a daily deal card; 0 or less reads as 1.
    float IconScale() const { return _iconScale > 0 ? _iconScale : 1.0f; }

  private:
    std::string _title;
    SpriteName _icon;
    float _iconScale = 1;
    BOOST_DESCRIBE_CLASS(ShopSlotData, (), (), (), (_title, _icon, _iconScale))
};

class PurchaseData {
  public:
    const std::string& Guid() const { return _guid; }
    PriceType GetPriceType() const { return _priceType; }
    const InventoryItemData* PriceItemData() const { return _priceItemData.Get(); }
    int PriceItemAmount() const { return _priceItemAmount; }
    bool DisplayCurrencyAmount() const { return _displayCurrencyAmount; }
    const TimeData& CooldownTime() const { return _cooldownTime; }
    int AvailableAmount() const { return _availableAmount; }
    int MaxPurchases() const { return _maxPurchases; }
    bool DisplayMaxPurchases() const { return _displayMaxPurchases; }
    const ShopSlotData& GetShopSlotData() const { return _shopSlotData; }
    const std::vector<Ref<PurchaseData>>& EquivalentPurchases() const { return _equivalentPurchases; }
    const std::string& PurchaseName() const { return _purchaseName; }
    PurchaseRewardType RewardType() const { return _rewardType; }
    quorvane::RewardDisplayMode RewardDisplayMode() const { return _rewardDisplayMode; }
    // A fresh list of new rewards on every call, so nobody changes the definition through them.
    Rewards GetRewards() const { return ToRewards(_rewards); }
    const std::vector<RewardData>& RewardsData() const { return _rewards; }
    const ChestDataAmount& Chest() const { return _chest; }

    bool HasCooldown() const { return _cooldownTime.HasCooldown(); }
    bool HasMaxPurchases() const { return _maxPurchases > 0; }
    bool IsCurrency() const { return _priceType == PriceType::CURRENCY; }
    bool IsInventoryItem() const { return _rewardType == PurchaseRewardType::INVENTORY_ITEM; }
    bool IsChest() const { return _rewardType == PurchaseRewardType::CHEST; }

  private:
    std::string _guid;
    PriceType _priceType = PriceType::FREE;
    Ref<InventoryItemData> _priceItemData;
    int _priceItemAmount = 0;
    bool _displayCurrencyAmount = false;
    TimeData _cooldownTime;
    int _availableAmount = 1;
    int _maxPurchases = 0;
    bool _displayMaxPurchases = false;
    ShopSlotData _shopSlotData;
    std::vector<Ref<PurchaseData>> _equivalentPurchases;
    std::string _purchaseName;
    PurchaseRewardType _rewardType = PurchaseRewardType::INVENTORY_ITEM;
    quorvane::RewardDisplayMode _rewardDisplayMode = quorvane::RewardDisplayMode::FLOATING;
    std::vector<RewardData> _rewards;
    ChestDataAmount _chest;
    BOOST_DESCRIBE_CLASS(PurchaseData, (), (), (),
                         (_guid, _priceType, _priceItemData, _priceItemAmount, _displayCurrencyAmount,
                          _cooldownTime, _availableAmount, _maxPurchases, _displayMaxPurchases, _shopSlotData,
                          _equivalentPurchases, _purchaseName, _rewardType, _rewardDisplayMode, _rewards,
                          _chest))
};

// A list of purchases: all those the menu prepares, or those that light the shop's alert.
class PurchaseList {
  public:
    virtual ~PurchaseList() = default;
    const std::vector<Ref<PurchaseData>>& Items() const { return _items; }

  private:
    std::string _guid;
    std::vector<Ref<PurchaseData>> _items;
    BOOST_DESCRIBE_CLASS(PurchaseList, (), (), (), (_guid, _items))
};
class PurchaseCollection : public PurchaseList {
    BOOST_DESCRIBE_CLASS(PurchaseCollection, (PurchaseList), (), (), ())
};
class PurchaseAlertCollection : public PurchaseList {
    BOOST_DESCRIBE_CLASS(PurchaseAlertCollection, (PurchaseList), (), (), ())
};

struct PurchaseButtonConfig {
    std::string guid;
    SpriteName defaultBackground;  // a paid purchase
    SpriteName freeBackground;     // free or for a video
    SpriteName adsIcon;
};
BOOST_DESCRIBE_STRUCT(PurchaseButtonConfig, (), (guid, defaultBackground, freeBackground, adsIcon))

}  // namespace quorvane
