/*
 * Takes experience gains through the level system, the menu controller, the event queue and the
 * level-up popup, and checks what is shown and granted at each stage. A test loads a level, adds
 * experience and then calls Initialize on the controller, which opens the popup through the queue.
 * Animations move on only through StepSeconds, and flown rewards wait in the fake presenter until
 * LandAll, so a test can look between the claim and the grant. The last test drives the header bar
 * straight from the level system, without controller or popup.
 */
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/player/menu_player_level_up_controller.h"
#include "ui/player/player_views.h"
#include "ui/player/ui_player_level_slider.h"
#include "ui/player/ui_player_level_up_popup.h"
#include "ui/progression_ui_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;

class PlayerLevelUpView : public UIProgressionTest {
  protected:
    // The base constructor has set navigation and the member initialisers have run by now, so the
    // controller is built before the popup is registered. Tests therefore call Initialize
    // themselves, once SetPopup has made the popup known.
    PlayerLevelUpView() {
        popup = &BuildPlayerLevelUpPopup(
            Canvas(), theme,
            {level, header, floating, [this]() -> const UIRewardsFactory& { return Factory(); }});
        navigation->SetPopup(MenuPopup::PlayerLevelUp, *popup);
        connections += level.OnLevelUpCompleted.Connect([this] { ++completed; });
    }
    // Disposes the controller while the popup and the queue still exist; the base destructor
    // switches the canvas off only afterwards.
    ~PlayerLevelUpView() override { controller.Dispose(); }

    std::string BarText() const {
        return popup->GetNode().Find("Frame/Body/Progress/Bar/Value")->GetComponent<Text>()->GetText();
    }
    // Amounts of the one flight the popup started, in order.
    std::vector<int> Flown() const {
        std::vector<int> amounts;
        for (const auto& [flown, landed] : presenter.flights)
            for (const auto& reward : flown)
                amounts.push_back(reward->Amount());
        return amounts;
    }

    UIPlayerLevelUpPopup* popup = nullptr;
    MenuPlayerLevelUpController controller{level, *navigation};
    int completed = 0;
    Connections connections;
};

// Appear 0.25 s, bar 1.6 s, expand 0.3 s, title 0.25 s, two rewards 0.6 s.
constexpr float kUntilClaim = 3.2f;
constexpr float kUntilClosed = 1.75f + 0.3f;

TEST_F(PlayerLevelUpView, OnePopupPlaysTheBarToTheFinalLevelAndGrantsEveryPassedLevelsRewardsOnce) {
    level.LoadData(0, 0);
    // Index 0 takes 100 and index 1 takes 150, which leaves 70, short of the 200 that index 2
    // asks, so two levels are passed.
    level.AddExperience(320);
    controller.Initialize();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(header->IsResourcesOverlayShown());
    EXPECT_EQ(BarText(), "Level 1");
    // The bar starts after 0.25 s, so it is 1.35 s into its 1.6 s run here, and the label already
    // names the final level.
    StepSeconds(1.6f);
    EXPECT_EQ(BarText(), "Level 3");
    EXPECT_TRUE(presenter.flights.empty());

    // The steps add up to 3.0 s, so waiting until 3.2 s leaves 0.2 s of slack after the last
    // reward has appeared.
    StepSeconds(kUntilClaim - 1.6f);
    EXPECT_THAT(Flown(), ElementsAre(30, 1));  // coins of levels 1 and 2 merged, and a gem
    const int coins = Held("item.coins");
    presenter.LandAll();
    EXPECT_EQ(Held("item.coins"), coins + 30);

    StepSeconds(kUntilClosed);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(header->IsResourcesOverlayShown());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Held("item.coins"), coins + 30);  // the close grants nothing more
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(PlayerLevelUpView, ClosingBeforeTheClaimGrantsTheRewardsOnceAndFreesTheQueue) {
    level.LoadData(0, 0);
    level.AddExperience(100);
    controller.Initialize();
    // Past the 0.25 s appear step and 0.25 s into the bar, long before the claim, so the close
    // itself has to grant the 10 coins.
    StepSeconds(0.5f);
    const int coins = Held("item.coins");
    popup->ClosePopup();
    popup->ClosePopup();  // a second tap while it disappears
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Held("item.coins"), coins + 10);
    EXPECT_TRUE(presenter.flights.empty());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(queue.RunningEvents(), 0);
    EXPECT_TRUE(level.GetRewards().empty());
}

TEST_F(PlayerLevelUpView, ALevelRewardOfExperienceQueuesTheNextPopupBehindTheOpenOne) {
    level.LoadData(2, 0);
    level.AddExperience(200);  // level 3, whose reward is 400 experience
    controller.Initialize();
    StepSeconds(kUntilClaim);
    ASSERT_THAT(Flown(), ElementsAre(400));
    presenter.LandAll();  // 400 more: two levels at 200 each
    EXPECT_EQ(level.CurrentLevelIndex(), 5);
    EXPECT_EQ(queue.WaitingEvents(), 2u);  // the open popup and the next one

    StepSeconds(kUntilClosed);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(popup->IsOpen());  // again, for levels 4 and 5
    // Labels count from one: index 3, where the first popup stopped, reads Level 4.
    EXPECT_EQ(BarText(), "Level 4");
    ASSERT_EQ(popup->ShownRewards().size(), 1u);
    EXPECT_EQ(popup->ShownRewards().front()->Amount(), 800);  // the last entry's reward, twice
}

TEST_F(PlayerLevelUpView, TheHeaderBarFollowsExperienceAndShowsANewLevelOnlyOnceItsPopupHasClosed) {
    UIPlayerLevelSlider& slider = BuildPlayerLevelSlider(Canvas(), theme, level, floating, "item.xp");
    level.LoadData(1, 75);
    // The slider was built before LoadData ran, so it is hidden and shown again before anything is
    // read from it.
    slider.GetNode().SetActive(false);
    slider.GetNode().SetActive(true);
    const Node& node = slider.GetNode();
    const auto fill = [&node] { return node.Find("Fill")->GetComponent<RectTransform>()->AnchorMax().x; };
    const auto text = [&node] { return node.Find("Value")->GetComponent<Text>()->GetText(); };
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    EXPECT_EQ(text(), "Level 2");

    level.AddExperience(75);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    ASSERT_TRUE(level.TryLevelUp());
    EXPECT_EQ(text(), "Level 2");
    level.CompleteLevelUp();
    EXPECT_EQ(text(), "Level 3");
    // 75 + 75 uses up the 150 exactly, so the new level starts from 0 and the fill node is
    // switched off instead of being drawn with no width.
    EXPECT_FALSE(node.Find("Fill")->IsActiveSelf());  // nothing towards level 4 yet
}

}  // namespace
}  // namespace quorvane::testing
