// The tap mark: it follows the element it points at, lifts it above the rest of its canvas and lets it
// sink back when it leaves, and it goes when the element goes.

#include "ui/project/ui_tutorial_tap.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace quorvane::testing {
namespace {

class UITutorialTapTest : public UITest {
  protected:
    // The root has no size of its own and the mark hangs 50 below it. The mark starts hidden, so a
    // test begins with nothing pointed at.
    UITutorialTapTest() {
        RectTransform& root = AddRectChild(Canvas(), "UITutorialTap").Place({0.5f, 0.5f}, {0, 0}, {0, 0});
        mark = &AddRectChild(root.GetNode(), "Mark").Place({0.5f, 0.5f}, {0, -50}, {110, 110});
        Image& image = mark->GetNode().AddComponent<Image>();
        mark->GetNode().SetActive(false);
        tap = &root.GetNode().AddComponent<UITutorialTap>(UITutorialTap::Parts{*mark, image});
        pointer = &root;
    }

    glm::vec2 CentreOf(const RectTransform& rect) const {
        return rect.LocalToCanvas(rect.LocalRect().Center());
    }

    UITutorialTap* tap = nullptr;
    // The node that carries the component. Its centre is what should land on the target, while the
    // visible mark is its child.
    RectTransform* pointer = nullptr;
    RectTransform* mark = nullptr;
};

TEST_F(UITutorialTapTest, PointsAtTheElementWhereverItMovesAndLiftsItUntilHidden) {
    RectTransform& button = AddImage(Canvas(), "Button", {300, 400}, {200, 120});
    // A draw order set beforehand shows that Hide() gives back the old value, 7, and does not
    // merely clear it.
    button.SetDrawOrder(7);
    Step();
    tap->Show(button, 180).SetDistanceOffset(150);
    Step(2);
    EXPECT_TRUE(mark->GetNode().IsActiveSelf());
    EXPECT_EQ(button.DrawOrder(), UITutorialTap::LIFTED_DRAW_ORDER);
    EXPECT_FLOAT_EQ(tap->DistanceOffset(), 150);
    EXPECT_LT(glm::distance(CentreOf(*pointer), glm::vec2(300, 400)), 1.0f);

    button.SetAnchoredPosition(button.AnchoredPosition() + glm::vec2(100, -50));
    Step(3);
    // The button went from (300, 400) by (100, -50), and the pointer follows without another
    // Show().
    EXPECT_LT(glm::distance(CentreOf(*pointer), glm::vec2(400, 350)), 1.0f);

    tap->Hide();
    EXPECT_FALSE(mark->GetNode().IsActiveSelf());
    EXPECT_EQ(button.DrawOrder(), 7);
    EXPECT_EQ(tap->Target(), nullptr);
    EXPECT_FLOAT_EQ(tap->DistanceOffset(), UITutorialTap::DEFAULT_OFFSET);
}

TEST_F(UITutorialTapTest, MovingToAnotherElementLetsTheFirstSinkAndAGoneElementTakesTheMarkAway) {
    RectTransform& first = AddImage(Canvas(), "First", {300, 400}, {200, 120});
    RectTransform& second = AddImage(Canvas(), "Second", {700, 900}, {200, 120});
    tap->Show(first, 0);
    // No step runs between the two calls, so the second Show() itself has to let go of the first
    // element.
    tap->Show(second, 0);
    // The first element had no draw order before it was lifted, so what comes back is the empty
    // optional, not a number.
    EXPECT_EQ(first.DrawOrder(), std::nullopt);
    EXPECT_EQ(second.DrawOrder(), UITutorialTap::LIFTED_DRAW_ORDER);

    second.GetNode().Destroy();
    // Nobody calls Hide() here: the tap has to notice by itself, within these steps, that its
    // target is gone.
    Step(2);
    EXPECT_FALSE(mark->GetNode().IsActiveSelf());
    EXPECT_EQ(tap->Target(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
