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

class UIEconomyTest : public UITest, public test::EconomyWorld {
  protected:
    void SetUp() override { ExpectContentLoaded(); }
    const PurchaseList& List(std::string_view guid) const {
        return *content.database.Find<PurchaseList>(guid);
    }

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
