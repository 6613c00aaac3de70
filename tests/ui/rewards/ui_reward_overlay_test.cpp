/*
 * Tests the reward overlays and the list view inside the plain one: which rewards appear, in what
 * order, and when each stage of the showing happens. Every test builds its own scene and passes in
 * a factory for the reward elements, then shows or constructs rewards and steps time to just
 * before and just after a stage. A tap on the close button claims the rewards and hides the
 * overlay. Some stages run in unscaled time and others in game time, so the tests stop the clock
 * to tell them apart.
 */
#include "ui/rewards/ui_reward_overlay.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_rewards_view.h"
#include "ui/ui_fixture.h"

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class RewardOverlayTest : public UITest {
  protected:
    UIButtonClick& AddClose(Node& parent) {
        Node& node = AddImage(parent, "Close", {540, 200}, {300, 120}).GetNode();
        return node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
    }
    // Names the node after the item guid, so that a test can tell from the node which reward it
    // shows. It is static so that its address can serve directly as the view's factory.
    static RectTransform& MakeElement(Node& parent, const ShownReward& reward) {
        RectTransform& rect = AddRectChild(parent, reward.itemGuid);
        rect.GetNode().AddComponent<Image>(reward.icon);
        return rect;
    }
    // Deliberately not in display order, and with one reward of amount 0 that the overlay has to
    // leave out.
    const std::vector<ShownReward> rewards{
        {"item.gold", "icons/coin", "Coins", 10},
        {"item.none", "icons/gem", "Gems", 0},
        {"item.xp", "icons/star", "Experience", 50, ShownItemKind::Experience},
        {"item.gem", "icons/gem", "Gems", 3}};
};

TEST_F(RewardOverlayTest, TheOverlayListsRewardsInDisplayOrderAndTellsWhenItIsShownAndClaimed) {
    Node& root = AddRectChild(Canvas(), "UIRewardOverlay").Stretch().GetNode();
    Node& list = AddRectChild(root, "Rewards").GetNode();
    auto& view = list.AddComponent<UIRewardsView>(&MakeElement, UIRewardsView::Settings{});
    auto& overlay =
        root.AddComponent<UIRewardOverlay>(AddClose(root), view, std::vector<std::string>{"item.gem"});
    root.SetActive(false);
    int shown = 0, claimed = 0, appeared = 0;
    Connections heard;
    heard += overlay.OnShown().Connect([&] { ++shown; });
    heard += overlay.OnRewardClaimed().Connect([&] { ++claimed; });
    heard += view.OnAnimationComplete.Connect([&] { ++appeared; });

    timeScale = 0;  // appearing runs in unscaled time
    overlay.ShowRewards(rewards);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(view.Elements().size(), 3u);  // the reward of amount 0 is not shown
    // Experience comes first, then the item named in the overlay's priority list, then the rest.
    // Coins therefore move from first place to last.
    EXPECT_EQ(view.Elements()[0]->GetNode().Name(), "item.xp");
    EXPECT_EQ(view.Elements()[1]->GetNode().Name(), "item.gem");
    EXPECT_EQ(view.Elements()[2]->GetNode().Name(), "item.gold");
    StepSeconds(0.5f);
    // The elements are still appearing at 0.5 seconds and are done by 0.8. Completion is signalled
    // once for the whole list, not for each element.
    EXPECT_EQ(appeared, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(appeared, 1);
    EXPECT_FLOAT_EQ(view.Elements()[2]->GetNode().LocalScale().x, 1.0f);

    Tap({540, 200});
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(root.IsActiveSelf());

    // Without this signal for an empty list, a caller waiting for the animation to end would wait
    // for ever.
    view.Construct({{"item.none", "", "", 0}});
    EXPECT_EQ(appeared, 2);  // nothing to show: complete at once
}

TEST_F(RewardOverlayTest, ALongListScrollsBackToItsTopAMomentAfterItIsShown) {
    Node& root = AddRectChild(Canvas(), "UIRewardOverlay").Stretch().GetNode();
    RectTransform& viewport = AddImage(root, "Scroll", {540, 960}, {600, 600});
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // The content is 2000 high in a viewport of 600, which leaves 1400 to scroll, so the top and
    // the bottom are distinct positions. It hangs from the viewport's top edge.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 2000});
    scroll.SetContent(&content);
    auto& view = content.GetNode().AddComponent<UIRewardsView>(&MakeElement, UIRewardsView::Settings{});
    auto& overlay =
        root.AddComponent<UIRewardOverlay>(AddClose(root), view, std::vector<std::string>{}, &scroll);
    Step();
    scroll.SetNormalizedPosition({0, 0});  // left at the bottom by the last claim
    root.SetActive(false);

    timeScale = 0;  // the delay runs in game time
    overlay.ShowRewards(rewards);
    // Half a second with the clock stopped is longer than the whole delay, yet the list must not
    // move.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.0f);
    timeScale = 1;
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.0f);
    // Only 0.05 + 0.1 = 0.15 seconds of game time have passed, and the list is now back at its
    // top, where the normalised position is 1.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
}

TEST_F(RewardOverlayTest, TheSpecialOverlayShowsNoMoreRewardsThanItsLastLayoutHas) {
    Node& root = AddRectChild(Canvas(), "UIRewardOverlaySpecial").Stretch().GetNode();
    Text& congratulations =
        AddRectChild(root, "Congratulations").GetNode().AddComponent<Text>("Congratulations!");
    Node& confetti = AddRectChild(root, "Confetti").GetNode();
    // Layout k has k + 1 places, so the three layouts hold 1, 2 and 3 rewards. Eight rewards fit
    // none of them, and the last layout is used with its 3 places filled.
    UIRewardOverlaySpecial::LayoutEntries entries(3);
    for (std::size_t k = 0; k < entries.size(); ++k)
        for (std::size_t i = 0; i <= k; ++i)
            entries[k].Add(AddRectChild(root, "Place" + std::to_string(k) + std::to_string(i)));
    auto& overlay = root.AddComponent<UIRewardOverlaySpecial>(
        congratulations, confetti, AddClose(root), entries,
        [](RectTransform& place, const ShownReward& reward) -> RectTransform& {
            return MakeElement(place.GetNode(), reward);
        });
    root.SetActive(false);
    int claimed = 0;
    Connection heard = overlay.OnRewardClaimed().Connect([&] { ++claimed; });

    std::vector<ShownReward> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back({"item." + std::to_string(i), "icons/gift", "Gift", 1});
    overlay.ShowRewards(eight);
    EXPECT_FLOAT_EQ(congratulations.GetNode().LocalScale().x, 0.0f);
    // The stages follow one another: the title is at full size by 0.8 seconds, the confetti is on
    // by 1.0, and the rewards are there by 1.4. Each check also makes sure that the next stage has
    // not begun.
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(congratulations.GetNode().LocalScale().x, 1.0f);
    EXPECT_FALSE(confetti.IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(confetti.IsActiveSelf());
    EXPECT_TRUE(overlay.Spawned().empty());
    StepSeconds(0.4f);
    ASSERT_EQ(overlay.Spawned().size(), 3u);
    // The parent shows which layout was chosen: the third reward sits in the third place of the
    // last one.
    EXPECT_EQ(overlay.Spawned()[2]->GetNode().Parent(), &entries[2][2]->GetNode());
    StepSeconds(1.5f);
    for (RectTransform* element : overlay.Spawned())
        EXPECT_FLOAT_EQ(element->GetNode().LocalScale().x, 1.0f);

    Tap({540, 200});
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(root.IsActiveSelf());
}

TEST_F(RewardOverlayTest, DoublingShowsTwiceTheAmountWithItsBadgeButLeavesExperienceAlone) {
    Node& list = AddRectChild(Canvas(), "Rewards").GetNode();
    // Doubling needs an element that knows its amount and badge, so this factory adds a
    // UIRewardElement in place of the plain image made by the fixture.
    auto& view = list.AddComponent<UIRewardsView>(
        [](Node& parent, const ShownReward& reward) -> RectTransform& {
            RectTransform& rect = AddRectChild(parent, reward.itemGuid);
            Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
            Text& amount = AddRectChild(rect.GetNode(), "Amount").GetNode().AddComponent<Text>();
            Node& badge = AddRectChild(rect.GetNode(), "Double").GetNode();
            rect.GetNode().AddComponent<UIRewardElement>(icon, amount, &badge).Construct(reward);
            return rect;
        },
        UIRewardsView::Settings{false});
    view.Construct({{"item.coins", "icons/coin", "Coins", 6000},
                    {"item.xp", "icons/star", "XP", 50, ShownItemKind::Experience}});
    const auto amount = [&](std::size_t i) {
        return view.Elements()[i]->GetNode().Find("Amount")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(amount(0), "6000");

    timeScale = 0;
    view.ApplyDoubleReward();
    // The badge appears at once, while the amount is read only after 0.6 seconds, when it has
    // reached its final value.
    EXPECT_TRUE(view.Elements()[0]->GetNode().Find("Double")->IsActiveSelf());
    StepSeconds(0.6f);
    // 6000 doubled is 12000, which is long enough to be shortened to "12K", while 6000 was written
    // out in full.
    EXPECT_EQ(amount(0), "12K");
    EXPECT_EQ(amount(1), "50");
    EXPECT_FALSE(view.Elements()[1]->GetNode().Find("Double")->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
