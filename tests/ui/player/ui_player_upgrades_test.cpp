/*
 * Builds the upgrades panel over a three-step track and checks its order, its markers, its scroll
 * position and the purchase of a step. Start has to run first in a test, because the panel and the
 * helpers that look nodes up through it depend on it. Tests then change the level, the inventory
 * or the upgrade index and read the result from the nodes, found by path, so renaming a node in
 * the builders breaks these lookups.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/player/player_views.h"
#include "ui/player/ui_player_upgrade_element.h"
#include "ui/player/ui_player_upgrade_message.h"
#include "ui/player/ui_player_upgrades_panel.h"
#include "ui/progression_ui_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

// The track asks levels 0, 1 and 5 for 100 coins, 5 gems and 300 coins.
class PlayerUpgradesView : public UIProgressionTest {
  protected:
    // Both systems are loaded before the panel is built, so it is created over the final state.
    // The bought count is also the index of the next step: with 1 bought, step 0 is done and step
    // 1 is next.
    void Start(int levelIndex, int bought) {
        level.LoadData(levelIndex, 0);
        upgrades.LoadData(bought);
        upgrades.Initialize();
        panel = &BuildPlayerUpgradesPanel(Canvas(), theme,
                                          {*progression.track, upgrades, level, [](const std::string& guid) {
                                               return "What " + guid + " gives";
                                           }});
    }
    // Takes a track index, not a child position, since the list holds its children in reverse. The
    // name hides the inherited Step that advances a frame, which is why that one is called as
    // UITest::Step in this fixture.
    Node& Step(int index) const { return panel->Elements()[static_cast<std::size_t>(index)]->GetNode(); }
    bool Shown(int index, const char* part) const { return Step(index).Find(part)->IsActiveSelf(); }
    Node& Message() const { return *panel->GetNode().Find("Frame/Body/Viewport/UIPlayerUpgradeMessage"); }
    std::string Price() const {
        return Message().Find("UpgradeButton/Price")->GetComponent<Text>()->GetText();
    }

    UIPlayerUpgradesPanel* panel = nullptr;
};

TEST_F(PlayerUpgradesView, TheTrackReadsUpwardsWithTheLevelOfEachGroupOnItsLastStep) {
    Start(1, 1);
    const Node& list = *panel->GetNode().Find("Frame/Body/Viewport/Content");
    ASSERT_EQ(list.ChildCount(), 3u);
    EXPECT_EQ(list.Child(0).Name(), "UIPlayerUpgradeElement_2");
    EXPECT_EQ(list.Child(2).Name(), "UIPlayerUpgradeElement_0");
    EXPECT_TRUE(panel->Elements()[0]->IsFirstElement());
    EXPECT_FALSE(Shown(0, "Line"));  // nothing below the first step
    EXPECT_TRUE(Shown(1, "Line"));
    EXPECT_FALSE(Shown(0, "MessageButton/Inactive"));
    EXPECT_TRUE(Shown(1, "MessageButton/Inactive"));
    std::vector<std::string> levels;
    for (int i = 0; i < 3; ++i)
        levels.push_back(Step(i).Find("Level/Number")->GetComponent<Text>()->GetText());
    EXPECT_THAT(levels, ElementsAre("1", "2", "6"));  // 0 < 1 < 5: every step ends a group

    panel->OpenPopup();
    EXPECT_TRUE(Shown(1, "LevelLine"));  // the group reached
    EXPECT_FALSE(Shown(0, "LevelLine"));
    const Color ready = theme.GetRamp(Ramp::Gold).base;
    EXPECT_EQ(Step(1).Find("Level/Star")->GetComponent<Image>()->GetColor(), ready);
    EXPECT_NE(Step(2).Find("Level/Star")->GetComponent<Image>()->GetColor(), ready);

    // Going from index 1 to 5 takes 150 + 3 x 200 = 750 experience, so 10000 is ample; the loop
    // ends only when index 5 is reached.
    level.AddExperience(10000);
    while (level.CurrentLevelIndex() < 5)
        level.TryLevelUp();
    // One call completes all the levels gained in the loop, and the markers are checked only after
    // it.
    level.CompleteLevelUp();
    EXPECT_TRUE(Shown(2, "LevelLine"));
    EXPECT_FALSE(Shown(1, "LevelLine"));
    EXPECT_EQ(Step(2).Find("Level/Star")->GetComponent<Image>()->GetColor(), ready);
}

TEST_F(PlayerUpgradesView, TheScrollCentresTheNextStepWithinTheContentsEnds) {
    Start(1, 1);
    RectTransform& viewport = *panel->GetNode().Find("Frame/Body/Viewport")->GetComponent<RectTransform>();
    // A frame 600 high keeps the viewport short enough for the centred position to lie within the
    // content's ends, so the expected value below needs no clamping.
    panel->GetNode().Find("Frame")->GetComponent<RectTransform>()->SetSizeDelta({1000, 600});
    panel->OpenPopup();
    UITest::Step();
    const float height = viewport.Size().y;
    ASSERT_GT(height, 0);
    // Puts the point 600 down the content at the middle of the viewport; a height of 400, for
    // example, would give 600 - 200 = 400.
    EXPECT_FLOAT_EQ(panel->ScrollPosition(), 2 * 300 - height / 2);
    const RectTransform& scrolled =
        *panel->GetNode().Find("Frame/Body/Viewport/Content")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(scrolled.AnchoredPosition().y, panel->ScrollPosition());
    // Index 3 is one past the last step, so nothing is left to buy and the badge goes.
    upgrades.OverrideUpgradeIndex(3);  // debug: the position stays, so nothing plays
    EXPECT_FALSE(Shown(1, "MessageButton/Badge"));
    EXPECT_TRUE(Shown(1, "MessageButton/Inactive"));
}

TEST_F(PlayerUpgradesView, TheNextStepIsBoughtFromItsMessageOnceItsPriceIsHeld) {
    Start(1, 1);  // step 1: level 1 reached, 5 gems asked
    RectTransform& button = BuildPlayerUpgradesButton(Canvas(), theme, upgrades, *panel);
    button.Place({0, 0}, {100, 100}, {150, 150});  // clear of the panel's steps
    TapNode(button.GetNode());
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_FALSE(button.GetNode().Find("Badge")->IsActiveSelf());

    TapNode(*Step(1).Find("MessageButton"));
    ASSERT_TRUE(Message().IsActiveSelf());
    EXPECT_EQ(Message().Find("Description")->GetComponent<Text>()->GetText(), "What modifier.m1 gives");
    // A price that can't be paid is wrapped in a colour tag, so the text is searched for the tag;
    // once the gems are held, it is the bare number.
    EXPECT_NE(Price().find("<color="), std::string::npos);  // red: not held
    TapNode(*Message().Find("UpgradeButton"));
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 1);

    // Added while the message is open: the button's badge, the step's badge and the price all have
    // to follow the inventory without being reopened.
    inventory.AddAmount("item.gems", 5);
    EXPECT_TRUE(button.GetNode().Find("Badge")->IsActiveSelf());
    EXPECT_TRUE(Shown(1, "MessageButton/Badge"));
    EXPECT_EQ(Price(), "5");
    TapNode(*Message().Find("UpgradeButton"));
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 2);
    EXPECT_EQ(Held("item.gems"), 0);
    EXPECT_FALSE(Message().IsActiveSelf());
    EXPECT_FALSE(Shown(1, "MessageButton/Badge"));
    // The purchase and the badge are settled at once, but the inactive cover is checked only after
    // time for its animation.
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown(1, "MessageButton/Inactive"));

    TapNode(*Step(2).Find("MessageButton"));  // level 5 not reached: what it gives, no button
    EXPECT_TRUE(Message().IsActiveSelf());
    EXPECT_FALSE(Message().Find("UpgradeButton")->IsActiveSelf());
    TapNode(*Step(0).Find("MessageButton"));  // bought
    EXPECT_FALSE(Message().Find("UpgradeButton")->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
