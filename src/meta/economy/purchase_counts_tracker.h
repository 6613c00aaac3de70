#pragma once
// How many times each purchase was ever taken, for the whole life of the profile. Purchase limits are
// not enforced here: whoever offers a purchase compares its count with the limit first. The map is the
// player record's member "PurchaseCounts".

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <string>

namespace quorvane {

class PurchaseData;

class PurchaseCountsTracker {
  public:
    int GetDirectPurchaseCount(const PurchaseData& purchase) const;
    // With the direct counts of its equivalents, one level deep.
    int GetPurchaseCount(const PurchaseData& purchase) const;
    void RegisterPurchase(const PurchaseData& purchase);

    const OrderedMap<std::string, int>& PurchaseCounts() const { return _counts; }
    void LoadData(OrderedMap<std::string, int> counts) { _counts = std::move(counts); }

    Event<const PurchaseData&> OnPurchaseRegistered;

  private:
    OrderedMap<std::string, int> _counts;
};

}  // namespace quorvane
