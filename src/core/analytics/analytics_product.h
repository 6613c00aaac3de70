#pragma once
// What the analytics services are told about items: the analytics fields of an inventory item, an amount
// of one, and the products and reward records built from lists of them.

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

enum class AnalyticsProductType { VirtualCurrency = 0, Item = 1 };

// The analytics fields of an inventory item; the item's definition carries them.
struct AnalyticsItemInfo {
    bool ignoreVantorAnalytics = false;
    std::string vantorAnalyticsType;
    std::string vantorAnalyticsTitle;
    AnalyticsProductType vantorAnalyticsProductType = AnalyticsProductType::VirtualCurrency;
};

// An item holder, a reward or a price line seen by analytics; a null item is one without data.
struct AnalyticsItemAmount {
    const AnalyticsItemInfo* item = nullptr;
    int amount = 0;
};
using AnalyticsItemList = std::optional<std::vector<AnalyticsItemAmount>>;

struct AnalyticsProductEntry {
    std::string name;
    std::string type;
    int amount = 0;
    bool operator==(const AnalyticsProductEntry&) const = default;
};

struct AnalyticsProduct {
    std::vector<AnalyticsProductEntry> items;
    std::vector<AnalyticsProductEntry> virtualCurrencies;
};

struct AnalyticsRewardRecord {
    std::string name;
    std::optional<AnalyticsProduct> product;
};

// None for a missing or empty list; otherwise the entries whose item exists and is not ignored, in order.
std::optional<AnalyticsProduct> BuildAnalyticsProduct(const AnalyticsItemList& list);

}  // namespace quorvane
