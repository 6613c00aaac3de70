/*
 * Sets up a bare scene around the bootstrapper and steps it frame by frame, to pin what happens on
 * the frame it starts and what waits for the next one. The queue, navigation, review, level and
 * feature systems are the real ones, while stages, advertisements and offers are simple fakes. All
 * of them live in one fixture and share one event queue, so the order of popups can be read from
 * that queue. Each test prepares its state, calls Add, then calls Frame twice and checks the
 * result.
 */
#include "app/scenes/menu_scene_bootstrapper.h"

#include "core/ads/ads_config.h"
#include "core/ads/ads_service.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "engine/base/clock.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "meta/cards/card_world.h"
#include "meta/cards/hero_world.h"
#include "meta/economy/inventory_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/event_queue/queue_event.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "meta/player/player_level_system.h"
#include "meta/player/progression_world.h"
#include "ui/ads/menu_interstitial_presenter.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/ads/ui_interstitial_choice_popup.h"
#include "ui/cards/menu_card_unlock_presenters.h"
#include "ui/features/menu_feature_unlock_presenter.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/player/menu_player_level_up_controller.h"
#include "ui/popups/ui_base_popup.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

class NoOffers final : public IOfferSystem {
  public:
    IOffer* GetOffer(std::string_view) override { return nullptr; }
    void MarkShown(IOffer&) override {}
};

// A queued popup that only records that it ran, and holds the queue until the test completes it.
class RecordingEvent final : public IQueueEvent {
  public:
    explicit RecordingEvent(EventPriority priority) : _priority(priority) {}
    int Priority() const override { return static_cast<int>(_priority); }
    // The callback is kept instead of called, so the queue counts this event as running until a
    // test calls complete itself.
    void Execute(std::function<void()> onCompleted) override {
        ++runs;
        complete = std::move(onCompleted);
    }
    int runs = 0;
    std::function<void()> complete;

  private:
    EventPriority _priority;
};

// No interstitial is ever ready, so the presenter's step runs and queues nothing.
class NoAds final : public IAdsService {
  public:
    void Initialize() override {}
    bool IsRewardedAdsReady() const override { return false; }
    using IAdsService::ShowRewardedAds;
    // Neither show method ever calls its callback, so a caller that waited for an advertisement to
    // end would wait forever. Both readiness checks answer false to keep callers from getting that
    // far.
    void ShowRewardedAds(const std::string&, const AnalyticsItemList&, std::function<void(bool)>) override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&, std::function<void()>) override {}
};

class MenuSceneBootstrapperTest : public ::testing::Test {
  protected:
    // The body runs after all the members below have been constructed, which is why it can already
    // use the scene, the queue and the navigation.
    MenuSceneBootstrapperTest() {
        features.Initialize();
        // Routines begun by the scene's components have to land in the same runner that Frame
        // steps, otherwise deferred work would never continue.
        scene.Services().Set<RoutineRunner>(&routines);
        // Only the queue is given, the same one the tests enqueue into. The other three
        // collaborators stay null in this fixture.
        navigation.Inject(queue, nullptr, nullptr, nullptr);
        Node& popupNode = scene.CreateNode("UIAppReviewPopup");
        popupNode.SetActive(false);
        Node& close = scene.CreateNode("Close");
        auto& closeClick = close.AddComponent<UIButtonClick>(close.AddComponent<Button>());
        // Another popup type takes the rating popup's place. The tests only ask whether it is
        // open, through the base class, so what matters is that it is registered under AppReview
        // on the next line.
        reviewPopup = &popupNode.AddComponent<UIActiveCardInfoPopup>(closeClick);
        navigation.SetPopup(MenuPopup::AppReview, *reviewPopup);
        // Runs before any test moves the stages, so MakeReviewDue raises its event with the review
        // system already initialized.
        reviews.Initialize();
    }
    // The frame number moves first, then the starts run, then the routines, so a routine begun by
    // a start is already there when Step runs in the same call. Work put off by one frame is
    // expected only after the second call.
    void Frame() {
        ++time.frame;
        scene.RunStarts();
        routines.Step();
    }
    void MakeReviewDue() {
        // Written before the event is raised: the event carries no value, so a listener has to
        // read the new index from stages.
        stages.lastAvailable = config.stageIndexToShowReview;
        stages.lastAvailableChanged();
    }
    MenuSceneBootstrapper& Add() {
        // The new component does not start here but in the next Frame. A second call adds another
        // bootstrapper beside the first, in the same scene.
        return scene.CreateNode("MenuSceneBootstrapper")
            .AddComponent<MenuSceneBootstrapper>(pendingPage, navigation, interstitials, levelUp,
                                                 featureUnlocks, heroUnlocks, unitCardUnlocks, reviews,
                                                 queue);
    }

    // Members are constructed in this order and destroyed in reverse, and many hold references to
    // earlier ones: the scene and the runner both take time. A new member belongs below everything
    // its initializer uses.
    FrameTime time;
    Scene scene{"MenuScene", &time};
    RoutineRunner routines{time};
    EventQueueSystem queue;
    UIMenuSceneNavigation& navigation =
        scene.CreateNode("UIMenuSceneNavigation")
            .AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
    quorvane::testing::FakeStages stages;
    AppReviewConfig config{"review.test", 3};
    EditorAppReviewService service;
    AppReviewSystem reviews{stages, config, service};
    // The bootstrapper writes back to this very variable, which is how a test sees that the page
    // was consumed.
    MenuNavigationPage pendingPage = MenuNavigationPage::Default;
    UIBasePopup* reviewPopup = nullptr;

    // The interstitial step's own collaborators: a fresh install, which is never shown one.
    quorvane::testing::RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    quorvane::testing::FakeLevel level;
    quorvane::testing::FakeEndless endless;
    VantorAnalyticsEvents analytics{sdk, location, level, stages, endless};
    AdsConfig adsConfig;
    NoAds ads;
    InventorySystem inventory;
    quorvane::testing::FakeInstall install;
    ManualClock clock{DateTime::Never()};
    InterstitialAdTracker tracker{adsConfig, clock};
    NoOffers offers;
    OfferPopupRegistry offerPopups;
    Node& choiceNode = scene.CreateNode("UIInterstitialChoicePopup");
    // One click component fills both button arguments of the choice popup, which is enough while
    // NoAds reports no interstitial.
    UIButtonClick& playWithAds = choiceNode.AddComponent<UIButtonClick>(choiceNode.AddComponent<Button>());
    UIInterstitialChoicePopup& choice =
        choiceNode.AddComponent<UIInterstitialChoicePopup>(playWithAds, playWithAds, analytics);
    // Shares the queue with the review, so anything this presenter enqueued would show up in the
    // WaitingEvents count.
    MenuInterstitialPresenter& interstitials =
        scene.CreateNode("MenuInterstitialPresenter")
            .AddComponent<MenuInterstitialPresenter>(adsConfig, ads, inventory, install, tracker, stages,
                                                     queue, offers, offerPopups, choice);

    // The level and the features over the progression's test world.
    test::EconomyWorld world;
    test::ProgressionContent progression{world.content};
    Event<> background;
    PlayerLevelSystem playerLevel{*progression.levels, world.rewards, background};
    MenuPlayerLevelUpController levelUp{playerLevel, navigation};
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    FeatureUnlockSystem features{*progression.features, debugger, tutorials};
    MenuFeatureUnlockPresenter featureUnlocks{navigation, features};
    // The card unlock presenters, over collections with nothing earned.
    test::HeroWorld heroWorld;
    test::CardWorld cardWorld;
    MenuHeroUnlockPresenter heroUnlocks{heroWorld.heroes, navigation};
    MenuUnitCardUnlockPresenter unitCardUnlocks{cardWorld.cards, navigation};
};

TEST_F(MenuSceneBootstrapperTest, TheLevelUpAndTheFeatureUnlocksStartOneFrameAfterTheScene) {
    playerLevel.LoadData(0, 0);
    // Gaining the experience leaves the level index at 0. The step to 1 is taken by the level-up
    // controller once the bootstrapper has started it, on the second frame.
    playerLevel.AddExperience(100);
    FeatureItem& silent = *features.GetFeatureItem("feature.stage0");  // announced without a popup
    features.AddPendingUnlockFeature(silent);
    Add();
    Frame();
    EXPECT_EQ(playerLevel.CurrentLevelIndex(), 0) << "the scene has only just started";
    EXPECT_FALSE(silent.IsUnlocked());
    Frame();
    EXPECT_EQ(playerLevel.CurrentLevelIndex(), 1);
    EXPECT_TRUE(silent.IsUnlocked());
    // Both have been started by now, and are disposed while the systems they refer to still stand.
    levelUp.Dispose();
    featureUnlocks.Dispose();
}

TEST_F(MenuSceneBootstrapperTest, APendingArenaPageIsAppliedOneFrameAfterTheStartAndOnlyOnce) {
    pendingPage = MenuNavigationPage::Arena;
    Add();
    Frame();
    EXPECT_EQ(pendingPage, MenuNavigationPage::Arena) << "the scene has only just started";
    Frame();
    // Back at Default, the page is no longer pending, so nothing is left to apply a second time.
    EXPECT_EQ(pendingPage, MenuNavigationPage::Default);
}

TEST_F(MenuSceneBootstrapperTest, ADueReviewWaitsBehindEverythingElseInTheQueue) {
    MakeReviewDue();
    ASSERT_TRUE(reviews.HasPendingReview());
    auto first = std::make_shared<RecordingEvent>(EventPriority::Normal);
    queue.Enqueue(first);  // running: the review queues behind it
    Add();
    Frame();
    Frame();
    // The count includes the running event: one running and one waiting make 2.
    EXPECT_EQ(queue.WaitingEvents(), 2u) << "the running event and the rating popup behind it";
    EXPECT_FALSE(reviewPopup->IsOpen());
    auto later = std::make_shared<RecordingEvent>(EventPriority::Normal);
    queue.Enqueue(later);
    // Completing an event makes the queue pick the next one within the same call, so the results
    // are checked without another Frame.
    first->complete();
    EXPECT_EQ(later->runs, 1) << "a NORMAL event queued later still goes ahead of the LOW review";
    EXPECT_FALSE(reviewPopup->IsOpen());
    later->complete();
    EXPECT_TRUE(reviewPopup->IsOpen());
}

TEST_F(MenuSceneBootstrapperTest, NoReviewIsAskedForWhenNoneIsDueOrItWasShown) {
    Add();
    Frame();
    Frame();
    EXPECT_FALSE(reviewPopup->IsOpen());

    // The second case goes on in the same scene: the review becomes due and is marked as shown
    // before a new bootstrapper starts, so being due once is not enough to open the popup.
    MakeReviewDue();
    reviews.MarkReviewShown();
    Add();
    Frame();
    Frame();
    EXPECT_FALSE(reviewPopup->IsOpen());
}

}  // namespace
}  // namespace quorvane
