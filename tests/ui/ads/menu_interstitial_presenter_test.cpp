/*
 * Plays menu visits and queue events to see when an interstitial is shown and when the player is
 * first offered a choice between the ad and an offer. The presenter counts wins in the tracker and
 * puts a due event at the front of the queue; the event then drives the choice popup, the offer
 * popup and the ads service. An event stays running until its ad or offer is closed, so tests
 * close these by hand and check the running count. Ads, offers and the offer popup are fakes that
 * record their calls.
 */
#include "ui/ads/menu_interstitial_presenter.h"

#include "core/ads/ads_config.h"
#include "core/ads/ads_service.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/ads/show_interstitial_choice_queue_event.h"
#include "ui/ads/ui_interstitial_choice_popup.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/open_popup_queue_event.h"
#include "ui/ui_economy_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Interstitials that stay open until the test closes them; the rewarded half is never used here.
class InterstitialAds final : public IAdsService {
  public:
    void Initialize() override {}
    bool IsRewardedAdsReady() const override { return false; }
    using IAdsService::ShowRewardedAds;
    void ShowRewardedAds(const std::string&, const AnalyticsItemList&, std::function<void(bool)>) override {}
    bool IsInterstitialReady() const override { return ready; }
    // Keeps the callback instead of calling it, so the event that asked stays running until the
    // test closes the ad.
    void ShowInterstitial(const std::string& placementName, std::function<void()> onClosed) override {
        shown.push_back(placementName);
        open = std::move(onClosed);
    }
    // Empties the member before calling, so a callback that opens another interstitial does not
    // have its new callback wiped. Call it only while one is open: calling an empty std::function
    // throws.
    void CloseInterstitial() { std::exchange(open, nullptr)(); }

    bool ready = true;
    std::vector<std::string> shown;
    std::function<void()> open;
};

struct FakeOffer final : IOffer {
    bool IsPurchased() const override { return purchased; }
    bool purchased = false;
};

class FakeOffers final : public IOfferSystem {
  public:
    // Knows a single offer; null for any other guid stands for an offer that is not running.
    IOffer* GetOffer(std::string_view guid) override { return guid == "offer.no_ads" ? &offer : nullptr; }
    void MarkShown(IOffer&) override { ++shownCount; }
    FakeOffer offer;
    int shownCount = 0;
};

class FakeOfferPopup final : public UIBaseOfferPopup {
  public:
    using UIBaseOfferPopup::UIBaseOfferPopup;
    // Remembers the offer it was given, so a test can check that the popup was filled with the
    // right one.
    void Setup(IOffer& offer) override { setUpWith = &offer; }
    IOffer* setUpWith = nullptr;
};

class MenuInterstitialTest : public UIEconomyTest {
  protected:
    MenuInterstitialTest() {
        config.noAdsItemData = "item.gems";
        config.interstitialChoiceOfferData = "offer.no_ads";
        choice = &UIInterstitialChoicePopup::Create(Canvas(), theme, vantor);
        Node& offerRoot = AddRectChild(Canvas(), "UINoAdsOfferPopup").Stretch().GetNode();
        RectTransform& close = AddImage(offerRoot, "Close", {900, 1500}, {140, 140});
        offerPopup = &offerRoot.AddComponent<FakeOfferPopup>(
            close.GetNode().AddComponent<UIButtonClick>(close.GetNode().AddComponent<Button>()));
        offerRoot.SetActive(false);
        registry.Register("offer.no_ads", *offerPopup);
        // Makes each later menu start count as a return from a won stage.
        stages.lastWon = true;
    }

    // The menu scene starts again after a stage run.
    void StartMenu() {
        // The presenter is gone when this function returns, while the tracker and queue belong to
        // the fixture. Win counts therefore carry over between starts, and an event it queued has
        // to work without it.
        MenuInterstitialPresenter menu(config, ads, inventory, install, tracker, stages, queue, offers,
                                       registry, *choice);
        menu.Initialize();
        Step();
    }
    void TapNode(std::string_view path) {
        Node* node = scene.Find(std::string(path));
        // A failed assertion leaves just this helper, and the test that called it goes on.
        ASSERT_NE(node, nullptr) << path;
        // The tap point is computed from the node's layout, so the layout is brought up to date
        // first.
        RebuildLayout(*node);
        Tap(node->GetComponent<RectTransform>()->LocalToCanvas({0, 0}));
        Step();
    }
    void ChooseAd() { TapNode("Canvas/UIInterstitialChoicePopup/Frame/PlayWithAdsButton"); }
    void ChooseOffer() { TapNode("Canvas/UIInterstitialChoicePopup/Frame/CheckOfferButton"); }
    // Gives each "ui" analytics call as action:name:type, with "-" for a null type. Impressions
    // are included as well as clicks.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const Json& call : sdk.calls)
            if (call["event"] == "ui")
                clicks.push_back(call["action"].get<std::string>() + ":" + call["name"].get<std::string>() +
                                 ":" + (call["type"].is_null() ? "-" : call["type"].get<std::string>()));
        return clicks;
    }

    Theme theme;
    AdsConfig config;
    InterstitialAds ads;
    FakeInstall install;
    // Built from config, so it has to be declared after it.
    InterstitialAdTracker tracker{config, clock};
    EventQueueSystem queue;
    FakeOffers offers;
    OfferPopupRegistry registry;
    UIInterstitialChoicePopup* choice = nullptr;
    // Points to a component of a canvas node and must not be used once a test has destroyed that
    // node.
    FakeOfferPopup* offerPopup = nullptr;
};

TEST_F(MenuInterstitialTest, TheFirstDueInterstitialComesWithTheChoiceAndTheNextOneWithout) {
    // The first two wins only count up to 2. The third makes an interstitial due and sets the
    // count back to 0.
    StartMenu();
    StartMenu();
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_EQ(tracker.WinCount(), 2);

    StartMenu();
    EXPECT_TRUE(choice->IsOpen()) << "the third win";
    EXPECT_TRUE(tracker.IsInterstitialChoiceShown()) << "marked as soon as it is offered";
    EXPECT_EQ(tracker.WinCount(), 0);
    ChooseAd();
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_EQ(ads.shown, std::vector<std::string>{"menu_interstitial"});
    EXPECT_EQ(tracker.InterstitialDisplayCount(), 1);
    EXPECT_TRUE(tracker.IsInterstitialDisplayedThisMenuVisit());
    EXPECT_EQ(queue.RunningEvents(), 1) << "held until the advertisement closes";
    ads.CloseInterstitial();
    EXPECT_EQ(queue.RunningEvents(), 0);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"impression:interstitial_choice:-",
                                                  "click:interstitial_choice:interstitial"}));

    // After 180 seconds and three more wins the ad opens directly, with no tap on a choice, taking
    // the shown count from 1 to 2.
    clock.Advance(TimeSpan::FromSeconds(180));
    for (int win = 0; win < 3; ++win)
        StartMenu();
    EXPECT_FALSE(choice->IsOpen()) << "the choice is offered once";
    EXPECT_EQ(ads.shown.size(), 2u);
    EXPECT_EQ(tracker.InterstitialDisplayCount(), 2);
    ads.CloseInterstitial();
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(MenuInterstitialTest, AnOfferClosedUnboughtLeadsToTheInterstitialAndABoughtOneEndsTheEvent) {
    // The unbought round has to come first: the purchased flag lives in the shared offer and is
    // still set when the next round opens the popup.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "closed unbought");
        // Queues the event directly, so neither the presenter nor the number of wins plays a part.
        queue.EnqueueFront(std::make_shared<ShowInterstitialChoiceQueueEvent>(
            *choice, ads, tracker, offers, registry, "offer.no_ads", "menu_interstitial"));
        Step();
        const std::size_t shownBefore = ads.shown.size();
        ChooseOffer();
        ASSERT_TRUE(offerPopup->IsOpen());
        EXPECT_EQ(offerPopup->setUpWith, &offers.offer);
        // Set while the popup is open, because the event decides on closing whether an
        // interstitial still has to follow.
        offers.offer.purchased = bought;
        offerPopup->ClosePopup();
        EXPECT_EQ(ads.shown.size(), shownBefore + (bought ? 0 : 1));
        if (!bought)
            ads.CloseInterstitial();
        EXPECT_EQ(queue.RunningEvents(), 0);
        // The event is over by now, so this closing must not reach it again and show another ad.
        offerPopup->ClosePopup();
        EXPECT_EQ(ads.shown.size(), shownBefore + (bought ? 0 : 1)) << "a second closing completes nothing";
    }
    EXPECT_EQ(offers.shownCount, 2);
    // Entry 0 is the first round's impression and entry 1 its click. Choosing the offer sends no
    // type, unlike choosing the ad.
    EXPECT_EQ(Clicks()[1], "click:interstitial_choice:-");
}

TEST_F(MenuInterstitialTest, AnOfferThatCannotBeShownGoesStraightToTheInterstitial) {
    struct Case {
        const char* name;
        std::string offerGuid;
        bool registered;
    };
    // "offer.no_ads" is running but has no popup registered, and "offer.other" has a popup but no
    // running offer. The event needs both and otherwise goes on to the ad.
    for (const Case& c : {Case{"no offer data", "", true}, Case{"no popup for it", "offer.no_ads", false},
                          Case{"no running offer", "offer.other", true}}) {
        SCOPED_TRACE(c.name);
        OfferPopupRegistry popups;
        if (c.registered)
            popups.Register(c.offerGuid, *offerPopup);
        // The comparison below is with the whole list, so earlier rounds must not leave entries in
        // it.
        ads.shown.clear();
        queue.EnqueueFront(std::make_shared<ShowInterstitialChoiceQueueEvent>(
            *choice, ads, tracker, offers, popups, c.offerGuid, "arena_interstitial"));
        ChooseOffer();
        EXPECT_FALSE(offerPopup->IsOpen());
        EXPECT_EQ(ads.shown, std::vector<std::string>{"arena_interstitial"});
        ads.CloseInterstitial();
        EXPECT_EQ(queue.RunningEvents(), 0);
    }
    // An offer counts as shown only when its popup really opens.
    EXPECT_EQ(offers.shownCount, 0);
}

TEST_F(MenuInterstitialTest, WithNoInterstitialReadyTheDueEventCompletesAtOnceAndStillCounts) {
    ads.ready = false;
    // A single win is now enough, so each start below makes an interstitial due.
    config.interstitialWinsPerShow = 1;
    StartMenu();
    ChooseAd();
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(queue.RunningEvents(), 0);
    // Nothing was displayed, so the display count stays 0, yet the choice is used up and will not
    // be offered again.
    EXPECT_EQ(tracker.InterstitialDisplayCount(), 0);
    EXPECT_TRUE(tracker.IsInterstitialChoiceShown());

    clock.Advance(TimeSpan::FromSeconds(200));
    StartMenu();
    EXPECT_EQ(queue.RunningEvents(), 0) << "the plain event completes too";
    // The win is spent even though no ad could be shown, so it does not carry over to a later
    // visit.
    EXPECT_EQ(tracker.WinCount(), 0);
}

TEST_F(MenuInterstitialTest, AHolderOfTheNoAdsItemGetsNothingAndCountsNothing) {
    // This is the item the fixture named in config.noAdsItemData.
    inventory.AddAmount("item.gems", 1);
    // Four wins are more than the three that make an interstitial due, so a missing item check
    // would open the choice. The count stays at 0 as well, so no wins pile up for later.
    for (int win = 0; win < 4; ++win)
        StartMenu();
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_EQ(tracker.WinCount(), 0);
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(MenuInterstitialTest, TheDueInterstitialGoesAheadOfEverythingQueuedAndTheArenaNamesItsPlacement) {
    // With the choice already used, the due event is the plain interstitial and needs no tap.
    tracker.MarkInterstitialChoiceShown();
    Node& infoRoot = AddRectChild(Canvas(), "UIActiveCardInfoPopup").Stretch().GetNode();
    RectTransform& close = AddImage(infoRoot, "Close", {900, 1500}, {140, 140});
    auto& info = infoRoot.AddComponent<UIActiveCardInfoPopup>(
        close.GetNode().AddComponent<UIButtonClick>(close.GetNode().AddComponent<Button>()));
    infoRoot.SetActive(false);
    // Paused so that the popup cannot open before the interstitial is queued. Both are waiting on
    // Resume, and the interstitial goes first even though the popup has high priority.
    queue.Pause();
    queue.Enqueue(std::make_shared<OpenPopupQueueEvent>(info, EventPriority::High));

    tracker.LoadData(0, 1, true, 0, DateTime::Never());
    // A started and won arena match makes the next menu start a return from the arena, which
    // selects the arena placement. That start also clears the flag, as the last check shows.
    tracker.RegisterArenaMatchStarted();
    tracker.RegisterArenaMatchVictory();
    StartMenu();
    queue.Resume();
    EXPECT_EQ(ads.shown, std::vector<std::string>{"arena_interstitial"});
    EXPECT_FALSE(info.IsOpen());
    ads.CloseInterstitial();
    EXPECT_TRUE(info.IsOpen()) << "the queued popup follows";
    EXPECT_FALSE(tracker.IsReturningFromArena());
}

TEST_F(MenuInterstitialTest, ADestroyedOfferPopupLeavesTheRegistryAndTheChoiceFallsBackToTheInterstitial) {
    EXPECT_EQ(registry.TryGetPopup("offer.no_ads"), offerPopup);
    // The popup has to leave the registry when its node goes, or the next lookup would hand out a
    // dead pointer. The Step lets the destruction finish before the check.
    offerPopup->GetNode().Destroy();
    Step();
    EXPECT_EQ(registry.TryGetPopup("offer.no_ads"), nullptr);
    queue.EnqueueFront(std::make_shared<ShowInterstitialChoiceQueueEvent>(
        *choice, ads, tracker, offers, registry, "offer.no_ads", "menu_interstitial"));
    // The offer itself is still running; the missing popup alone sends the player on to the ad.
    ChooseOffer();
    EXPECT_EQ(ads.shown, std::vector<std::string>{"menu_interstitial"});
}

}  // namespace
}  // namespace quorvane::testing
