/*
 * Covers the arena end panel's text helpers, the castle health bar and the panel's timed reveal
 * over a shared economy. The fixture builds the match views and injects the reward system, a save
 * counter and a fake ad source, and its Open() claims the rewards before the panel appears. The
 * tests then step time, look at which named nodes are active, and finish a fake video to see
 * whether the rewards are granted again. Item balances and the save counter show the effect
 * outside the panel.
 */
#include "ui/arena/arena_match_views.h"

#include "battle/buildings/castle.h"
#include "battle/run/gameplay_reward_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/run/run_views_fixture.h"
#include "ui/ui_economy_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Zero takes a plus sign too, so an unchanged rating reads "+0". The streak line is empty at
// streak 0, and the multiplier is added only above 1: streak 2 at 1.0 gives "Win Streak: 2", while
// 3 at 1.4 adds "(Rating x1.4)". Trailing zeros are dropped, so 5.0 reads "x5".
TEST(ArenaEndPanel, TheRatingChangeCarriesItsSignAndTheStreakLineItsMultiplierPastOne) {
    EXPECT_EQ(UIArenaEndPanel::RatingDeltaText(-20), "-20");
    EXPECT_EQ(UIArenaEndPanel::RatingDeltaText(0), "+0");
    EXPECT_EQ(UIArenaEndPanel::RatingDeltaText(28), "+28");

    struct Case {
        int streak;
        float multiplier;
        const char* line;
    };
    for (const Case& c :
         {Case{0, 1.0f, ""}, Case{2, 1.0f, "Win Streak: 2"}, Case{3, 1.4f, "Win Streak: 3  (Rating x1.4)"},
          Case{4, 1.96f, "Win Streak: 4  (Rating x1.96)"}, Case{6, 5.0f, "Win Streak: 6  (Rating x5)"}})
        EXPECT_EQ(UIArenaEndPanel::WinStreakText(c.streak, c.multiplier), c.line) << c.streak;
}

// The end panel as the arena scene builds it, over the shared economy; its figures come from a match, so
// here it has none.
class ArenaEndPanelTest : public UIEconomyTest {
  protected:
    ArenaEndPanelTest()
        : views(BuildArenaMatchViews(Canvas(), theme,
                                     [](Node& parent, const ShownReward&) -> RectTransform& {
                                         // A bare rect is enough for a reward element, as the
                                         // tests look at the containers and not at what is inside
                                         // them.
                                         return AddRectChild(parent, "Element");
                                     })),
          panel(views.endPanel) {
        panel.Inject(gameplayRewards, &saves, nullptr);
        panel.DoubleRewardButton().Inject(ads, analyticsSink, skipIts);
    }
    // The canvas belongs to the base fixture and outlives the members below, so the views are
    // switched off while the fakes they were given still exist.
    ~ArenaEndPanelTest() override { Canvas().SetActive(false); }

    void Open(ArenaMatchOutcome outcome, ArenaMatchResult result) {
        // The match's end grants the rewards and saves before it opens the panel.
        gameplayRewards.ClaimRewards();
        panel.Open(outcome, result, [this] { ++continued; });
    }
    std::string TextOf(const char* path) { return Find(path)->GetComponent<Text>()->GetText(); }
    bool Shown(const char* path) { return Find(path)->IsActiveInHierarchy(); }
    Node* Find(const char* path) { return panel.GetNode().Find(path); }
    void WatchDoubleVideo(bool success) {
        // OnClick() returns the handler and the second pair of parentheses runs it, so no pointer
        // tap or layout is involved. The click has to start the video before Finish() can report
        // its outcome.
        Find("DoubleRewardContainer/DoubleRewardButton/Button")->GetComponent<UIButtonClick>()->OnClick()();
        ads.Finish(success);
    }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    CountedSaves saves;
    FakeAds ads;
    SilentAnalytics analyticsSink;
    NoSkipIts skipIts;
    GameplayRewardSystem gameplayRewards{rewards};
    // Members are initialised in declaration order: theme has to stand above views, which is built
    // from it, and panel below, as it refers into views.
    ArenaMatchViews views;
    UIArenaEndPanel& panel;
    int continued = 0;
};

// The header's bars are built with the end panel; a castle's health reads in the health-point format,
// its maximum whole, and the bar follows every change.
TEST_F(ArenaEndPanelTest, ACastleBarReadsItsHealthInTheHealthPointFormatOverItsWholeMaximum) {
    Castle& castle = AddRectChild(Canvas(), "Castle").GetNode().AddComponent<Castle>();
    castle.HealthPoints().Initialize(1250.7f, [] {});
    views.gameplayPanel.GetParts().playerCastleHealthBar.Initialize(castle);
    const Text& hp =
        *views.gameplayPanel.GetNode().Find("PlayerCastleHealthBar/HpText")->GetComponent<Text>();
    EXPECT_EQ(hp.GetText(), "1250/1250");
    // RestoreHealth sets the health instead of adding to it: 612.9 after 1250.7 reads 612, not the
    // full 1250.
    castle.RestoreHealth(612.9f);
    EXPECT_EQ(hp.GetText(), "612/1250") << "a fraction is dropped, not rounded up";
    castle.RestoreHealth(0.4f);
    EXPECT_EQ(hp.GetText(), "0.4/1250") << "the last fraction of a point still shows";
    castle.RestoreHealth(-3);
    EXPECT_EQ(hp.GetText(), "0/1250");
}

// The reveal comes in stages, checked at running times of 1.8 s (score), 2.1 s (rewards) and 4.1 s
// (continue button and doubling). Before each step the test also checks that the next stage is
// still hidden, so changing a delay in the panel means changing these steps.
TEST_F(ArenaEndPanelTest,
       AVictoryShowsItsScoreThenItsRewardsThenTheWayOnAndDoublesThemOnceWithoutExperience) {
    gameplayRewards.AddReward(Rewards{Make("item.coins", 40), Make("item.xp", 10)});
    timeScale = 0;  // the battle stands still behind the panel
    Open(ArenaMatchOutcome::Victory, {ArenaMatchOutcome::Victory, 28, 1368, 3, 1, 1, 1.0f});
    ASSERT_EQ(Held("item.coins"), 40);
    EXPECT_EQ(TextOf("HeaderContainer/Ribbon/Header"), "Victory!");
    EXPECT_FALSE(Shown("Card/ScoreTitle"));
    EXPECT_FALSE(Shown("ContinueButton"));
    // The stages advance although timeScale is 0, so the panel must run on unscaled time; on
    // scaled time it would never get past its header.
    StepSeconds(1.8f);
    EXPECT_TRUE(Shown("Card/ScoreTitle"));
    EXPECT_EQ(TextOf("Card/YourRankContainer/TotalRankText"), "Rating: 1368");
    EXPECT_EQ(TextOf("Card/RankScoreContainer/RankDeltaText"), "+28");
    EXPECT_TRUE(Shown("Card/WinStreakText"));
    EXPECT_EQ(TextOf("Card/WinStreakText"), "Win Streak: 1");
    EXPECT_FALSE(Shown("Card/RewardContainer"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Card/RewardContainer"));
    EXPECT_FALSE(Shown("DoubleRewardContainer"));
    StepSeconds(2.0f);
    ASSERT_TRUE(Shown("ContinueButton"));
    ASSERT_TRUE(Shown("DoubleRewardContainer"));
    // Without figures the statistics stay hidden.
    EXPECT_FALSE(Shown("Card/FightStatsContainer"));

    WatchDoubleVideo(true);
    // The video grants the match's coins a second time: 40 + 40 = 80.
    EXPECT_EQ(Held("item.coins"), 80);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_FALSE(Shown("DoubleRewardContainer"));
    EXPECT_FALSE(panel.IsDoubleRewardOffered());
    // A second completion is sent straight to the button's handler, past the hidden container. The
    // offer is already spent, so neither the coins nor the save count may move.
    panel.DoubleRewardButton().OnRewardedVideoCompleted(true);
    EXPECT_EQ(Held("item.coins"), 80);
    EXPECT_EQ(saves.saves, 1);

    Find("ContinueButton")->GetComponent<UIButtonClick>()->OnClick()();
    // The repeated click must not continue twice; the callback count stays at 1.
    Find("ContinueButton")->GetComponent<UIButtonClick>()->OnClick()();
    EXPECT_EQ(continued, 1);
}

TEST_F(ArenaEndPanelTest, AFailedVideoGrantsNothingAndAMatchWithoutRewardsOffersNoDoubling) {
    gameplayRewards.AddReward(Rewards{Make("item.coins", 40)});
    Open(ArenaMatchOutcome::Defeat, {ArenaMatchOutcome::Defeat, -20, 980, 2, 0, 0, 1.0f});
    StepSeconds(4.0f);
    EXPECT_EQ(TextOf("HeaderContainer/Ribbon/Header"), "Defeat");
    EXPECT_EQ(TextOf("Card/RankScoreContainer/RankDeltaText"), "-20");
    EXPECT_FALSE(Shown("Card/WinStreakText"));
    WatchDoubleVideo(false);
    EXPECT_EQ(Held("item.coins"), 40);
    // A failed video does not use up the offer, so the player can try again.
    EXPECT_TRUE(Shown("DoubleRewardContainer"));

    // The next match keeps its rewards back (the developer switch): nothing to show, nothing to double.
    GameplayRewardSystem none{rewards};
    panel.Inject(none, &saves, nullptr);
    none.ClaimRewards();
    // The same panel is opened a second time, so this also checks that nothing is left over from
    // the defeat: the header, the rating change and the reward container have to follow the new
    // match.
    panel.Open(ArenaMatchOutcome::Draw, {ArenaMatchOutcome::Draw, 0, 980, 3, 0, 0, 1.0f}, [] {});
    StepSeconds(4.0f);
    EXPECT_EQ(TextOf("HeaderContainer/Ribbon/Header"), "Draw");
    EXPECT_EQ(TextOf("Card/RankScoreContainer/RankDeltaText"), "+0");
    EXPECT_FALSE(Shown("Card/RewardContainer"));
    // With no rewards to show, the way on still appears.
    EXPECT_TRUE(Shown("ContinueButton"));
    EXPECT_FALSE(Shown("DoubleRewardContainer"));
}

}  // namespace
}  // namespace quorvane::testing
