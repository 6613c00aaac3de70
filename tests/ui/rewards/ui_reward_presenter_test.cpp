/*
 * Tests the presenter that links the reward system to the views on screen, here the real flight
 * layer and special overlay. Rewards are granted through a RewardSystem or shown directly, and the
 * tests check when the inventory changes or the claim callbacks run. A view may be missing from a
 * scene, in which case the claim must go through at once and not be lost. The last test covers the
 * conversion of a reward into the data that the views show.
 */
#include "ui/rewards/ui_reward_presenter.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/ui_economy_fixture.h"

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// The grant path over the project's views: a flight layer with a coins counter, and the special overlay.
class UIRewardPresenterTest : public UIEconomyTest {
  protected:
    UIRewardPresenterTest() {
        RectTransform& layer = AddRectChild(Canvas(), "Flights").Stretch();
        floating = &layer.GetNode().AddComponent<UIRewardFloating>(layer, "coin");
        RectTransform& coins = AddImage(Canvas(), "Coins", {900, 1850}, {200, 60});
        // Only coins get a counter, so one grant of coins and gems covers both a reward that flies
        // and one that is applied at once.
        coins.GetNode().AddComponent<UIFloatingRewardTarget>(*floating, "item.coins", coins);

        Node& root = AddRectChild(Canvas(), "UIRewardOverlaySpecial").Stretch().GetNode();
        Text& congratulations = AddRectChild(root, "Congratulations").GetNode().AddComponent<Text>("Yes!");
        Node& confetti = AddRectChild(root, "Confetti").GetNode();
        Node& close = AddImage(root, "Close", {540, 200}, {300, 120}).GetNode();
        UIRewardOverlaySpecial::LayoutEntries entries(1);
        entries[0].Add(AddRectChild(root, "Place"));
        special = &root.AddComponent<UIRewardOverlaySpecial>(
            congratulations, confetti, close.AddComponent<UIButtonClick>(close.AddComponent<Button>()),
            entries, [](RectTransform& place, const ShownReward&) -> RectTransform& {
                return AddRectChild(place.GetNode(), "Element");
            });
        root.SetActive(false);
        Step();
    }

    UIRewardFloating* floating = nullptr;
    UIRewardOverlaySpecial* special = nullptr;
};

TEST_F(UIRewardPresenterTest, AFlyingRewardIsAppliedWhenItsFirstIconLandsAndOneWithNowhereToFlyAtOnce) {
    // The null entries are views that this scene does not have.
    UIRewardPresenter views({floating, nullptr, special, nullptr});
    // Built here because it has to report to these views. They are declared first so that they
    // outlive it.
    RewardSystem grants{inventory, energy, content.Energy(), analytics, views};
    grants.ClaimReward({Make("item.coins", 100), Make("item.gems", 5)}, RewardDisplayMode::FLOATING);
    EXPECT_EQ(Held("item.gems"), 5);
    EXPECT_EQ(Held("item.coins"), 0);
    StepSeconds(0.9f);
    // Brackets the landing of the first icon: the coins are missing at 0.9 seconds and held at
    // 1.1.
    EXPECT_EQ(Held("item.coins"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Held("item.coins"), 100);
    StepSeconds(1.5f);
    // By 2.6 seconds the remaining icons have landed too. If each of them applied the reward, the
    // balance would be above 100.
    EXPECT_EQ(floating->PlayingFlights(), 0u);
    EXPECT_EQ(Held("item.coins"), 100) << "applied once";
}

// A second grant can arrive while the overlay is still up. Its callback must be added to the first
// and not replace it, or the first reward would never be claimed.
TEST_F(UIRewardPresenterTest, OneCloseClaimsEveryGrantTheOverlayShowsAndAMissingOverlayClaimsAtOnce) {
    UIRewardPresenter views({floating, nullptr, special, nullptr});
    std::vector<std::string> claimed;
    views.ShowOverlaySpecial({Make("item.gems", 5)}, [&] { claimed.push_back("first"); });
    views.ShowOverlaySpecial({Make("item.coins", 50)}, [&] { claimed.push_back("second"); });
    EXPECT_TRUE(special->GetNode().IsActiveSelf());
    EXPECT_TRUE(claimed.empty());
    Tap({540, 200});
    // One tap runs both callbacks, in the order the grants were shown.
    EXPECT_EQ(claimed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(special->GetNode().IsActiveSelf());

    views.ShowOverlay({Make("item.gems", 1)}, [&] { claimed.push_back("plain"); });  // none in this scene
    // The callback has already run when ShowOverlay returns, as there is no close button that
    // could trigger it later.
    EXPECT_EQ(claimed.back(), "plain");
}

TEST_F(UIRewardPresenterTest, AShownRewardCarriesItsOverridesAndTheKindOfItsItem) {
    RewardData authored(content.Item("item.xp"), 30);
    const ShownReward xp = ToShownReward(*ToReward(authored));
    EXPECT_EQ(xp.itemGuid, "item.xp");
    EXPECT_EQ(xp.amount, 30);
    EXPECT_EQ(xp.kind, ShownItemKind::Experience);
    // The kind is derived from the item itself, so the views can treat experience, cards and card
    // material differently without looking the item up.
    EXPECT_EQ(ToShownReward(Reward(content.Item("item.dust"), 2)).kind, ShownItemKind::UnitCardMaterial);
    EXPECT_EQ(ToShownReward(Reward(content.Card("item.card_mage"), 1)).kind, ShownItemKind::UnitCard);
    const ShownReward coins = ToShownReward(Reward(content.Item("item.coins"), 1));
    EXPECT_EQ(coins.kind, ShownItemKind::Other);
    // This reward is made from an item and an amount alone, so its icon and title are the item's
    // own.
    EXPECT_EQ(coins.icon, "icons/coins");
    EXPECT_EQ(coins.title, "coins");
}

}  // namespace
}  // namespace quorvane::testing
