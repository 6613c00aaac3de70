#pragma once
// What the economy reports: one transaction with its name, where it happened and what it spent, handed
// on with the grant that it pays for. The analytics facade answers to this interface, so the rules need
// no analytics service of their own.

#include "defs/items/price_data.h"
#include "defs/items/reward.h"

#include <string>

namespace quorvane {

struct EconomyEventData {
    std::string TransactionName;
    std::string Placement;
    Price Spent;
};

class EconomyAnalytics {
  public:
    virtual ~EconomyAnalytics() = default;
    virtual void TrackEconomy(const EconomyEventData& event) = 0;
    virtual void TrackEconomy(const EconomyEventData& event, const Rewards& received) = 0;
    virtual void TrackEconomy(const EconomyEventData& event, const Price& received) = 0;
    // The interface location in lower case, the placement of a purchase.
    virtual std::string CurrentLocation() const = 0;
};

}  // namespace quorvane
