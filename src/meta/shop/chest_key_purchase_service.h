#pragma once
// Spending every key held for a chest or card pack at once. A chest's key is the price item of its
// one-open purchase; one action spends them all, counts one purchase of that purchase, and opens them
// together in one popup, whose economy transaction names every key spent.

#include <string_view>

namespace quorvane {

class ChestData;
class InventorySystem;
class PurchaseCountsTracker;
class PurchaseData;
class PurchaseHost;
class VantorAnalyticsEvents;

class ChestKeyPurchaseService {
  public:
    static constexpr std::string_view TRANSACTION_NAME = "purchase_chest";

    ChestKeyPurchaseService(InventorySystem& inventorySystem, PurchaseHost& navigation,
                            VantorAnalyticsEvents& analytics, PurchaseCountsTracker& purchaseCountsTracker)
        : _inventorySystem(inventorySystem),
          _navigation(navigation),
          _analytics(analytics),
          _purchaseCountsTracker(purchaseCountsTracker) {}

    // The keys held: the amount of the purchase's price item, 0 without one.
    int GetKeysOwned(const PurchaseData& keyPurchase) const;
    // Nothing when no key is held.
    void OpenChestsWithAllKeys(const ChestData& chest, const PurchaseData& keyPurchase);

  private:
    InventorySystem& _inventorySystem;
    PurchaseHost& _navigation;
    VantorAnalyticsEvents& _analytics;
    PurchaseCountsTracker& _purchaseCountsTracker;
};

}  // namespace quorvane
