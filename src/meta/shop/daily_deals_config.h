#pragma once
// The authored daily deals: one pool per slot (a video deal, a cheap and a premium gem deal), days of the
// player's deal history whose slots are fixed, and how many slots a day asks to sell card material.

#include "defs/cards/unit_card_item_data.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class DailyDealEntry {
  public:
    const quorvane::PurchaseData* PurchaseData() const { return _purchaseData.Get(); }
    int Weight() const { return _weight; }
    int DiscountPercent() const { return _discountPercent; }
    bool HasDiscount() const { return _discountPercent > 0; }
    bool IsCardMaterial() const { return _isCardMaterial; }
    const UnitCardItemData* Card() const { return _card.Get(); }
    int MaterialAmount() const { return _materialAmount; }
    int CohortARewardAmount() const { return _cohortARewardAmount; }
    // Anything but COMMON, RARE and EPIC takes the legendary amount.
    int GetCohortAMaterialAmount(RarityType rarity) const;
    // Sells card material: by its flag, or because its purchase grants a bundle of random unit cards.
    bool IsMaterialDeal() const;

  private:
    Ref<quorvane::PurchaseData> _purchaseData;
    int _weight = 1;
    int _discountPercent = 0;
    bool _isCardMaterial = false;
    Ref<UnitCardItemData> _card;
    int _materialAmount = 1;
    int _cohortACommonAmount = 1;
    int _cohortARareAmount = 1;
    int _cohortAEpicAmount = 1;
    int _cohortALegendaryAmount = 0;
    int _cohortARewardAmount = 0;
    BOOST_DESCRIBE_CLASS(DailyDealEntry, (), (), (),
                         (_purchaseData, _weight, _discountPercent, _isCardMaterial, _card, _materialAmount,
                          _cohortACommonAmount, _cohortARareAmount, _cohortAEpicAmount,
                          _cohortALegendaryAmount, _cohortARewardAmount))
};

// A day whose slots are chosen by hand; an empty slot falls back to its pool.
class DailyDealsFixedDay {
  public:
    // Slot 0 is the video deal, 1 the cheap and 2 the premium one; null when the day leaves it open.
    const DailyDealEntry* GetDeal(int slot) const;

  private:
    std::optional<DailyDealEntry> _rvDeal;
    std::optional<DailyDealEntry> _cheapGemDeal;
    std::optional<DailyDealEntry> _premiumGemDeal;
    BOOST_DESCRIBE_CLASS(DailyDealsFixedDay, (), (), (), (_rvDeal, _cheapGemDeal, _premiumGemDeal))
};

class DailyDealsConfig {
  public:
    static constexpr int SLOTS_COUNT = 3;

    const std::string& Guid() const { return _guid; }
    // Entry d applies to the roll whose day index is d; null before the first or past the last.
    const DailyDealsFixedDay* GetFixedDay(int dayIndex) const;
    // Slot 0 the video deals, 1 the cheap and 2 the premium gem deals; empty for any other slot.
    const std::vector<DailyDealEntry>& GetSlotPool(int slot) const;
    int MaterialDealsPerDay() const { return _materialDealsPerDay; }

  private:
    std::string _guid;
    std::vector<DailyDealEntry> _rvDeals;
    std::vector<DailyDealEntry> _cheapGemDeals;
    std::vector<DailyDealEntry> _premiumGemDeals;
    std::vector<DailyDealsFixedDay> _fixedDays;
    int _materialDealsPerDay = 2;
    BOOST_DESCRIBE_CLASS(DailyDealsConfig, (), (), (),
                         (_guid, _rvDeals, _cheapGemDeals, _premiumGemDeals, _fixedDays,
                          _materialDealsPerDay))
};

}  // namespace quorvane
