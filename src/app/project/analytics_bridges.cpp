/*
 * Turns what the game reports in its own terms into analytics records. Rewards, prices and economy
 * events become lists whose entries point into one shared ItemAnalyticsInfos cache, so that cache
 * has to outlive the bridges and the lists made from it. Inventory changes arrive through a
 * subscription and leave again as an event, while the rest are direct calls to the analytics
 * facades.
 */
#include "app/project/analytics_bridges.h"

#include "core/analytics/app_analytics_events.h"
#include "core/analytics/vantor_analytics_events.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/price_data.h"
#include "defs/items/reward.h"
#include "meta/economy/inventory_system.h"

namespace quorvane {

const AnalyticsItemInfo* ItemAnalyticsInfos::Find(const InventoryItemData* item) {
    if (item == nullptr)
        return nullptr;
    // A new guid gets an empty record that is filled below; a known one is returned as first read,
    // so later changes to the item's analytics fields are not picked up. Pointers handed out
    // earlier stay good as records are added, because std::map never moves its elements.
    auto [found, added] = _infos.try_emplace(item->Guid());
    if (added) {
        AnalyticsItemInfo& info = found->second;
        info.ignoreVantorAnalytics = item->IgnoreVantorAnalytics();
        info.vantorAnalyticsType = item->VantorAnalyticsType();
        info.vantorAnalyticsTitle = item->VantorAnalyticsTitle();
        // Whatever is not VIRTUAL_CURRENCY counts as an Item here.
        info.vantorAnalyticsProductType =
            item->GetVantorAnalyticsProductType() == VantorAnalyticsProductType::VIRTUAL_CURRENCY
                ? AnalyticsProductType::VirtualCurrency
                : AnalyticsProductType::Item;
    }
    return &found->second;
}

AnalyticsItemList ItemAnalyticsInfos::List(const Rewards& rewards) {
    std::vector<AnalyticsItemAmount> list;
    // One entry per reward, in order and without merging: two rewards of the same item with
    // amounts 5 and 10 give two entries, not one of 15. A reward with a null item would still be
    // listed, with a null info.
    for (const auto& reward : rewards)
        list.push_back({Find(reward->InventoryItemData()), reward->Amount()});
    return list;
}

AnalyticsItemList ItemAnalyticsInfos::List(const Price& price) {
    std::vector<AnalyticsItemAmount> list;
    for (const PriceData& line : price)
        list.push_back({Find(line.Item()), line.amount});
    return list;
}

EconomyEventData EconomyAnalyticsBridge::Data(const EconomyEvent& event) {
    EconomyEventData data;
    data.transactionName = event.TransactionName;
    data.placement = event.Placement;
    // With nothing spent, the field keeps its default instead of being assigned an empty list.
    if (!event.Spent.empty())
        data.spent = _infos.List(event.Spent);
    return data;
}

void EconomyAnalyticsBridge::TrackEconomy(const EconomyEvent& event) {
    _analytics.TrackEconomy(Data(event));
}

void EconomyAnalyticsBridge::TrackEconomy(const EconomyEvent& event, const Rewards& received) {
    _analytics.TrackEconomy(Data(event), _infos.List(received));
}

void EconomyAnalyticsBridge::TrackEconomy(const EconomyEvent& event, const Price& received) {
    _analytics.TrackEconomy(Data(event), _infos.List(received));
}

std::string EconomyAnalyticsBridge::CurrentLocation() const {
    return std::string(_analytics.CurrentLocation());
}

InventoryAnalyticsEvents::InventoryAnalyticsEvents(InventorySystem& inventory, ItemAnalyticsInfos& infos) {
    // The callback holds this object's address, so the object must stay where it is while
    // subscribed.
    _subscription =
        inventory.OnItemAmountChanged.Connect([this, &infos](const InventoryItemData& item, int amount) {
            // Find gives null only for a null item, and the address of a reference is never null,
            // so the dereference holds. Items marked ignoreVantorAnalytics are raised too, with
            // the flag in their record.
            _changed.Raise(*infos.Find(&item), amount);
        });
}

void SaveIntegrityAnalytics::TrackSaveIntegrityIssue(const SaveIntegrityIssue& issue) {
    _analytics.TrackSaveIntegrityIssue(SaveIntegrityIssueTypeName(issue.type), issue.fileName);
}

}  // namespace quorvane
