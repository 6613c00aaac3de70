/*
 * Checks the stat row widgets on a live canvas: a value written at once, a value counted up over
 * frames, and a signed delta that hides at zero. One row carries both a plain element and a delta
 * element over the same icon, title and value widgets, so each test drives just one of the two.
 * The last test needs no scene and covers the float comparison alone.
 */
#include "ui/stats/ui_stat_element.h"
#include "defs/stats/player_stat_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {
namespace {

class UIStatElementTest : public UITest {
  protected:
    UIStatElementTest() {
        Node& row = AddRectChild(Canvas(), "Row").GetNode();
        icon = &row.AddComponent<Image>();
        title = &AddRectChild(row, "Title").GetNode().AddComponent<Text>();
        value = &AddRectChild(row, "Value").GetNode().AddComponent<Text>();
        delta = &AddRectChild(row, "Delta").GetNode().AddComponent<Text>();
        element = &row.AddComponent<UIStatElement>(UIStatElement::Parts{*icon, *title, *value});
        // Shares icon, title and value with the element above; a test that drove both would see
        // whichever wrote last.
        deltaElement =
            &row.AddComponent<UIStatDeltaElement>(UIStatDeltaElement::Parts{*icon, *title, *value, *delta});
    }
    Image* icon = nullptr;
    Text *title = nullptr, *value = nullptr, *delta = nullptr;
    UIStatElement* element = nullptr;
    UIStatDeltaElement* deltaElement = nullptr;
};

TEST_F(UIStatElementTest, AValueCountsToItsTargetAndASecondCountGoesOnFromWhereTheFirstGot) {
    element->SetInfo(StatInfo{"Castle HP", {"icons/heart"}, 1});
    EXPECT_EQ(title->GetText(), "Castle HP");
    EXPECT_EQ(icon->SpriteName(), "icons/heart");
    element->SetValue(10);
    EXPECT_EQ(value->GetText(), "10");
    element->SetValueAnimated(20, false);
    StepSeconds(0.2f);
    // Kept as the floor for the next count: after 0.2 seconds the value must be strictly between
    // 10 and 20.
    const float reached = element->CurrentValue();
    EXPECT_GT(reached, 10);
    EXPECT_LT(reached, 20);
    // Starts while the first count is still running. A restart from 10 would drop below the
    // reached value after one step and fail the check. The format wraps the number, so 40 ends as
    // "+40%".
    element->SetValueFormattedAnimated(40, "+{0}%", true);
    Step();
    EXPECT_GE(element->CurrentValue(), reached);
    StepSeconds(1);
    EXPECT_EQ(value->GetText(), "+40%");
    EXPECT_FLOAT_EQ(element->CurrentValue(), 40);
}

TEST_F(UIStatElementTest, AfterFreeTextAValueShowsAtOnce) {
    element->SetText("Max");
    EXPECT_TRUE(element->IsTextMode());
    EXPECT_EQ(value->GetText(), "Max");
    // No step follows before the checks, so the call itself must leave text mode and write 7.5.
    element->SetValueAnimated(7.5f, false);
    EXPECT_FALSE(element->IsTextMode());
    EXPECT_EQ(value->GetText(), "7.5");
}

TEST_F(UIStatElementTest, TheDeltaIsSignedAndHiddenWhileItIsNothing) {
    EXPECT_EQ(UIStatDeltaElement::DeltaText(-3.5f), "-3.5");
    EXPECT_EQ(UIStatDeltaElement::DeltaText(2), "+2");
    deltaElement->SetValue(10, 10);
    EXPECT_FALSE(delta->GetNode().IsActiveSelf());
    // The first argument is the current value and the second the target: 6.5 - 10 = -3.5.
    deltaElement->SetValue(10, 6.5f);
    EXPECT_TRUE(delta->GetNode().IsActiveSelf());
    EXPECT_EQ(delta->GetText(), "-3.5");
    // Equal values make the new delta zero, but the -3.5 on show has to run out first, so hiding
    // comes only after the steps.
    deltaElement->SetValueAnimated(12, 12, false);
    EXPECT_TRUE(delta->GetNode().IsActiveSelf());  // shown while it counts down
    StepSeconds(1);
    EXPECT_EQ(value->GetText(), "12");
    EXPECT_FALSE(delta->GetNode().IsActiveSelf());
}

TEST(ApproximatelyEqualTest, ToleratesAMillionthOfTheLargerValue) {
    // The allowance here is about 1, a millionth of 1000000, and the gap is 0.5. For 1 and 1.001
    // it is about 0.000001 against a gap of 0.001.
    EXPECT_TRUE(ApproximatelyEqual(1000000, 1000000.5f));
    EXPECT_FALSE(ApproximatelyEqual(1, 1.001f));
    EXPECT_TRUE(ApproximatelyEqual(0, 0));
    // The allowance shrinks with the values and has no fixed floor, so even 1e-30 differs from
    // zero.
    EXPECT_FALSE(ApproximatelyEqual(0, 1e-30f));
}

}  // namespace
}  // namespace quorvane::testing
