#pragma once
// What a purchase needs from the menu around it: opening a chest it paid for, holding the menu's event
// queue while its reward overlay is up, and the cohort and daily-deal answers that change what it grants.
// The menu supplies it; the purchase rules stay here.

#include "defs/items/purchase_data.h"
#include "meta/economy/economy_event.h"

#include <optional>

namespace quorvane {

// One chest opening to perform, with the economy event of the purchase that paid for it.
struct ChestPurchaseHolder {
    const ChestData* chest = nullptr;
    int amount = 1;
    std::optional<EconomyEvent> economyEvent;
};

class PurchaseHost {
  public:
    virtual ~PurchaseHost() = default;
    virtual void OpenChest(const ChestPurchaseHolder& holder) = 0;
    virtual void PauseMenuQueue() = 0;
    virtual void ResumeMenuQueue() = 0;

    virtual bool IsCardPackCohortA() const { return false; }
    // The cohort's pack amount for a chest's video purchase, when its configuration lists the chest.
    virtual std::optional<int> AdsCardPackAmount(const ChestData&) const { return std::nullopt; }
    // The rewards of a daily deal offered for this purchase today.
    virtual std::optional<Rewards> DailyDealRewards(const PurchaseData&) const { return std::nullopt; }
};

}  // namespace quorvane
