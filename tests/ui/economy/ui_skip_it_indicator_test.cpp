/*
 * Checks an indicator that shows a token icon with an "xN" count while tokens are held, and a
 * fallback video icon with the count hidden otherwise. The fixture builds the node with its two
 * children and injects the token balance. The tests then change that balance and read the sprite,
 * text and active flag straight back, with no frame stepped in between.
 */
#include "ui/economy/ui_skip_it_indicator.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

class SkipItIndicatorTest : public UIEconomyTest {
  protected:
    SkipItIndicatorTest() {
        node = &AddRectChild(Canvas(), "Indicator").GetNode();
        icon = &AddRectChild(*node, "Icon").GetNode().AddComponent<Image>();
        count = &AddRectChild(*node, "Count").GetNode().AddComponent<Text>("");
        indicator = &node->AddComponent<UISkipItIndicator>(*icon, *count, "icons/video");
        indicator->Inject(skipIt);
    }
    UISkipItIndicator* indicator = nullptr;
    Node* node = nullptr;
    Image* icon = nullptr;
    Text* count = nullptr;
};

TEST_F(SkipItIndicatorTest, ShowsTheTokenAndItsCountWhileHeldAndTheVideoOtherwise) {
    EXPECT_EQ(icon->SpriteName(), "icons/video");
    EXPECT_FALSE(count->GetNode().IsActiveInHierarchy());

    inventory.AddAmount("item.skip_it", 3);  // a grant, as from a reward
    EXPECT_EQ(icon->SpriteName(), "icons/skip_it");
    EXPECT_TRUE(count->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(count->GetText(), "x3");

    // Stops the test if nothing was spent, because the "x2" below relies on 3 - 1.
    ASSERT_TRUE(skipIt.TryConsume());
    EXPECT_EQ(count->GetText(), "x2");
    skipIt.SetAmount(0);
    EXPECT_EQ(icon->SpriteName(), "icons/video");
    EXPECT_FALSE(count->GetNode().IsActiveInHierarchy());
}

TEST_F(SkipItIndicatorTest, WhileHiddenItIgnoresTheCountAndCatchesUpWhenShownAgain) {
    node->SetActive(false);
    skipIt.SetAmount(5);
    // The old sprite proves the change was ignored while inactive, so the "x5" below comes from
    // the activation alone.
    EXPECT_EQ(icon->SpriteName(), "icons/video");
    node->SetActive(true);
    EXPECT_EQ(icon->SpriteName(), "icons/skip_it");
    EXPECT_EQ(count->GetText(), "x5");
}

TEST_F(SkipItIndicatorTest, BeforeTheTokensAreInjectedItShowsTheVideo) {
    Node& other = AddRectChild(Canvas(), "Uninjected").GetNode();
    // Starts with a sprite other than the video's, so the check after creation shows that the
    // component set it itself.
    Image& otherIcon = AddRectChild(other, "Icon").GetNode().AddComponent<Image>("icons/gift");
    Text& otherCount = AddRectChild(other, "Count").GetNode().AddComponent<Text>("");
    // Set before the component exists: Inject has to read the current amount, as no later change
    // will announce it.
    skipIt.SetAmount(2);
    UISkipItIndicator& late = other.AddComponent<UISkipItIndicator>(otherIcon, otherCount, "icons/video");
    EXPECT_EQ(otherIcon.SpriteName(), "icons/video");
    EXPECT_FALSE(otherCount.GetNode().IsActiveInHierarchy());
    late.Inject(skipIt);
    EXPECT_EQ(otherIcon.SpriteName(), "icons/skip_it");
    EXPECT_EQ(otherCount.GetText(), "x2");
}

}  // namespace
}  // namespace quorvane::testing
