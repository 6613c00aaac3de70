/*
 * Checks which means pays for a reroll, in what order, and what is taken when a payment fails. A
 * press tries a free reroll first, then a skip-it token, then a rewarded video, and reports
 * through two callbacks: one for a reroll that was granted, one for an attempt that has ended.
 * Token and video both draw on the run's rewarded rerolls, held by the reroll system. The fake
 * video service keeps its answer callback until the test finishes the video, which allows presses,
 * or the loss of the button, in between.
 */
#include "battle/run/upgrades/reroll_payment.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "battle/run/upgrades/reroll_system.h"
#include "core/ads/ads_service.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/skip_it_system.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Stands in for the ads service without ever answering by itself: the callback waits in pending
// until the test calls Finish.
class FakeVideos final : public IAdsService {
  public:
    void Initialize() override {}
    bool IsRewardedAdsReady() const override { return ready; }
    using IAdsService::ShowRewardedAds;
    void ShowRewardedAds(const std::string& placement, const AnalyticsItemList&,
                         std::function<void(bool)> onVideoRewarded) override {
        shown.push_back(placement);
        pending = std::move(onVideoRewarded);
    }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&, std::function<void()>) override {}
    // Needs a video that is waiting, since calling an empty std::function throws. The slot is
    // emptied before the call, so a callback that starts another video can fill it again.
    void Finish(bool success) { std::exchange(pending, nullptr)(success); }

    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
};

// Records the event from each overload and drops the rewards or the price passed with it.
class RecordedEconomy final : public EconomyAnalytics {
  public:
    void TrackEconomy(const EconomyEvent& event) override { events.push_back(event); }
    void TrackEconomy(const EconomyEvent& event, const Rewards&) override { events.push_back(event); }
    void TrackEconomy(const EconomyEvent& event, const Price&) override { events.push_back(event); }
    std::string CurrentLocation() const override { return "gameplay"; }
    std::vector<EconomyEvent> events;
};

class RerollPayments : public ::testing::Test {
  protected:
    // The order of the fields matters: run and skipIt are built from definitions, and skipIt also
    // refers to meta, so both must be declared before it. The free and rewarded items belong to
    // the run's inventory, the token to the meta inventory.
    RerollPayments()
        : definitions(
              {{"items/free.json", R"({"guid": "free"})"},
               {"items/rv.json", R"({"guid": "rv"})"},
               {"items/skip_it.json", R"({"guid": "skip_it"})"},
               {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["free", "rv"]})"},
               {"inventory/meta.json", R"({"guid": "meta", "inventoryItems": ["skip_it"]})"},
               {"reroll_configs/main.json",
                R"({"guid": "rerolls", "freeRerollItem": "free", "rvRerollItem": "rv"})"}}),
          run(definitions.Get<GameplayInventoryCollection>("run")),
          skipIt(&definitions.Get<InventoryItemData>("skip_it"), meta) {
        meta.Load(definitions.Get<InventoryCollection>("meta"), {});
    }
    // Kept out of the constructor so that a test can first mark the free reroll as used or hand
    // out a token; the reroll system reads the player's state when it grants the run's rerolls.
    void Start() {
        rerolls = std::make_unique<RerollSystem>(definitions.Get<RerollConfig>("rerolls"), run, meta, player,
                                                 endless);
        rerolls->Initialize();
        payment = std::make_unique<RerollPayment>(std::string(RerollPlacements::Upgrades), *rerolls, videos,
                                                  skipIt, analytics, economy);
    }
    // rerolled counts granted rerolls and settled counts finished attempts, so a failed video
    // raises settled alone.
    void Press() {
        payment->Pay([this] { ++rerolled; }, [this] { ++settled; });
    }
    // Flattens the recorded UI events to "action type". An event with a null type keeps the space
    // after its action, which is why an impression reads "impression ".
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const Json& call : sdk.calls)
            if (call["event"] == "ui")
                clicks.push_back(call["action"].get<std::string>() + " " +
                                 (call["type"].is_null() ? "" : call["type"].get<std::string>()));
        return clicks;
    }

    UpgradeDefinitions definitions;
    InventorySystem meta;
    GameplayInventorySystem run;
    RerollRuntimeData player;
    testing::FakeEndless endless;
    SkipItSystem skipIt;
    FakeVideos videos;
    testing::RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stages;
    VantorAnalyticsEvents analytics{sdk, location, level, stages, endless};
    RecordedEconomy economy;
    std::unique_ptr<RerollSystem> rerolls;
    // Built over *rerolls and declared after it, so it is also destroyed first.
    std::unique_ptr<RerollPayment> payment;
    int rerolled = 0;
    int settled = 0;
};

TEST_F(RerollPayments, AFreeRerollGoesFirstAndItsTextHidesWhileItIsTheOnlyOne) {
    Start();
    EXPECT_EQ(payment->GetPriceMark(), RerollPayment::PriceMark::Free);
    // A new player starts with one free reroll and four rewarded ones. No number is shown for the
    // free one; once it is spent, the text counts the other four.
    EXPECT_EQ(payment->RemainingText(), std::nullopt);
    payment->TrackImpression();
    // The second call is dropped, as the list of clicks below shows a single impression.
    payment->TrackImpression();
    Press();
    EXPECT_EQ(rerolled, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(payment->GetPriceMark(), RerollPayment::PriceMark::Video);
    EXPECT_THAT(payment->RemainingText(), Optional(std::string("Left: 4")));
    EXPECT_THAT(Clicks(), ElementsAre("impression ", "click free"));
    // The next showing of the view reports its impression again.
    payment->ForgetImpression();
    payment->TrackImpression();
    EXPECT_EQ(Clicks().size(), 3u);
}

TEST_F(RerollPayments, ATokenPaysBeforeAnyVideoAndAFailedVideoTakesNothing) {
    player.MarkFreeRerollUsed();
    meta.AddAmount("skip_it", 1);
    Start();
    EXPECT_EQ(payment->GetPriceMark(), RerollPayment::PriceMark::SkipIt);
    Press();
    EXPECT_EQ(rerolled, 1);
    // The free reroll was marked as used, so the run started with five rewarded ones. The token
    // replaces the video but not the reroll itself: 5 becomes 4.
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 4);
    ASSERT_EQ(economy.events.size(), 1u);
    EXPECT_EQ(economy.events[0].TransactionName, "upgrades_reroll");
    EXPECT_EQ(economy.events[0].Placement, "gameplay");
    EXPECT_TRUE(videos.shown.empty());

    Press();
    EXPECT_THAT(videos.shown, ElementsAre("upgrades_reroll"));
    EXPECT_TRUE(payment->IsPaying());
    Press();  // a second press while the video runs starts nothing
    EXPECT_EQ(videos.shown.size(), 1u);
    // A video that fails ends the attempt, so settled rises to 2, while the four rewarded rerolls
    // stay and none is granted.
    videos.Finish(false);
    EXPECT_EQ(rerolled, 1);
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 4);
    EXPECT_EQ(settled, 2);
    Press();
    videos.Finish(true);
    EXPECT_EQ(rerolled, 2);
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 3);
    // Four presses leave three clicks: the one made during the running video is not tracked, while
    // the one whose video failed is.
    EXPECT_THAT(Clicks(), ElementsAre("click skip_it", "click rv", "click rv"));
}

TEST_F(RerollPayments, TheButtonHidesWithoutRerollsOrAWayToPay) {
    player.MarkFreeRerollUsed();
    Start();
    EXPECT_TRUE(payment->CanShowButton(true));
    // A false argument hides the button even though a video is ready and rerolls remain.
    EXPECT_FALSE(payment->CanShowButton(false));
    videos.ready = false;
    EXPECT_FALSE(payment->CanShowButton(true));
    // With no video ready, a token alone is enough to bring the button back.
    meta.AddAmount("skip_it", 1);
    EXPECT_TRUE(payment->CanShowButton(true));
    // The token is still there, but it has no rewarded reroll left to pay for, so the button
    // hides.
    run.SetAmount("rv", 0);
    EXPECT_FALSE(payment->CanShowButton(true));
    // An endless run never runs out, and says nothing of how many are left.
    endless.running = true;
    EXPECT_TRUE(payment->CanShowButton(true));
    EXPECT_EQ(payment->RemainingText(), std::nullopt);
}

TEST_F(RerollPayments, AVideoThatAnswersAfterTheButtonIsGoneChangesNothing) {
    player.MarkFreeRerollUsed();
    Start();
    Press();
    // The callback outlives the payment inside videos, so running it must not reach into the
    // destroyed object. The reroll is not granted and all five rewarded ones remain.
    payment.reset();
    videos.Finish(true);
    EXPECT_EQ(rerolled, 0);
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 5);
}

}  // namespace
}  // namespace quorvane::test
