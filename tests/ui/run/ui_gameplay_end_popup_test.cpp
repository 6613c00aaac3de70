/*
 * Drives the popup that closes a run, in its victory, defeat and endless forms, and checks when
 * rewards are granted, when progress is saved and where the continue button leads. The fixture
 * puts 40 coins and 10 experience into the run's pending rewards and gives the popup fakes for
 * leaving, saving, the castle's health and the videos. Opening the popup starts a timed sequence,
 * so the tests step through it and look at the inventory, the save count and the visible parts
 * between steps.
 */
#include "ui/run/ui_gameplay_end_popup.h"
#include "battle/run/gameplay_reward_system.h"
#include "defs/stages/stages_collection.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stages/stage_system.h"
#include "run_views_fixture.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/ui_economy_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class UIGameplayEndPopupTest : public UIEconomyTest {
  protected:
    UIGameplayEndPopupTest()
        : popup(
              BuildGameplayEndPopup(Canvas(), theme, [](Node& parent, const ShownReward&) -> RectTransform& {
                  return AddRectChild(parent, "Element");
              })) {
        // The last two entries are the endless rank, fixed at 3, and the action that opens the
        // endless page, which the tests count.
        popup.Inject(
            {exit, gameplayRewards, &saves, &stages, &castle, [] { return 3; }, [this] { ++endlessPages; }});
        Node& button = *popup.GetNode().Find("DoubleReward/DoubleRewardButton");
        button.GetComponent<UIRewardedVideoButton>()->Inject(ads, analyticsSink, skipIts);
        gameplayRewards.AddReward(Rewards{Make("item.coins", 40), Make("item.xp", 10)});
    }
    // Switches the popup off while the fakes and systems it was given still exist; they are
    // destroyed before the base's canvas.
    ~UIGameplayEndPopupTest() override { Canvas().SetActive(false); }

    std::string TextOf(const char* path) {
        return popup.GetNode().Find(path)->GetComponent<Text>()->GetText();
    }
    bool Shown(const char* path) { return popup.GetNode().Find(path)->IsActiveInHierarchy(); }
    void ClickContinue() {
        // Calls the click handler directly, so visibility is not tested by the click and has to be
        // asserted separately.
        popup.GetNode().Find("ContinueButton")->GetComponent<UIButtonClick>()->OnClick()();
    }
    // Starts the video through the button's handler and then ends it through the fake, so both
    // outcomes run without waiting.
    void WatchDoubleVideo(bool success) {
        popup.GetNode()
            .Find("DoubleReward/DoubleRewardButton/Button")
            ->GetComponent<UIButtonClick>()
            ->OnClick()();
        ads.Finish(success);
    }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    FakeExit exit;
    CountedSaves saves;
    FakeCastle castle;
    FakeAds ads;
    SilentAnalytics analyticsSink;
    NoSkipIts skipIts;
    GameplayRewardSystem gameplayRewards{rewards};
    StagesCollection noStages;
    StageSystem stages{noStages};
    int endlessPages = 0;
    // Built in the constructor's initialiser list from the theme, which therefore has to be
    // declared above it.
    UIGameplayEndPopup& popup;
};

TEST_F(UIGameplayEndPopupTest, AVictoryIsGrantedAfterTheHeaderAndItsDoubleOnceWithoutExperience) {
    castle.percent = 0.375f;
    stages.StageFinished(0.5f, 0.375f);
    timeScale = 0;  // the battle is paused behind the popup
    // The stage index counts from zero, so index 2 is shown as "Stage 3".
    popup.Open(2, true);
    EXPECT_EQ(TextOf("Header/Ribbon/StageCompletedText"), "Stage 3 - Completed");
    // The grant falls between 1.2 s and 1.6 s: before it neither the coins nor a save has
    // happened, after it both have, once.
    StepSeconds(1.2f);
    EXPECT_EQ(Held("item.coins"), 0);
    EXPECT_EQ(saves.saves, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Held("item.coins"), 40);
    EXPECT_EQ(saves.saves, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf("Summary/Title"), "Stage 3");
    // 37.5 per cent shows as 38, while the defeat test's 12.5 shows as 12: an exact half goes to
    // the even neighbour.
    EXPECT_EQ(TextOf("Summary/Subtitle"), "Remaining HP: 38%");
    EXPECT_TRUE(Shown("Summary/BestResult"));
    EXPECT_FALSE(Shown("ContinueButton"));
    StepSeconds(2.0f);
    ASSERT_TRUE(Shown("ContinueButton"));
    ASSERT_TRUE(Shown("DoubleReward"));

    const std::size_t tracked = analytics.tracked.size();
    WatchDoubleVideo(true);
    // The double adds the 40 coins a second time and brings a second save; the experience is left
    // out, so the bonus holds a single reward.
    EXPECT_EQ(Held("item.coins"), 80);
    // The button reports the double without the experience.
    EXPECT_EQ(gameplayRewards.GetDoubleRewardBonus().size(), 1u);
    EXPECT_EQ(analytics.tracked.size(), tracked);
    EXPECT_EQ(saves.saves, 2);
    EXPECT_FALSE(Shown("DoubleReward"));
    // Reports the same video as finished again; the coins must stay at 80, since the bonus may be
    // claimed once.
    popup.GetNode()
        .Find("DoubleReward/DoubleRewardButton")
        ->GetComponent<UIRewardedVideoButton>()
        ->OnRewardedVideoCompleted(true);
    EXPECT_EQ(Held("item.coins"), 80);

    ClickContinue();
    EXPECT_EQ(exit.menus, 1);
    EXPECT_EQ(endlessPages, 0);
    EXPECT_FALSE(popup.GetNode().IsActiveSelf());
}

TEST_F(UIGameplayEndPopupTest, ADefeatClaimsNothingItselfShowsNoNewBestAndAFailedVideoChangesNothing) {
    castle.percent = 0.125f;
    // The stage's first finish: a new best for the stage system, though the castle fell.
    stages.StageFinished(0.4f, 0.0f);
    // Guards the check on the best mark below: the stage system does report a new best, so its
    // absence comes from the defeat.
    ASSERT_TRUE(stages.IsNewBestHP());
    popup.Open(0, false);
    StepSeconds(4.0f);
    EXPECT_EQ(TextOf("Header/Ribbon/StageCompletedText"), "Stage 1 - Defeated");
    EXPECT_EQ(TextOf("Summary/Subtitle"), "Remaining HP: 12%");
    EXPECT_FALSE(Shown("Summary/BestResult"));
    // Even after 4 s a defeat has neither granted nor saved anything, leaving that to code outside
    // the popup.
    EXPECT_EQ(Held("item.coins"), 0);
    EXPECT_EQ(saves.saves, 0);
    WatchDoubleVideo(false);
    EXPECT_EQ(Held("item.coins"), 0);
    // A failed video keeps the offer on screen, so the player can try again.
    EXPECT_TRUE(Shown("DoubleReward"));
}

TEST_F(UIGameplayEndPopupTest, TheEndlessFormShowsTheWavesAndRankAndReturnsToTheEndlessPage) {
    popup.OpenEndlessRun(7, true);
    StepSeconds(4.0f);
    EXPECT_EQ(TextOf("Header/Ribbon/StageCompletedText"), "Endless - Wave 7");
    EXPECT_EQ(TextOf("Summary/Title"), "Waves: 7");
    EXPECT_EQ(TextOf("Summary/Subtitle"), "Rank: #3");
    // The best mark follows the flag passed with the wave count here, as no stage was finished.
    EXPECT_TRUE(Shown("Summary/BestResult"));
    ClickContinue();
    // Continuing from the endless form both leaves for the menu and opens the endless page, while
    // the victory above does the first alone.
    EXPECT_EQ(endlessPages, 1);
    EXPECT_EQ(exit.menus, 1);
}

}  // namespace
}  // namespace quorvane::testing
