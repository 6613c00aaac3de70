/*
 * Checks a coin counter in the run's header that listens to the run's pending rewards, stays
 * hidden until coins are among them, then counts up with a pulse in real time. The fixture builds
 * the counter under an inactive holder, hands it the reward system and then activates the holder,
 * so its activation already finds its source. Entering a state that reports the end of the run
 * hides it, and later coins then change neither its visibility nor its text.
 */
#include "ui/run/ui_gameplay_collected_coins.h"
#include "battle/run/base_gameplay_state.h"
#include "battle/run/gameplay_reward_system.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/ui_economy_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class RunOver final : public BaseGameplayState {
  public:
    explicit RunOver(bool ends) : _ends(ends) {}
    void Enter() override {}
    bool IsRunEnd() const override { return _ends; }

  private:
    bool _ends;
};

class UIGameplayCollectedCoinsTest : public UIEconomyTest {
  protected:
    UIGameplayCollectedCoinsTest() {
        Node& holder = AddRectChild(Canvas(), "Header").GetNode();
        holder.SetActive(false);
        counter = &BuildGameplayCollectedCoins(holder, theme,
                                               *content.database.Find<InventoryItemData>("item.coins"));
        counter->Inject(gameplayRewards, nullptr);
        holder.SetActive(true);
    }
    // The fixture's own members are destroyed before the canvas of its base, so the views are
    // switched off while the reward system they listen to still exists.
    ~UIGameplayCollectedCoinsTest() override { Canvas().SetActive(false); }

    Node& Container() { return *counter->GetNode().Find("Container"); }
    std::string Amount() { return Container().Find("Value")->GetComponent<Text>()->GetText(); }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    GameplayRewardSystem gameplayRewards{rewards};
    UIGameplayCollectedCoins* counter = nullptr;
};

TEST_F(UIGameplayCollectedCoinsTest, HiddenUntilCoinsArePendingThenCountsInRealTime) {
    EXPECT_FALSE(Container().IsActiveSelf());
    gameplayRewards.AddReward(Make("item.xp", 10));
    Step();
    EXPECT_FALSE(Container().IsActiveSelf()) << "only coins count";

    // With the time scale at zero, a counter driven by game time would stay at "0" and fail the
    // checks below.
    timeScale = 0;
    gameplayRewards.AddReward(Make("item.coins", 40));
    Step();
    EXPECT_TRUE(Container().IsActiveSelf());
    EXPECT_GT(Container().LocalScale().x, 1.0f);
    StepSeconds(0.25f);
    // The text must lie strictly between the ends here; after 0.25 s and 0.35 s more it has
    // reached 40.
    EXPECT_NE(Amount(), "0");
    EXPECT_NE(Amount(), "40");
    StepSeconds(0.35f);
    EXPECT_EQ(Amount(), "40");
    EXPECT_EQ(counter->DisplayedAmount(), 40);
    EXPECT_FLOAT_EQ(Container().LocalScale().x, 1.0f);
}

TEST_F(UIGameplayCollectedCoinsTest, AfterTheRunEndsItHidesAndNoLongerChanges) {
    gameplayRewards.AddReward(Make("item.coins", 5));
    StepSeconds(0.6f);
    RunOver fight(false), victory(true);
    counter->OnStateEntered(fight);
    EXPECT_TRUE(Container().IsActiveSelf());
    counter->OnStateEntered(victory);
    EXPECT_FALSE(Container().IsActiveSelf());
    // This makes 35 coins pending, so a text that still reads "5" proves the counter ignores them
    // and is not merely hidden.
    gameplayRewards.AddReward(Make("item.coins", 30));
    StepSeconds(0.6f);
    EXPECT_FALSE(Container().IsActiveSelf());
    EXPECT_EQ(Amount(), "5");
}

}  // namespace
}  // namespace quorvane::testing
