#pragma once
// Where the rules meet analytics. The economy, the inventory, the daily rewards and the save integrity log
// report in their own terms; these turn that into the analytics facades' records, with each catalogue
// item's analytics fields looked up once and kept for the run.

#include "core/analytics/analytics_product.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/saves/save_integrity.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/economy_event.h"

#include <map>
#include <string>

namespace quorvane {

class AppAnalyticsEvents;
class InventoryItemData;
class InventorySystem;

// The analytics fields of the catalogue's items, by guid; a pointer stays valid for the run.
class ItemAnalyticsInfos {
  public:
    const AnalyticsItemInfo* Find(const InventoryItemData* item);
    AnalyticsItemList List(const Rewards& rewards);
    AnalyticsItemList List(const Price& price);

  private:
    std::map<std::string, AnalyticsItemInfo> _infos;
};

class EconomyAnalyticsBridge final : public EconomyAnalytics {
  public:
    EconomyAnalyticsBridge(VantorAnalyticsEvents& analytics, ItemAnalyticsInfos& infos)
        : _analytics(analytics), _infos(infos) {}
    void TrackEconomy(const EconomyEvent& event) override;
    void TrackEconomy(const EconomyEvent& event, const Rewards& received) override;
    void TrackEconomy(const EconomyEvent& event, const Price& received) override;
    std::string CurrentLocation() const override;

  private:
    EconomyEventData Data(const EconomyEvent& event);

    VantorAnalyticsEvents& _analytics;
    ItemAnalyticsInfos& _infos;
};

class DailyRewardsAnalyticsBridge final : public DailyRewardsAnalytics {
  public:
    DailyRewardsAnalyticsBridge(VantorAnalyticsEvents& analytics, ItemAnalyticsInfos& infos)
        : _analytics(analytics), _infos(infos) {}
    void TrackDailyRewardStarted(int day) override { _analytics.TrackDailyRewardStarted(day); }
    void TrackDailyRewardStep(int day, const Rewards& rewards) override {
        _analytics.TrackDailyRewardStep(day, _infos.List(rewards));
    }
    void TrackDailyRewardCompleted(int day, const Rewards& rewards) override {
        _analytics.TrackDailyRewardCompleted(day, _infos.List(rewards));
    }

  private:
    VantorAnalyticsEvents& _analytics;
    ItemAnalyticsInfos& _infos;
};

class InventoryAnalyticsEvents final : public IInventoryEvents {
  public:
    InventoryAnalyticsEvents(InventorySystem& inventory, ItemAnalyticsInfos& infos);
    Event<const AnalyticsItemInfo&, int>& OnItemAmountChanged() override { return _changed; }

  private:
    Event<const AnalyticsItemInfo&, int> _changed;
    Connection _subscription;
};

class SaveIntegrityAnalytics final : public ISaveIntegrityIssueTracker {
  public:
    explicit SaveIntegrityAnalytics(AppAnalyticsEvents& analytics) : _analytics(analytics) {}
    void TrackSaveIntegrityIssue(const SaveIntegrityIssue& issue) override;

  private:
    AppAnalyticsEvents& _analytics;
};

}  // namespace quorvane
