/*
 * Plays visits to the card shop: shop cards are given, the panel opens, cards are tapped, turned
 * over, rerolled or won by video, and closing claims them. A purchase is recorded in the system at
 * the tap or the reward, while the turn is only its presentation, so the tests close the panel in
 * the middle of turns and look at `world.claimed`. Ads are played by a fake whose result the test
 * delivers itself, which lets it check the state before and after the answer.
 */
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"
#include "battle/minigames/mystery_card_shop/shop_world.h"
#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/loop/device_clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/mystery_card_shop/mystery_card_shop_views.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_item.h"
#include "ui/ui_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

// Stands in for the ads, the skip-its and the analytics at once. A video stays unanswered until
// the test calls Finish, and the reports are kept in the order they came.
struct Videos final : IRewardedAds, ISkipIts, IRewardedAnalytics {
    bool IsRewardedReady() const override { return ready; }
    Event<>& OnRewardedStatusChanged() override { return changed; }
    void ShowRewarded(const std::string&, const std::vector<ShownReward>&,
                      std::function<void(bool)> onResult) override {
        answer = std::move(onResult);
    }
    // Empties `answer` before calling it, so a callback that starts another video can store its
    // own. Needs a video under way: calling an empty std::function throws.
    void Finish(bool success) { std::exchange(answer, nullptr)(success); }
    int Amount() const override { return 0; }
    Event<>& OnAmountChanged() override { return changed; }
    // With an amount of 0 and nothing to consume, a skip-it can never take the place of the video.
    bool TryConsume() override { return false; }
    void TrackMonetisationImpression(const std::string& name) override {
        reports.push_back("impression " + name);
    }
    void TrackMonetisationClick(const std::string& name, const std::string& type) override {
        reports.push_back("click " + name + " " + type);
    }
    void TrackSkipItSpent(const std::string&, const std::vector<ShownReward>&) override {}

    bool ready = true;
    Event<> changed;
    std::function<void(bool)> answer;
    std::vector<std::string> reports;
};

class UIMysteryCardShopPanelTest : public UITest {
  protected:
    // Takes the configuration as a parameter so that a derived fixture can shrink the pool. The
    // six cards here leave a reroll something unseen to draw.
    explicit UIMysteryCardShopPanelTest(
        const std::string& config = test::ShopConfig({}, {{0, {"a", "b", "c", "d", "e", "f"}}}))
        : world(config) {
        views = std::make_unique<MysteryCardShopViews>(BuildMysteryCardShopPanel(Canvas(), theme));
        views->panel.Inject(*world.system);
        // The same object three times, once for each interface it implements.
        views->panel.InjectRewarded(videos, videos, videos);
    }
    // Some tests end with the panel still open, so the static pause state is reset here for the
    // next one.
    ~UIMysteryCardShopPanelTest() override {
        Canvas().SetActive(false);
        TimeService::Reset();
    }

    UIMysteryCardShopPanel& Panel() { return views->panel; }
    UIMysteryCardShopItem& Card(std::size_t index) { return *Panel().CardItems().at(index); }
    void Open(int shopCards) {
        world.GiveShopCards(shopCards);
        Panel().Open([this] { ++closed; });
        Step();
    }
    // Calls the button's onClick directly, so the tap arrives even when the card is not
    // actionable; refusing it is then left to the code behind the button.
    void Tap(std::size_t index) {
        Card(index).SelectButton().GetButton().onClick();
        Step();
    }
    void TapVideo(std::size_t index) {
        Card(index).GetNode().Find("RvButton/Button")->GetComponent<Button>()->onClick();
        Step();
    }
    bool CloseShown() { return Panel().GetNode().Find("CloseButton")->IsActiveSelf(); }
    bool VideoShown(std::size_t index) { return Card(index).GetNode().Find("RvButton")->IsActiveSelf(); }

    VirtualDeviceClock clock{0};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TimeService time{clock, zone};
    test::ShopWorld world;
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    Videos videos;
    // Declared after the world, the theme and the videos, so the panel is destroyed before the
    // things it was given.
    std::unique_ptr<MysteryCardShopViews> views;
    int closed = 0;
};

TEST_F(UIMysteryCardShopPanelTest, ATappedCardTurnsOverAndClosingAtAnyMomentOfTheTurnClaimsItOnce) {
    for (const int frames : {0, 4, 9, 14, 18, 40}) {
        Open(2);
        EXPECT_TRUE(TimeService::IsPaused());
        EXPECT_FALSE(CloseShown());
        Tap(1);
        const std::string bought = Card(1).Upgrade()->Guid();
        EXPECT_TRUE(Card(1).IsFlipping() || frames > 18);
        // These come on top of the frame Tap has already run; the last value, 40, closes after the
        // turn is over.
        Step(frames);
        Panel().Close();
        EXPECT_FALSE(TimeService::IsPaused());
        EXPECT_THAT(world.claimed, ElementsAre(bought)) << frames << " frames into the turn";
        EXPECT_EQ(world.ShopCards(), 1);
        world.claimed.clear();
        // Drops the card that was not spent, so that each pass begins with just the two given by
        // Open.
        world.inventory->SetAmount(test::kShopCard, 0);
    }
    // Not reset between passes, so it shows one close for each of the six openings.
    EXPECT_EQ(closed, 6);
}

TEST_F(UIMysteryCardShopPanelTest, TheLastShopCardBringsCloseAndOneVideoCardWhichCountsFromItsReward) {
    Open(1);
    Tap(0);
    StepSeconds(0.4f);
    EXPECT_FALSE(Card(0).IsCoverShown());
    EXPECT_TRUE(CloseShown());
    for (std::size_t index : {1u, 2u, 3u, 4u})
        EXPECT_TRUE(Card(index).IsRvMode() && VideoShown(index)) << index;
    // One report for the whole set, although four cards offer the video.
    EXPECT_THAT(videos.reports, ElementsAre("impression mystery_shop_card"));

    TapVideo(3);
    EXPECT_THAT(videos.reports.back(), "click mystery_shop_card rv");
    // The click was reported above, before the video had a result; only this success buys the
    // card.
    videos.Finish(true);
    // Bought as the reward arrives: a close in the middle of the turn keeps the card.
    EXPECT_TRUE(world.system->IsPurchased(3));
    EXPECT_TRUE(Card(3).IsFlipping());
    for (std::size_t index : {1u, 2u, 4u})
        EXPECT_FALSE(VideoShown(index)) << "one video card an opening";
    const std::string first = Card(0).Upgrade()->Guid(), won = Card(3).Upgrade()->Guid();
    Step(5);
    Panel().Close();
    // ElementsAre also checks the order: the card paid for with a shop card, then the one won by
    // video.
    EXPECT_THAT(world.claimed, ElementsAre(first, won));
    EXPECT_EQ(closed, 1);
}

TEST_F(UIMysteryCardShopPanelTest, AFailedVideoChangesNothingAndWithoutAnyVideoTheCardsStopWobbling) {
    Open(1);
    Tap(0);
    TapVideo(2);
    videos.Finish(false);
    Step();
    EXPECT_FALSE(world.system->IsPurchased(2));
    EXPECT_TRUE(Card(2).IsRvMode());
    Panel().Close();

    // Changed between two visits, so the second opening is the one that finds no video ready.
    videos.ready = false;
    Open(1);
    Tap(4);
    StepSeconds(2.0f);
    for (std::size_t index : {0u, 1u, 2u, 3u}) {
        EXPECT_FALSE(Card(index).IsRvMode());
        // The exact identity rotation (glm takes w first): a wobble stopped partway would leave a
        // small angle and fail.
        EXPECT_EQ(Card(index).GetNode().Find("Card")->LocalRotation(), glm::quat(1, 0, 0, 0)) << index;
    }
}

TEST_F(UIMysteryCardShopPanelTest,
       TappingACardWithNoShopCardShowsItsMessageAndAReopenedVisitShowsItsBoughtCards) {
    Open(2);
    Tap(0);
    const std::string bought = Card(0).Upgrade()->Guid();
    Panel().GetNode().SetActive(false);  // hidden without a close: the visit goes on
    // Replaces the callback of the first opening with none; what carries over is the visit, with
    // its bought card still face up.
    Panel().Open(nullptr);
    Step();
    EXPECT_EQ(Card(0).Upgrade()->Guid(), bought);
    EXPECT_FALSE(Card(0).IsCoverShown());
    EXPECT_TRUE(Card(1).IsCoverShown());
    world.inventory->SetAmount(test::kShopCard, 0);
    Step();
    EXPECT_FALSE(Card(1).SelectButton().IsActionable());
    // Tap goes past the check above, so this shows that the purchase itself is refused without a
    // shop card.
    Tap(1);
    EXPECT_FALSE(world.system->IsPurchased(1));
}

class UIMysteryCardShopEmptyTest : public UIMysteryCardShopPanelTest {
  protected:
    // A pool of two, fewer than the three shop cards the test gives, so the draw runs dry while
    // one can still be paid.
    UIMysteryCardShopEmptyTest() : UIMysteryCardShopPanelTest(test::ShopConfig({}, {{0, {"a", "b"}}})) {}
};

TEST_F(UIMysteryCardShopEmptyTest, WithNoCardLeftToDrawATapSpendsNothingAndCloseIsOffered) {
    Open(3);
    Tap(0);
    Tap(1);
    EXPECT_EQ(world.ShopCards(), 1);
    // Close is offered although a shop card is left, because there is nothing more to buy with it.
    EXPECT_TRUE(CloseShown());
    Tap(2);
    EXPECT_EQ(world.ShopCards(), 1);
    EXPECT_TRUE(Card(2).IsCoverShown());
    EXPECT_FALSE(Card(2).IsRevealed());
    EXPECT_FALSE(Card(2).IsRvMode());
    Panel().Close();
    EXPECT_EQ(world.claimed.size(), 2u);
}

TEST_F(UIMysteryCardShopPanelTest, ARerollTurnsEveryBoughtCardToAnUnseenOneAndWaitsForTheTurns) {
    Open(1);
    Tap(2);
    StepSeconds(0.5f);
    const std::string before = Card(2).Upgrade()->Guid();
    EXPECT_TRUE(Panel().CanReroll());
    Panel().RerollRevealedCards();
    EXPECT_TRUE(Panel().IsAnyCardFlipping());
    // At 0.2 s the card is turned to its cover; by 0.8 s it is face up again with the new upgrade.
    StepSeconds(0.2f);
    EXPECT_TRUE(Card(2).IsCoverShown());
    StepSeconds(0.6f);
    EXPECT_FALSE(Panel().IsAnyCardFlipping());
    const std::string after = Card(2).Upgrade()->Guid();
    EXPECT_NE(after, before);
    EXPECT_FALSE(Card(2).IsCoverShown());
    Panel().Close();
    // Only the replacement is claimed; the card it replaced is gone.
    EXPECT_THAT(world.claimed, ElementsAre(after));
}

TEST_F(UIMysteryCardShopPanelTest, ClosingInTheMiddleOfARerollClaimsTheNewCardOnce) {
    // Closes at the start of the reroll, while the cover is up, and at 0.4 s, later in the same
    // reroll.
    for (const float seconds : {0.0f, 0.2f, 0.4f}) {
        Open(1);
        Tap(0);
        StepSeconds(0.5f);
        const std::string before = Card(0).Upgrade()->Guid();
        Panel().RerollRevealedCards();
        // Asks the system and not the card on screen: the new card is drawn as soon as the reroll
        // is called, before any frame of the turn.
        const std::string drawn = world.system->GeneratedCards()[0]->Guid();
        StepSeconds(seconds);
        Panel().Close();
        EXPECT_NE(drawn, before);
        EXPECT_THAT(world.claimed, ElementsAre(drawn)) << seconds << " s into the reroll";
        world.claimed.clear();
    }
}

}  // namespace
}  // namespace quorvane::testing
