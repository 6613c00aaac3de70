/*
 * Runs the ads service against a fake SDK that holds the callbacks until the test fires them. This
 * lets a test choose the order of reward, close and replacement, and fire callbacks late or twice.
 * Status, before and finished notices go to one log together with the answers, so the expected
 * vectors check order as well as content.
 */
#include "core/ads/vantor_ads_service.h"

#include "core/ads/ads_sdk.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

// Holds what it was asked to show until the test ends it.
struct FakeAdsSdk final : IAdsSdk {
    bool rewardedReady = true, interstitialReady = true, acceptsInterstitial = true;
    // Handlers are appended and not overwritten, so a test can still fire those of a request that
    // has since been replaced.
    std::vector<RewardedAdHandlers> rewarded;
    std::optional<AnalyticsRewardRecord> lastReward;
    Json lastData;
    std::function<void()> interstitialClosed;

    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(const std::string&, RewardedAdHandlers handlers,
                      const std::optional<AnalyticsRewardRecord>& reward, const Json& data) override {
        rewarded.push_back(std::move(handlers));
        lastReward = reward;
        lastData = data;
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool ShowInterstitial(const std::string&, std::function<void()> onClosed, const Json& data) override {
        // The callback is kept even when the answer is a refusal, which makes a close after a
        // refusal possible.
        interstitialClosed = std::move(onClosed);
        lastData = data;
        return acceptsInterstitial;
    }
    void ShowConsentFlow(std::function<void(std::optional<std::string>)> onDone) override {
        // Answers within the call, so no test has to wait for consent.
        onDone(std::nullopt);
    }
};

class AdsServiceTest : public ::testing::Test {
  protected:
    // Initialize comes before the connections, so a status notice raised by it would not appear in
    // the log.
    AdsServiceTest() {
        service.Initialize();
        connections += service.OnRewardedStatusChanged.Connect([this] { log.push_back("status"); });
        connections += service.BeforeRewardedAdStarted.Connect([this] { log.push_back("before"); });
        connections += service.OnRewardedAdFinished.Connect([this] { log.push_back("finished"); });
    }
    // The answer is part of the entry, as in "video:true", so a wrong answer and a repeated one
    // both show up in the log.
    std::function<void(bool)> Record(std::string name) {
        return [this, name](bool rewarded) { log.push_back(name + (rewarded ? ":true" : ":false")); };
    }

    FakeAdsSdk sdk;
    testing::RecordingAnalytics analyticsSdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stages;
    testing::FakeEndless endless;
    VantorAnalyticsEvents analytics{analyticsSdk, location, level, stages, endless};
    VantorAdsService service{sdk, analytics};
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the service and the log its handlers write to
    // still exist.
    Connections connections;
};

TEST_F(AdsServiceTest, NoVideoReadyAnswersFalseAtOnce) {
    sdk.rewardedReady = false;
    service.ShowRewardedAds("reroll", Record("video"));
    // The answer comes before the status notice, and there is no "before" or "finished" because no
    // video was started.
    EXPECT_EQ(log, (std::vector<std::string>{"video:false", "status"}));
    EXPECT_TRUE(sdk.rewarded.empty());
}

TEST_F(AdsServiceTest, AVideoReportsItsRewardOnceAndItsEarlyCloseAsFalse) {
    location.SetLocation(UIInteractionLocation::Gameplay);
    const AnalyticsItemInfo gems{false, "currency", "gems", AnalyticsProductType::VirtualCurrency};
    // The amounts hold a pointer to the item, so it has to stay alive during the call.
    service.ShowRewardedAds("quick_patrol", std::vector<AnalyticsItemAmount>{{&gems, 5}}, Record("video"));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "status"}));
    ASSERT_TRUE(sdk.lastReward && sdk.lastReward->product);
    EXPECT_EQ(sdk.lastReward->product->virtualCurrencies[0].name, "gems");
    EXPECT_TRUE(sdk.lastData["gameplay_data"].contains("mission_progress"))
        << "rewarded videos carry progress";
    // Reward and close both arrive for a watched video. The close must not add a second answer,
    // and "finished" has to follow the answer.
    sdk.rewarded[0].onRewarded();
    sdk.rewarded[0].onClosed();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "status", "video:true", "finished", "status"}));

    log.clear();
    service.ShowRewardedAds("reroll", Record("early"));
    EXPECT_FALSE(sdk.lastReward) << "no rewards, no reward record";
    // Closing without a reward is the other way to end, and it gives false exactly once.
    sdk.rewarded[1].onClosed();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "status", "early:false", "finished", "status"}));
}

TEST_F(AdsServiceTest, ASecondRequestReplacesAPendingOne) {
    service.ShowRewardedAds("first", Record("first"));
    service.ShowRewardedAds("second", Record("second"));
    sdk.rewarded[1].onRewarded();
    sdk.rewarded[1].onClosed();
    // The replaced video closes last, and its callback hears nothing at all, neither true nor
    // false. The prefix test catches both, and "finished" does not match it.
    sdk.rewarded[0].onClosed();
    EXPECT_EQ(std::count(log.begin(), log.end(), "second:true"), 1);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("first"); }),
        0);
}

TEST_F(AdsServiceTest, AnInterstitialClosesOnceEvenWhenRefusedAndClosedLater) {
    int closed = 0;
    // On a refusal the service runs the callback itself, so a caller waiting for the close can go
    // on. The late close from the SDK must then leave the count at 1.
    sdk.acceptsInterstitial = false;
    service.ShowInterstitial("menu_interstitial", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    sdk.interstitialClosed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sdk.lastData.contains("gameplay_data"));

    sdk.acceptsInterstitial = true;
    service.ShowInterstitial("menu_interstitial", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    // When accepted, the callback waits for the SDK, and of two closes one counts: 1 becomes 2.
    sdk.interstitialClosed();
    sdk.interstitialClosed();
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsServiceTest, HandlersOutlivingTheServiceDoNothing) {
    // A second service on the same SDK, destroyed while its video is open. The handlers it left
    // behind must notice that and not touch it.
    auto owned = std::make_unique<VantorAdsService>(sdk, analytics);
    bool called = false;
    owned->ShowRewardedAds("reroll", [&](bool) { called = true; });
    owned.reset();
    sdk.rewarded[0].onRewarded();
    sdk.rewarded[0].onClosed();
    EXPECT_FALSE(called);
}

TEST_F(AdsServiceTest, LoadNoticesRefreshTheButtons) {
    sdk.OnRewardedLoaded.Raise();
    sdk.OnRewardedLoadFailed.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"status", "status"}));
}

}  // namespace
}  // namespace quorvane
