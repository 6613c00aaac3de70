#pragma once
// What the economy reports: one transaction with its name, where it happened and what it spent, handed
// on with the grant that it pays for. Its spent lines are typed price lines; the analytics facade, which
// answers to the interface below, turns them into the items of its own economy record.

#include "defs/items/price_data.h"
#include "defs/items/reward.h"

#include <string>

namespace quorvane {

struct EconomyEvent {
    std::string TransactionName;
    std::string Placement;
    Price Spent;
};

class EconomyAnalytics {
  public:
    virtual ~EconomyAnalytics() = default;
    virtual void TrackEconomy(const EconomyEvent& event) = 0;
    virtual void TrackEconomy(const EconomyEvent& event, const Rewards& received) = 0;
    virtual void TrackEconomy(const EconomyEvent& event, const Price& received) = 0;
    // The interface location in lower case, the placement of a purchase.
    virtual std::string CurrentLocation() const = 0;
};

}  // namespace quorvane
