/*
 * Checks the texts that rise from a source to announce rewards, with one test that follows three
 * of them through a single queue. The component fills its pool through a factory when it is built,
 * and the factory keeps each amount text so that the test can read them in pool order. Two claims
 * are made at different times, and each entry must keep the source that held when it was claimed.
 * Game time is stopped throughout the playback, so all of it runs in unscaled time.
 */
#include "ui/rewards/ui_reward_floating_text.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/ui_fixture.h"

#include <vector>

namespace quorvane::testing {
namespace {

TEST_F(UITest, FloatingTextsRiseOneEveryCycleFromTheirSourceAndAClaimJoinsTheQueue) {
    RectTransform& layer = AddRectChild(Canvas(), "Texts").Stretch();
    std::vector<Text*> texts;
    auto& floating = layer.GetNode().AddComponent<UIRewardFloatingText>(
        layer, [&](RectTransform& parent) -> UIRewardFloatingTextElement& {
            RectTransform& rect = AddRectChild(parent.GetNode(), "UIRewardFloatingTextElement");
            CanvasGroup& group = rect.GetNode().AddComponent<CanvasGroup>();
            Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
            Text& amount = AddRectChild(rect.GetNode(), "Amount").GetNode().AddComponent<Text>();
            texts.push_back(&amount);
            return rect.GetNode().AddComponent<UIRewardFloatingTextElement>(group, icon, amount,
                                                                            FloatingTextSettings{});
        });
    // The whole pool is made up front. The test relies on this, as it indexes the first three
    // texts directly.
    ASSERT_EQ(texts.size(), UIRewardFloatingText::POOL_SIZE);
    RectTransform& button = AddImage(Canvas(), "Buy", {740, 1160}, {200, 100});
    Step();

    timeScale = 0;
    floating.SetSourceContainer(&button);
    floating.ClaimReward(
        {{"item.coins", "icons/coin", "Coins", 12500}, {"item.gems", "icons/gem", "Gems", 5}});
    Node& first = *texts[0]->GetNode().Parent();
    EXPECT_EQ(texts[0]->GetText(), "+12.5K");
    // Positions are relative to the layer's centre at (540, 960): the button at (740, 1160) gives
    // 200 on both axes.
    EXPECT_FLOAT_EQ(first.GetComponent<RectTransform>()->AnchoredPosition().y, 200.0f);
    EXPECT_FALSE(texts[1]->GetNode().Parent()->IsActiveSelf());
    StepSeconds(0.45f);
    EXPECT_EQ(texts[1]->GetText(), "+5");
    // Claimed while the gems' text is up, so it waits its turn. The button served as source for
    // the first claim only.
    floating.ClaimReward({{"item.xp", "icons/star", "Experience", 40}});  // no source: the layer's centre
    StepSeconds(0.4f);
    EXPECT_EQ(texts[2]->GetText(), "+40");
    EXPECT_FLOAT_EQ(texts[2]->GetNode().Parent()->GetComponent<RectTransform>()->AnchoredPosition().x, 0.0f);
    // The newer text starts at the centre, but the first must not be moved there with it.
    EXPECT_FLOAT_EQ(first.GetComponent<RectTransform>()->AnchoredPosition().x, 200.0f);
    StepSeconds(0.25f);
    // At 0.45 + 0.4 + 0.25 = 1.1 seconds the first text has finished and its element is hidden
    // again.
    EXPECT_FALSE(first.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
