#pragma once
// The view fixture with the economy's systems over the economy's test content: the held items, the grant
// path and the purchases, with a clock that moves only when told, and the publisher's reports recorded.

#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/purchase_alert_system.h"
#include "meta/economy/purchase_providers.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {

class UIEconomyTest : public UITest {
  protected:
    UIEconomyTest() {
        inventory.Load(content.Catalogue(), {});
        inventory.ClearDirty();
    }
    void SetUp() override {
        ASSERT_TRUE(content.loaded);
        for (const auto& error : content.database.Errors())
            ADD_FAILURE() << error.ToString();
    }
    int Held(std::string_view guid) const { return inventory.GetItem(guid)->Amount(); }
    const PurchaseList& List(std::string_view guid) const {
        return *content.database.Find<PurchaseList>(guid);
    }

    test::EconomyContent content;
    ManualClock clock{test::Noon()};
    test::FakeEconomyAnalytics analytics;
    test::FakeRewardPresenter presenter;
    InventorySystem inventory;
    int lastAvailableStage = 0;
    EnergySystem energy{content.Energy(), inventory, analytics, clock, [this] { return lastAvailableStage; }};
    RewardSystem rewards{inventory, energy, content.Energy(), analytics, presenter};
    CooldownSystem cooldowns{clock};
    SkipItSystem skipIt{content.Item("item.skip_it"), inventory};
    test::FakeRewardedVideo video;
    test::FakePurchaseHost host;
    PurchaseCountsTracker counts;
    PurchaseProviderFactory factory{inventory, *content.database.Find<PurchaseButtonConfig>("buttons.test"),
                                    video, skipIt};
    PurchaseSystem purchases{dynamic_cast<const PurchaseCollection&>(List("purchases.menu")),
                             cooldowns,
                             factory,
                             rewards,
                             analytics,
                             counts,
                             host};

    RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    FakeLevel level;
    FakeStages stages;
    FakeEndless endless;
    VantorAnalyticsEvents vantor{sdk, location, level, stages, endless};
};

}  // namespace quorvane::testing
