/*
 * Stores one count per purchase guid, reads a missing entry as 0, and announces each registration.
 */
#include "meta/economy/purchase_counts_tracker.h"

#include "defs/items/purchase_data.h"

namespace quorvane {

int PurchaseCountsTracker::GetDirectPurchaseCount(const PurchaseData& purchase) const {
    const auto found = _counts.find(purchase.Guid());
    return found != _counts.end() ? found->second : 0;
}

int PurchaseCountsTracker::GetPurchaseCount(const PurchaseData& purchase) const {
    // Taken twice itself, with equivalents taken 1 and 3 times, a purchase counts as 6.
    int count = GetDirectPurchaseCount(purchase);
    for (const auto& equivalent : purchase.EquivalentPurchases())
        if (equivalent)
            count += GetDirectPurchaseCount(*equivalent);
    return count;
}

void PurchaseCountsTracker::RegisterPurchase(const PurchaseData& purchase) {
    _counts[purchase.Guid()] = GetDirectPurchaseCount(purchase) + 1;
    // Raised after the write, so a listener reads the new count.
    OnPurchaseRegistered(purchase);
}

}  // namespace quorvane
