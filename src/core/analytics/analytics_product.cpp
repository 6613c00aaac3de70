/*
 * Sorts item amounts into items and virtual currencies for analytics reports.
 */
#include "core/analytics/analytics_product.h"

namespace quorvane {

std::optional<AnalyticsProduct> BuildAnalyticsProduct(const AnalyticsItemList& list) {
    if (!list || list->empty())
        return std::nullopt;
    AnalyticsProduct product;
    for (const AnalyticsItemAmount& entry : *list) {
        if (entry.item == nullptr || entry.item->ignoreVantorAnalytics)
            continue;
        AnalyticsProductEntry made{entry.item->vantorAnalyticsTitle, entry.item->vantorAnalyticsType,
                                   entry.amount};
        if (entry.item->vantorAnalyticsProductType == AnalyticsProductType::Item)
            product.items.push_back(std::move(made));
        else
            product.virtualCurrencies.push_back(std::move(made));
    }
    // A list whose entries were all skipped still gives a product, with both vectors empty;
    // nullopt is kept for a missing or empty list.
    return product;
}

}  // namespace quorvane
