/*
 * Checks when an offer qualifies, how long it stays on sale, when its popup may appear and how its
 * purchase ends it. The tests share one OfferSystem over the economy's test content and steer it
 * through progress fields, item amounts, purchase counts, interstitial counts and a clock moved by
 * hand. Asking whether an offer's conditions are met can also start its window, so the order of
 * the calls matters. Derived fixtures carry the same system into the popup queue, a shop slot and
 * offer-enabled features. The last tests cover content rules, pure layout and title functions, and
 * the button that leads to the shop.
 */
#include "core/ads/ads_config.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/time/time_service.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/features_kinds.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_world.h"
#include "meta/features/offer_feature_unlock_processor.h"
#include "meta/offers/offer_data.h"
#include "meta/offers/offer_feature_offers.h"
#include "meta/offers/offer_system.h"
#include "ui/ads/offer_popup.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/offers/menu_offer_presenter.h"
#include "ui/offers/ui_offer_rewards_popup.h"
#include "ui/offers/ui_offer_time_left_view.h"
#include "ui/rewards/ui_purchase_button.h"
#include "ui/shop/ui_navigate_shop_button.h"
#include "ui/shop/ui_shop_page.h"
#include "ui/shop/ui_shop_slots.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

// Both indices count from 0, so stageIndex 2 is the third stage and levelIndex 1 the second level.
// Writing a field raises no event, so a test sets the fields first and then asks the system, or
// has the offer judged again itself.
class FakeOfferProgress final : public OfferProgress {
  public:
    int LastAvailableStageIndex() const override { return stageIndex; }
    int PlayerLevelIndex() const override { return levelIndex; }
    int DaysSinceInstall() const override { return days; }
    bool IsHeroUnlocked(const HeroItemData&) const override { return false; }
    Event<>* OnHeroUnlockedChanged(const HeroItemData&) override { return nullptr; }

    int stageIndex = 0, levelIndex = 0, days = 0;
};

// The offers of the economy's test content: "offer.stage3" (free, from the third stage and the second
// level, a 48 h window, disabled by owning dust, popped up on first eligibility), "offer.launch" (at the
// first menu visit, once the video purchase was taken) and "offer.after_ads" (after three interstitials,
// disabled by the video purchase). The player holds gems enough for the currency one.
class OffersTest : public UIEconomyTest {
  protected:
    // A currency offer is on sale only while its price can be paid.
    OffersTest() { inventory.GetItem("item.gems")->SetAmount(100); }
    // The guid must be one that the test content authors, since the result of the search is
    // dereferenced at once.
    const OfferData& Data(const char* guid) const { return *content.database.Find<OfferData>(guid); }
    Offer& Get(const char* guid) { return offers.GetOffer(Data(guid)); }
    // Only raises the purchase count and goes through no button or store callback. Whatever reacts
    // to it must therefore be watching the count.
    void Buy(const char* guid) { counts.RegisterPurchase(content.Purchase(guid)); }

    FixedTimeZone zone;
    TimeService timeService{clock, zone};
    FakeOfferProgress progress;
    AdsConfig ads;
    InterstitialAdTracker interstitials{ads, clock};
    // Comes last because it is built from the progress, counts, interstitials and inventory above
    // it.
    OfferSystem offers{progress, counts, interstitials, inventory};
};

TEST_F(OffersTest, TheUnlockConditionsReadProgressOwnedItemsAndPurchases) {
    Offer& offer = Get("offer.stage3");
    struct Case {
        const char* name;
        int stageIndex, levelIndex, dust;
        bool met;
    };
    // The first case meets every condition, and each other one breaks exactly one of them, so a
    // failure points at the condition concerned.
    for (const Case& c : {Case{"the third stage and the second level", 2, 1, 0, true},
                          Case{"the second stage", 1, 1, 0, false}, Case{"the first level", 2, 0, 0, false},
                          Case{"dust owned", 2, 1, 1, false}}) {
        SCOPED_TRACE(c.name);
        progress.stageIndex = c.stageIndex;
        progress.levelIndex = c.levelIndex;
        inventory.GetItem("item.dust")->SetAmount(c.dust);
        EXPECT_EQ(offers.AreUnlockConditionsMet(offer, purchases), c.met);
    }
    // The last case left one dust owned, which alone disables the offer. Taking it away leaves the
    // purchase as the only reason for the refusal that follows.
    inventory.GetItem("item.dust")->SetAmount(0);
    Buy("purchase.free");
    EXPECT_FALSE(offers.AreUnlockConditionsMet(offer, purchases)) << "bought";

    Offer& launch = Get("offer.launch");
    EXPECT_FALSE(offers.AreUnlockConditionsMet(launch, purchases)) << "its required purchase not taken yet";
    Buy("purchase.video");
    EXPECT_TRUE(offers.AreUnlockConditionsMet(launch, purchases));
    // The same video purchase that admits the launch offer rules this one out.
    EXPECT_FALSE(offers.AreUnlockConditionsMet(Get("offer.after_ads"), purchases)) << "disabled by the video";
}

TEST_F(OffersTest, AWindowStartsAtTheFirstQualificationAndAnExpiredOneNeverQualifiesAgain) {
    progress.stageIndex = 2;
    progress.levelIndex = 1;
    Offer& offer = Get("offer.stage3");
    // This is more than a question: the first time the conditions hold, it starts the 48 h window
    // that the rest of the test measures.
    ASSERT_TRUE(offers.AreConditionsMet(offer, purchases));
    clock.Advance(TimeSpan::FromHours(20));
    // 48 h less the 20 h that have passed.
    EXPECT_EQ(offer.TimeRemaining(), TimeSpan::FromHours(28));
    clock.Advance(TimeSpan::FromHours(28));
    // The clock stands at exactly 48 h, so nothing is left and the end of the window already
    // counts as expired.
    EXPECT_TRUE(offer.IsAvailabilityWindowExpired());
    EXPECT_FALSE(offers.AreConditionsMet(offer, purchases));

    // After a restart, from the save.
    OfferSystem restarted{progress, counts, interstitials, inventory};
    // The new system has no memory of its own, and progress still qualifies. Only the loaded save
    // can tell it that the window has run out; without it the offer would get a fresh 48 h.
    restarted.LoadData(offers.GetSaveData());
    EXPECT_FALSE(restarted.AreConditionsMet(restarted.GetOffer(Data("offer.stage3")), purchases));
}

TEST_F(OffersTest, PersistenceAndTriggersDecideThePopups) {
    progress.stageIndex = 2;
    progress.levelIndex = 1;
    Offer& once = Get("offer.stage3");
    // Registers the first menu visit of this session, which the launch offer's trigger depends on
    // further down.
    offers.RegisterMenuLaunch();
    EXPECT_TRUE(offers.IsEligible(once, purchases)) << "on first eligibility";
    offers.MarkShown(once);
    EXPECT_FALSE(offers.IsEligible(once, purchases)) << "shown once";

    // The launch offer requires this purchase; without it the eligibility check would fail
    // whatever the visit.
    Buy("purchase.video");
    Offer& launch = Get("offer.launch");
    EXPECT_TRUE(offers.IsEligible(launch, purchases)) << "the first menu visit of the session";
    offers.MarkShown(launch);
    // The second visit in the same system, so the trigger for a first visit no longer holds.
    offers.RegisterMenuLaunch();
    EXPECT_FALSE(offers.IsEligible(launch, purchases)) << "a later visit of the same session";
    OfferSystem nextStart{progress, counts, interstitials, inventory};
    // The save carries what was shown, while the count of visits begins again with the new system.
    // That lets the launch offer return once in each start, although it was shown before.
    nextStart.LoadData(offers.GetSaveData());
    nextStart.RegisterMenuLaunch();
    EXPECT_TRUE(nextStart.IsEligible(nextStart.GetOffer(Data("offer.launch")), purchases))
        << "the next start";
}

TEST_F(OffersTest, AfterInterstitialsCountsSinceTheLastShowAtAVisitWithOne) {
    Offer& offer = Get("offer.after_ads");
    // Puts the last show at the fifth interstitial, so the trigger needs a total of 8 and not of
    // 3.
    offer.State().LastShownInterstitialCount = 5;
    for (int i = 0; i < 7; ++i)
        interstitials.IncrementInterstitialDisplayCount();
    EXPECT_FALSE(offers.IsTriggerSatisfied(offer)) << "7 is two since the last show";
    interstitials.IncrementInterstitialDisplayCount();
    // 8 - 5 = 3, the number the offer asks for.
    EXPECT_TRUE(offers.IsTriggerSatisfied(offer));
    // The total and the difference of three stay as they are; only the record of this visit is
    // cleared, so this shows the second condition on its own.
    interstitials.ResetMenuVisit();
    EXPECT_FALSE(offers.IsTriggerSatisfied(offer)) << "none displayed during this visit";
}

// A queued offer is judged again at its turn.
class OfferQueueTest : public OffersTest {
  protected:
    // Progress is set so that the offer qualifies by default, and each test then changes only what
    // happens between queueing and turn. The popup has a close button and its offer, with the
    // remaining parts left null.
    OfferQueueTest() {
        progress.stageIndex = 2;
        progress.levelIndex = 1;
        Node& root = AddRectChild(Canvas(), "UIOfferPopup").Stretch().GetNode();
        RectTransform& close = AddImage(root, "Close", {900, 1500}, {140, 140});
        popup = &root.AddComponent<UIOfferPopup>(
            close.GetNode().AddComponent<UIButtonClick>(close.GetNode().AddComponent<Button>()), nullptr,
            UIBaseOfferPopup::Parts{&Data("offer.stage3"), nullptr, nullptr, nullptr});
        // The popup starts closed, so IsOpen can only become true through the queue's event.
        root.SetActive(false);
    }
    UIOfferPopup* popup = nullptr;
};

TEST_F(OfferQueueTest, AnOfferBoughtWhileItWaitedCompletesWithoutItsPopupAndIsNotCountedAsShown) {
    Offer& offer = Get("offer.stage3");
    OpenOfferQueueEvent event(*popup, offer, offers, purchases);
    // Bought after the event was built but before its turn, so a verdict reached at queueing time
    // would be out of date.
    Buy("purchase.free");
    int completed = 0;
    event.Execute([&completed] { ++completed; });
    // Completion must be reported even though nothing opened, since the event would otherwise
    // never be over for whoever waits on it.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(popup->IsOpen());
    // A popup that was never seen must not use up an offer that is shown once.
    EXPECT_EQ(offer.State().ShownCount, 0);
}

TEST_F(OfferQueueTest, AnOpenedPopupIsCountedAndClosesWhenItsOfferIsBought) {
    Offer& offer = Get("offer.stage3");
    OpenOfferQueueEvent event(*popup, offer, offers, purchases);
    int completed = 0;
    event.Execute([&completed] { ++completed; });
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(offer.State().ShownCount, 1);
    // Completion waits for the popup to close; reported on opening, it would let the next event
    // start on top of it.
    EXPECT_EQ(completed, 0);
    Buy("purchase.free");
    EXPECT_FALSE(popup->IsOpen()) << "closed by the offer's status, not by the purchase's callback";
    EXPECT_EQ(completed, 1);
}

// An offer the shop's page sells itself: bought from its slot while its window lasts.
class TimedOfferSlotTest : public OffersTest {
  protected:
    // Builds the slot by hand from its texts, purchase button and time-left view, all under one
    // root. Progress has to be set before the call, because the slot judges its offer as it is
    // activated.
    UIShopTimedOfferSlot& MakeSlot() {
        Node& root = AddRectChild(Canvas(), "UIShopTimedOfferSlot").Stretch().GetNode();
        // Keeps the components from becoming active one by one while the slot they belong to is
        // still incomplete.
        root.SetActive(false);
        const auto text = [&root](const char* name) -> Text& {
            return AddRectChild(root, name).GetNode().AddComponent<Text>();
        };
        amount = &text("Amount");
        timeLeft = &text("TimeLeft");
        Node& buy = AddImage(root, "Buy", {540, 300}, {300, 120}).GetNode();
        UIPurchaseButton& button = buy.AddComponent<UIPurchaseButton>(
            UIPurchaseButton::Parts{buy.AddComponent<UIButtonClick>(buy.AddComponent<Button>()),
                                    text("Price")},
            UIPurchaseButton::Systems{purchases, counts, skipIt, vantor});
        UIOfferTimeLeftView& left = timeLeft->GetNode().AddComponent<UIOfferTimeLeftView>(*timeLeft, nullptr);
        UIShopTimedOfferSlot& slot =
            root.AddComponent<UIShopTimedOfferSlot>(UIBaseShopSlot::Parts{nullptr, amount, nullptr},
                                                    Data("offer.stage3"), button, &left, offers, purchases);
        // Activation comes after all parts are attached. A slot whose offer doesn't qualify
        // switches this same root off again, so it can be inactive by the time the function
        // returns.
        root.SetActive(true);
        return slot;
    }
    Text* amount = nullptr;
    Text* timeLeft = nullptr;
};

TEST_F(TimedOfferSlotTest, AQualifyingOfferIsSoldWithItsTimeLeftUntilItIsBought) {
    progress.stageIndex = 2;
    progress.levelIndex = 1;
    UIShopTimedOfferSlot& slot = MakeSlot();
    Step();
    ASSERT_TRUE(slot.GetNode().IsActiveSelf());
    EXPECT_EQ(amount->GetText(), "5");
    EXPECT_TRUE(Get("offer.stage3").IsAvailabilityWindowStarted());
    // The window has only just started, so the whole 48 h is left: two days and no hours.
    EXPECT_EQ(timeLeft->GetText(), "Left: 2d 0h");
    // The middle of the buy image placed by MakeSlot. A real tap is used here, so the button has
    // to be reachable and not just have a handler.
    Tap({540, 300});
    EXPECT_EQ(counts.GetPurchaseCount(content.Purchase("purchase.free")), 1);
    EXPECT_FALSE(slot.GetNode().IsActiveSelf()) << "bought: the offer went inactive";
}

TEST_F(TimedOfferSlotTest, AnOfferThatDoesNotQualifyLeavesTheRowAndStartsNoWindow) {
    // Index 1 is the second stage, one short of what the offer asks for; the level is high enough.
    progress.stageIndex = 1;
    progress.levelIndex = 1;
    UIShopTimedOfferSlot& slot = MakeSlot();
    EXPECT_FALSE(slot.GetNode().IsActiveSelf());
    // The window starts once and runs out for good, so starting it for a player who can't buy yet
    // would waste the sale time.
    EXPECT_FALSE(Get("offer.stage3").IsAvailabilityWindowStarted());
}

// A feature that an offer enables, judged over the running offer system: "feature.vault" names
// "offer.stage3", "feature.broken" an offer nobody authored.
class OfferFeatureTest : public OffersTest, protected FeatureWorld {
  protected:
    // The files are written before StartFeatures, which is given the collection by its guid. The
    // processor is created but not initialized, so a test can choose the progress that it finds at
    // its start.
    OfferFeatureTest() {
        folder.Write("features/vault.json", R"({"guid": "feature.vault", "featureUnlockType": "OFFER_ENABLED",
            "offerData": "offer.stage3"})");
        folder.Write("features/broken.json",
                     R"({"guid": "feature.broken", "featureUnlockType": "OFFER_ENABLED",
            "offerData": "offer.nobody"})");
        folder.Write("feature_configs/c.json",
                     R"({"guid": "features.c", "collection": ["feature.vault", "feature.broken"]})");
        StartFeatures("features.c");
        processor = std::make_unique<OfferFeatureUnlockProcessor>(*features, featureOffers);
    }
    // Tells whether a feature waits to be unlocked, which is all the processor brings about here;
    // the tests don't go on to the unlock itself.
    bool Pending(const char* guid) const {
        for (const FeatureItem* item : features->GetPendingUnlockFeatures())
            if (item->Data().Guid() == guid)
                return true;
        return false;
    }

    OfferSystemFeatureOffers featureOffers{offers, *content.database.Find<OffersConfig>("offers_config.test"),
                                           purchases};
    // Declared after the offers adapter that it refers to, so it is destroyed before it.
    std::unique_ptr<OfferFeatureUnlockProcessor> processor;
};

// Starts the processor while the offer doesn't qualify, so the feature can only become pending
// through a later change of the offer.
TEST_F(OfferFeatureTest, TheFeatureIsPendingOnceItsOfferQualifiesAndItsWindowStartsThen) {
    processor->Initialize();
    EXPECT_FALSE(Pending("feature.vault")) << "the offer wants the third stage";
    EXPECT_FALSE(Get("offer.stage3").IsAvailabilityWindowStarted());
    progress.stageIndex = 2;
    progress.levelIndex = 1;
    Offer& offer = Get("offer.stage3");
    // Progress raises no event, so the test performs the change itself. Going through false first
    // makes sure that the following true is a real change. The conditions are evaluated for its
    // argument, which also starts the window.
    offer.SetActive(false);
    offer.SetActive(offers.AreConditionsMet(offer, purchases));
    EXPECT_TRUE(Pending("feature.vault"));
    EXPECT_TRUE(offer.IsAvailabilityWindowStarted());
    EXPECT_FALSE(Pending("feature.broken")) << "an offer nobody authored enables nothing";
}

// The offer qualifies before the processor starts and no change follows, so Initialize has to look
// at the present state as well as listen for later ones.
TEST_F(OfferFeatureTest, AnOfferThatQualifiesAtTheMenuStartMakesItsFeaturePendingAtOnce) {
    progress.stageIndex = 2;
    progress.levelIndex = 1;
    processor->Initialize();
    EXPECT_TRUE(Pending("feature.vault"));
}

TEST(OfferFeatureRules, AnOfferEnabledFeatureMustNameAnAuthoredOffer) {
    KindRegistry kinds;
    RegisterFeaturesKinds(kinds);
    RegisterOffersKinds(kinds);
    TempFolder folder;
    folder.Write("features/none.json", R"({"guid": "feature.none", "featureUnlockType": "OFFER_ENABLED"})");
    folder.Write(
        "features/lost.json",
        R"({"guid": "feature.lost", "featureUnlockType": "OFFER_ENABLED", "offerData": "offer.lost"})");
    ContentDatabase database(kinds);
    // Loading succeeds despite both mistakes: a missing or unknown offer is the business of the
    // separate rule check and not of the loader.
    ASSERT_TRUE(database.Load(folder.Path()));
    const std::vector<ContentError> errors = CheckOfferFeatureRules(database);
    ASSERT_EQ(errors.size(), 2u);
    // The errors come in the order of the file names, not in the order of writing: lost.json was
    // written second and is reported first.
    EXPECT_EQ(errors[0].ToString(), "features/lost.json: offerData: offer.lost is not an authored offer");
    EXPECT_EQ(errors[1].ToString(),
              "features/none.json: offerData: an offer-enabled feature names the offer that enables it");
}

TEST(OfferRewardsFrameResizer, TheSmallestHeightThatHoldsTheCountElseTheFallback) {
    const std::vector<OfferRewardsFrameHeight> heights{{2, 300}, {4, 420}, {6, 560}};
    // Three rewards don't fit the entry for 2, so the entry for 4 gives 420. A count equal to an
    // entry still fits it, as 2 does with 300, and 7 exceeds the largest entry, 6, so the fallback
    // of 640 applies.
    EXPECT_EQ(UIOfferRewardsFrameResizer::HeightFor(heights, 640, 3), 420);
    EXPECT_EQ(UIOfferRewardsFrameResizer::HeightFor(heights, 640, 2), 300);
    EXPECT_EQ(UIOfferRewardsFrameResizer::HeightFor(heights, 640, 7), 640);
}

// Shortening needs both three words and a last word that is exactly "Card". "Archer Card" has only
// two words and "Cards" is a different word, so both stay whole.
TEST(UIDailyDealSlot, CohortACardTitlesOfThreeWordsLoseTheirLastWord) {
    EXPECT_EQ(UIDailyDealSlot::ShortenCardTitle("Frost Shrine Card"), "Frost Shrine");
    EXPECT_EQ(UIDailyDealSlot::ShortenCardTitle("Archer Card"), "Archer Card");
    EXPECT_EQ(UIDailyDealSlot::ShortenCardTitle("Frost Shrine Cards"), "Frost Shrine Cards");
}

TEST(UIShopPage, TheScrollPositionBringsTheTargetIntoView) {
    // Position 1 is the top and 0 the bottom. Content of 900 in a view of 1000 leaves nothing to
    // scroll, so there is no distance to divide by and the answer is simply the top.
    EXPECT_EQ(UIShopPage::PositionFor(1000, 900, 0, -400, false), 1) << "content no taller than the view";
    // Content 3000 high under a 1000 view: a target centred 1500 down sits 1000 below the view's middle.
    EXPECT_FLOAT_EQ(UIShopPage::PositionFor(1000, 3000, 0, -1500, false), 0.5f);
    // With the flag set, the target's centre goes to the top edge of the view and not to its
    // middle: 1500 of the 2000 scrollable units, so 1 - 1500 / 2000 = 0.25. Without it the
    // distance is 1500 - 500 = 1000, which gives the 0.5 above.
    EXPECT_FLOAT_EQ(UIShopPage::PositionFor(1000, 3000, 0, -1500, true), 0.25f);
    // 100 - 500 is negative, which would place the view above the content, so the result is held
    // at 1.
    EXPECT_EQ(UIShopPage::PositionFor(1000, 3000, 0, -100, false), 1) << "above the middle: the top";
    // 2990 is more than the 2000 that can be scrolled, so the result is held at 0.
    EXPECT_EQ(UIShopPage::PositionFor(1000, 3000, 0, -2990, true), 0) << "the bottom at most";
}

TEST_F(OffersTest, ANavigateShopButtonWorksAndShowsItsPlusOnlyWhileTheShopIsOpen) {
    FeatureItemData data;
    // Starts locked, so the first checks see the button with the shop still closed.
    FeatureItem shop(data, false);
    Node& root = AddRectChild(Canvas(), "Counter").Stretch().GetNode();
    auto& navigation = root.AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
    RectTransform& plus = AddImage(root, "Add", {500, 500}, {120, 120});
    UIButtonClick& click = plus.GetNode().AddComponent<UIButtonClick>(plus.GetNode().AddComponent<Button>());
    root.AddComponent<UINavigateShopButton>(click, nullptr, &shop, &plus.GetNode(), navigation, vantor);
    Step();
    EXPECT_FALSE(click.IsInteractable());
    EXPECT_FALSE(plus.GetNode().IsActiveSelf());
    // No step follows, so the button must react to the unlock itself and not wait for a later
    // frame.
    shop.SetUnlocked(true);
    EXPECT_TRUE(click.IsInteractable());
    EXPECT_TRUE(plus.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
