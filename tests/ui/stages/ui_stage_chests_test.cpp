/*
 * Checks the stage chest rows, the panel that lists them, the home row that follows the selected
 * stage, and the button that alerts to waiting rewards. Tests finish stages with a chosen progress
 * and castle health, then read the nodes the views built and tap them. Stage and chest systems are
 * shared by all the views of a test, so a claim or selection made through one shows in the others.
 * Claimed rewards end up in a recording presenter, which tests compare with the coins each tier
 * pays.
 */
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_chest_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/progression_ui_fixture.h"
#include "ui/stages/stage_chest_views.h"
#include "ui/stages/ui_selected_stage_chests.h"
#include "ui/stages/ui_stage_chest_group_element.h"
#include "ui/stages/ui_stage_info_panel.h"
#include "ui/stages/ui_stage_reward_element.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

// Stage s0 has five tiers at 0, 0.25, 0.5 (gold), 0.75 and 1 (legendary) paying 1 to 5 coins.
class StageChestViews : public UIProgressionTest {
  protected:
    // The base fixture goes first, then the stages, then the chests that build on them. The chests
    // load empty data, so every tier starts unclaimed.
    void SetUp() override {
        UIProgressionTest::SetUp();
        stages.Initialize();
        chests.LoadData({}, {});
        chests.Initialize();
    }
    // Bundles what a row needs to be built. The callback makes the element for one reward and
    // captures the fixture, so a setup must not outlive the test.
    StageChestRowSetup RowSetup() {
        return {chests, sprites,
                [this](Node& parent, const ShownReward& reward) -> RectTransform& {
                    return Element(parent, reward);
                },
                navigation};
    }
    // Builds a row and binds it to a normal stage, whose index counts from 0: index 0 is titled
    // "Stage 1".
    UIStageChestGroupElement& Row(int stage = 0) {
        Node& holder = AddRectChild(Canvas(), "Holder").Place({0.5f, 0.5f}, {0, 0}, {900, 330}).GetNode();
        UIStageChestGroupElement& row = BuildStageChestRow(holder, theme, RowSetup());
        row.Construct(stage, StageModeType::NORMAL, stages.GetStageData(StageModeType::NORMAL, stage),
                      chests.GetChestsByStageIndex(StageModeType::NORMAL, stage), chests, stages);
        return row;
    }
    // Finds a tier by the name its node is built with. The result is dereferenced unchecked, so
    // the index must be one that the row has a node for, whether or not the stage uses it.
    static Node& Tier(UIStageChestGroupElement& row, int index) {
        return *row.GetNode().Find("Tiers/UIStageRewardElement" + std::to_string(index));
    }
    static UIStageRewardElement& TierView(UIStageChestGroupElement& row, int index) {
        return *Tier(row, index).GetComponent<UIStageRewardElement>();
    }
    // The name can carry a suffix after the picture's own name, so tests search it for a part and
    // do not compare the whole.
    static std::string Sprite(UIStageChestGroupElement& row, int index) {
        return Tier(row, index).Find("ChestButton/Chest")->GetComponent<Image>()->SpriteName();
    }
    // Reads the part's own active flag, regardless of whether its parents are active.
    static bool Shown(UIStageChestGroupElement& row, int index, const char* part) {
        return Tier(row, index).Find(part)->IsActiveSelf();
    }

    const StageChestSpriteSets sprites = DefaultStageChestSpriteSets();
};

TEST_F(StageChestViews, TheTitleNamesTheModeAndTheBestHealthOnceTheStageIsWon) {
    EXPECT_EQ(UIStageChestGroupElement::Title(StageModeType::NORMAL, 0, stages), "Stage 1");
    EXPECT_EQ(UIStageChestGroupElement::Title(StageModeType::HARD, 0, stages), "Hard Stage 1");
    stages.StageFinished(0.5f, 0.9f);  // a defeat keeps its castle health, but clears nothing
    EXPECT_EQ(UIStageChestGroupElement::Title(StageModeType::NORMAL, 0, stages), "Stage 1");
    // The win brings a lower health than the defeat before it, and the title shows the best of the
    // two: max(0.9, 0.625) gives 90%.
    stages.StageFinished(1.0f, 0.625f);
    EXPECT_EQ(UIStageChestGroupElement::Title(StageModeType::NORMAL, 0, stages), "Stage 1 - Cleared at 90%");
    EXPECT_EQ(UIStageChestGroupElement::Title(StageModeType::NORMAL, 1, stages), "Stage 2");
}

TEST_F(StageChestViews, TiersShowTheirStateAndATapOnAnUnlockedChestClaimsTheWholeRowOnce) {
    UIStageChestGroupElement& row = Row();
    // A health of 0.6 reaches the tiers at 0, 0.25 and 0.5 but not the one at 0.75, so indices 0
    // to 2 can be claimed. The row was built beforehand and has to pick this up by itself.
    stages.StageFinished(1.0f, 0.6f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(row, i, "ChestButton/Badge")) << i;
        EXPECT_TRUE(TierView(row, i).IsLooping()) << i;
    }
    EXPECT_FALSE(Shown(row, 3, "ChestButton/Badge"));
    EXPECT_FALSE(TierView(row, 3).IsLooping());
    EXPECT_NE(Sprite(row, 2).find("wood-closed?c47f42=3d9bff"), std::string::npos);  // the gold look
    row.RefreshState();
    // A tier's progress part leads on to the next tier, so it shows only when that next one is
    // reached: on for index 1, off for index 2.
    EXPECT_TRUE(Shown(row, 1, "Progress"));  // tier 2 is reached too
    EXPECT_FALSE(Shown(row, 2, "Progress"));
    EXPECT_EQ(Tier(row, 3).Find("Requirement")->GetComponent<Text>()->GetText(), "Cleared at\n75%");

    // The tap lands on the middle one of the three open chests, so the claim must reach both below
    // and above it: 1 + 2 + 3 = 6 coins.
    TapNode(*Tier(row, 1).Find("ChestButton"));
    EXPECT_THAT(presenter.shown, ElementsAre("overlay"));
    int coins = 0;
    for (const auto& reward : presenter.overlayRewards)
        coins += reward->Amount();
    EXPECT_EQ(coins, 6);  // tiers 0, 1 and 2
    EXPECT_FALSE(Shown(row, 0, "ChestButton/Badge"));
    EXPECT_FALSE(TierView(row, 0).IsLooping());
    EXPECT_NE(Sprite(row, 0).find("wood-open"), std::string::npos);
    EXPECT_FALSE(chests.HasAnyUnclaimedReward());

    TapNode(*Tier(row, 0).Find("ChestButton"));  // claimed: its contents, not another claim
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_TRUE(TierView(row, 0).IsPreviewShown());
}

TEST_F(StageChestViews, ALockedChestShowsWhatItHoldsUntilTheNextPressAndAClaimWaitsForAnOverlayOnScreen) {
    UIStageChestGroupElement& row = Row();
    TapNode(*Tier(row, 4).Find("ChestButton"));
    ASSERT_TRUE(TierView(row, 4).IsPreviewShown());
    Step();
    EXPECT_EQ(Tier(row, 4).Find("RewardPreview/Rewards")->ChildCount(), 1u);
    TapNode(*Tier(row, 4).Find("ChestButton"));  // the same chest again hides it
    EXPECT_FALSE(TierView(row, 4).IsPreviewShown());
    // The preview has to go on the press alone, before any release, even though the press lands
    // away from the chest. The release after the check only ends the gesture.
    TapNode(*Tier(row, 3).Find("ChestButton"));
    Press({40, 40});
    EXPECT_FALSE(TierView(row, 3).IsPreviewShown());
    Release({40, 40});

    stages.StageFinished(1.0f, 1.0f);
    // Stands for a reward overlay already on screen. A tap now must neither show a second one nor
    // use up the rewards, so the same tap succeeds once the first overlay is claimed.
    overlay.shown();
    TapNode(*Tier(row, 0).Find("ChestButton"));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_TRUE(chests.HasAnyUnclaimedReward());
    overlay.claimed();
    TapNode(*Tier(row, 0).Find("ChestButton"));
    EXPECT_THAT(presenter.shown, ElementsAre("overlay"));
}

TEST_F(StageChestViews, ThePanelListsEveryStageReachedAndItsButtonAlertsWhileATierWaits) {
    UIStageInfoPanel& panel = BuildStageInfoPanel(Canvas(), theme, RowSetup(), stages);
    // The button opens the panel through the navigation, so the panel has to be registered there
    // before the tap.
    navigation->SetPopup(MenuPopup::StageInfo, panel);
    RectTransform& button = BuildStageChestRewardButton(Canvas(), theme, chests, *navigation);
    Node& badge = *button.GetNode().Find("Badge");
    EXPECT_FALSE(badge.IsActiveSelf());

    // A health of 0.3 reaches the tiers at 0 and 0.25, which is enough for the badge to turn on
    // without the panel being open.
    stages.StageFinished(1.0f, 0.3f);  // stage 1 won: stage 2 is reached
    EXPECT_TRUE(badge.IsActiveSelf());
    TapNode(button.GetNode());
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.StageCount(), 2);
    ASSERT_NE(panel.GetBoundElement(1), nullptr);
    EXPECT_EQ(panel.GetBoundElement(2), nullptr);
    // A row keeps its tier nodes when its stage has none to show, and only deactivates them.
    EXPECT_FALSE(Tier(*panel.GetBoundElement(1), 0).IsActiveSelf());  // stage 2 has no tiers

    StepSeconds(0.3f);  // grown in
    // Claiming tier 0 from the panel also claims tier 1, so nothing is left waiting and the badge
    // goes off while tier 1 shows an open chest.
    TapNode(*Tier(*panel.FirstGroupElement(), 0).Find("ChestButton"));
    EXPECT_FALSE(badge.IsActiveSelf());
    EXPECT_NE(Sprite(*panel.FirstGroupElement(), 1).find("wood-open"), std::string::npos);
    EXPECT_EQ(queue.RunningEvents(), 1);  // the panel holds the queue until it closes
    panel.ClosePopup();
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(StageChestViews, ARowTapSelectsItsStageAskingFirstForAnOlderOneAndGoToStageCloses) {
    UIStageInfoPanel& panel = BuildStageInfoPanel(Canvas(), theme, RowSetup(), stages);
    Node& askNode = AddRectChild(Canvas(), "Confirmation").GetNode();
    // Adds a named button under the dialog, with the click component that the dialog listens to.
    auto button = [&](const char* name) -> UIButtonClick& {
        Node& node = AddRectChild(askNode, name).GetNode();
        return node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
    };
    UIButtonClick& confirm = button("Confirm");
    UIButtonClick& cancel = button("Cancel");
    Text& title = AddRectChild(askNode, "Title").GetNode().AddComponent<Text>();
    Text& question = AddRectChild(askNode, "Question").GetNode().AddComponent<Text>();
    auto& ask = askNode.AddComponent<UIConfirmationPopup>(confirm, cancel, title, question);
    // The dialog starts hidden, so that it being active later means a question was asked.
    askNode.SetActive(false);
    panel.Inject(&ask);
    stages.StageFinished(1.0f, 0.3f);  // stage 2 is the newest
    stages.SetSelectedStageIndex(1);
    panel.OpenPopup();
    ASSERT_EQ(panel.SelectedStageIndex(), 1);
    Text& go = *panel.GetNode().Find("Frame/Body/GoToStageButton/Label")->GetComponent<Text>();
    EXPECT_EQ(go.GetText(), "Go to Stage 2");

    // Calls the row's handler directly, as a tap would. Index 0 is older than the newest stage, so
    // the choice must wait for the dialog, and cancelling leaves the selection at 1.
    panel.GetBoundElement(0)->OnGroupSelected(0);
    EXPECT_EQ(title.GetText(), "Stage Selection");
    EXPECT_EQ(question.GetText(), "Move to Stage 1?");
    cancel.OnClick()();
    EXPECT_EQ(stages.SelectedStageIndex(), 1);
    panel.GetBoundElement(0)->OnGroupSelected(0);
    // Only the confirmation moves the selection, and the button label and both indicators follow
    // it while the panel stays open.
    confirm.OnClick()();
    EXPECT_EQ(stages.SelectedStageIndex(), 0);
    EXPECT_EQ(go.GetText(), "Go to Stage 1");
    EXPECT_TRUE(panel.GetBoundElement(0)->GetNode().Find("SelectionIndicator")->IsActiveSelf());
    EXPECT_FALSE(panel.GetBoundElement(1)->GetNode().Find("SelectionIndicator")->IsActiveSelf());

    // The dialog was closed by the confirmation above, so finding it inactive here shows that no
    // new question came up.
    panel.GetBoundElement(1)->OnGroupSelected(1);  // the newest: no question
    EXPECT_FALSE(askNode.IsActiveSelf());
    EXPECT_EQ(stages.SelectedStageIndex(), 1);
    panel.GetNode().Find("Frame/Body/GoToStageButton")->GetComponent<UIButtonClick>()->OnClick()();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(stages.SelectedStageIndex(), 1);
}

TEST_F(StageChestViews, TheHomeRowFollowsTheSelectedStageAndItsChests) {
    // Bound to stage index 1 on purpose, so that the component added next has to bind it again to
    // the selected stage, index 0.
    UIStageChestGroupElement& row = Row(1);
    row.GetNode().AddComponent<UISelectedStageChests>(row, stages, chests);
    EXPECT_EQ(row.StageIndex(), 0);  // bound to the selection once shown
    EXPECT_TRUE(Tier(row, 4).IsActiveSelf());
    stages.StageFinished(1.0f, 1.0f);  // the next stage is reached and selected
    EXPECT_EQ(row.StageIndex(), 1);
    EXPECT_FALSE(Tier(row, 0).IsActiveSelf());  // stage 2 has no tiers
    stages.SetSelectedStageIndex(0);
    EXPECT_EQ(row.GetNode().Find("Title")->GetComponent<Text>()->GetText(), "Stage 1 - Cleared at 100%");
    // The full health of 1.0 reaches even the last tier, so its unclaimed chest is still calling
    // for attention after switching away and back.
    EXPECT_TRUE(TierView(row, 4).IsLooping());
}

TEST_F(StageChestViews, ALongListBindsAFewPooledRowsToTheStagesInViewAsItScrolls) {
    // Raises the limit first, so that index 39 can be made available. Indices 0 to 39 then make 40
    // stages.
    stages.OverrideMaxAvailableIndex(100);  // the looped stages go on
    stages.SetAvailableStageIndex(39);
    UIStageInfoPanel& panel = BuildStageInfoPanel(Canvas(), theme, RowSetup(), stages);
    panel.OpenPopup();
    Step(2);
    ASSERT_EQ(panel.StageCount(), 40);
    EXPECT_LT(panel.PoolSize(), 10u);
    // Takes the row without checking it, so each use follows an assertion that the stage is bound.
    const auto title = [](UIStageChestGroupElement* row) {
        return row->GetNode().Find("Title")->GetComponent<Text>()->GetText();
    };
    // Opened on the newest stage, at the bottom of the list.
    ASSERT_NE(panel.GetBoundElement(39), nullptr);
    // Compares only the start of the title, since text about the clear may follow the stage name.
    EXPECT_EQ(title(panel.GetBoundElement(39)).rfind("Stage 40", 0), 0u);
    EXPECT_TRUE(panel.GetBoundElement(39)->GetNode().Find("SelectionIndicator")->IsActiveSelf());
    EXPECT_EQ(panel.GetBoundElement(0), nullptr);

    ScrollView& scroll = *panel.GetNode().Find("Frame/Body/Viewport")->GetComponent<ScrollView>();
    // A vertical position of 1 is the top of the list. The rows must be bound again within this
    // call, as no frame is stepped before the checks.
    scroll.SetNormalizedPosition({0, 1});
    ASSERT_NE(panel.GetBoundElement(0), nullptr);
    EXPECT_EQ(title(panel.GetBoundElement(0)), "Stage 1");
    EXPECT_EQ(panel.GetBoundElement(39), nullptr);
    // A pooled row may have shown the selected stage before, so binding it to another has to turn
    // the indicator off.
    EXPECT_FALSE(panel.GetBoundElement(0)->GetNode().Find("SelectionIndicator")->IsActiveSelf());
    scroll.SetNormalizedPosition({0, 0.5f});
    // Halfway down, index 20 is in view. Rows are 360 apart below a margin of 40, so this one sits
    // at 40 + 360 * 20 = 7240 below the top, which is negative in these coordinates.
    const UIStageChestGroupElement* middle = panel.GetBoundElement(20);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(title(panel.GetBoundElement(20)), "Stage 21");
    // A row sits at its stage's place in the list whichever pooled row shows it.
    EXPECT_FLOAT_EQ(middle->GetNode().GetComponent<RectTransform>()->AnchoredPosition().y,
                    -(40.0f + 360.0f * 20));
}

TEST_F(StageChestViews, AShortListNeitherSnapsNorShowsTheRowsPastItsEnd) {
    UIStageInfoPanel& panel = BuildStageInfoPanel(Canvas(), theme, RowSetup(), stages);
    panel.OpenPopup();
    Step(2);
    ASSERT_EQ(panel.StageCount(), 1);
    RectTransform& list = *panel.GetNode().Find("Frame/Body/Viewport/Content")->GetComponent<RectTransform>();
    EXPECT_EQ(list.AnchoredPosition().y, 0);
    // Counts the active children of the list: pooled rows beyond the only stage must be inactive,
    // not just empty.
    int shown = 0;
    for (std::size_t i = 0; i < list.GetNode().ChildCount(); ++i)
        shown += list.GetNode().Child(i).IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(StageChestViews, TheHardTabSwitchesTheStagesModeAndListsTheHardStagesFromTheTop) {
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    // Takes the debugger and tutorials declared above it, so those have to come first.
    FeatureUnlockSystem unlocks{*progression.features, debugger, tutorials};
    unlocks.Initialize();
    HardModeAlertSystem hardAlert{unlocks, *progression.features};
    // An open feature stands for the hard mode's, so that its tab can be turned on.
    const StageModeTabsSetup tabs{unlocks, hardAlert, content.database.Find<FeatureItemData>("feature.open")};
    stages.OverrideMaxAvailableIndex(100);
    // Gives 21 normal stages, enough for the list to open scrolled down. Without that, the later
    // check that the hard list starts at 0 would prove nothing.
    stages.SetAvailableStageIndex(20);
    UIStageInfoPanel& panel = BuildStageInfoPanel(Canvas(), theme, RowSetup(), stages, &tabs);
    panel.OpenPopup();
    Step(2);
    RectTransform& list = *panel.GetNode().Find("Frame/Body/Viewport/Content")->GetComponent<RectTransform>();
    ASSERT_GT(list.AnchoredPosition().y, 0) << "opened on the newest stage, far down";
    ASSERT_EQ(panel.DisplayedModeType(), StageModeType::NORMAL);

    // Turning the tab on drives the whole switch: the stage system changes mode first hand, and
    // the panel lists the hard stages again and returns to the top.
    panel.GetNode().Find("Frame/Body/UIStageModeTabPair/HardTab")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(stages.CurrentModeType(), StageModeType::HARD);
    EXPECT_EQ(panel.DisplayedModeType(), StageModeType::HARD);
    EXPECT_EQ(panel.StageCount(), chests.GetUnlockedStageCount(StageModeType::HARD));
    EXPECT_EQ(list.AnchoredPosition().y, 0);
    ASSERT_NE(panel.GetBoundElement(0), nullptr);
    EXPECT_EQ(panel.GetBoundElement(0)->GetNode().Find("Title")->GetComponent<Text>()->GetText().rfind(
                  "Hard Stage 1", 0),
              0u);
    // Tapping its only stage, the newest, selects it without asking.
    panel.GetBoundElement(0)->OnGroupSelected(0);
    EXPECT_EQ(stages.SelectedStageIndex(), 0);
}

}  // namespace
}  // namespace quorvane::testing
