/*
 * Drives a button, a slider and a dropdown with simulated pointer input and checks both the
 * signals they send and the state they end in. Points are canvas units with y up, and images are
 * placed by their centre, so expected values follow from centre and size.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "widget_fixture.h"

namespace quorvane::testing {
namespace {

TEST_F(WidgetTest, ButtonReportsEachStepOfAPress) {
    auto& button = AddImage(Root(), "Button", {540, 960}, {300, 150}).GetNode().AddComponent<Button>();
    std::vector<std::string> log;
    Connections connections;
    connections += button.onDown.Connect([&] { log.push_back("down"); });
    connections += button.onExit.Connect([&] { log.push_back("exit"); });
    connections += button.onUp.Connect([&] { log.push_back("up"); });
    connections += button.onClick.Connect([&] { log.push_back("click"); });

    Press({540, 960}, 1);
    EXPECT_TRUE(button.IsPressed());
    // The button spans y 885 to 1035, so 1200 is outside. The up still reaches it, after the exit.
    Move({540, 1200}, 1);  // slides off: no click
    Release({540, 1200}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "exit", "up"}));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndDrivesItsFill) {
    RectTransform& track = AddImage(Root(), "Volume", {540, 960}, {800, 60});
    auto& slider = track.GetNode().AddComponent<Slider>();
    RectTransform& fill = AddRectChild(track.GetNode(), "Fill");
    slider.SetFill(&fill);
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    auto changed = slider.onValueChanged.Connect([&](float v) { values.push_back(v); });
    canvas->RebuildLayout();

    // The track runs from x 140 to 940, so a fraction f of the range lies at 140 + 800 * f.
    Press({140 + 800 * 0.75f, 960});  // 7.5 rounds to even
    EXPECT_EQ(slider.Value(), 8);
    Move({140 + 800 * 0.2f, 960});
    Move({0, 960});  // past the start
    Release({0, 960});
    EXPECT_EQ(values, (std::vector<float>{8, 2, 0}));

    slider.SetValue(5);
    canvas->RebuildLayout();
    // Half of the range fills half of the track: 140 + 400 = 540.
    EXPECT_NEAR(fill.CanvasBounds().max.x, 540, 1e-3f);
    slider.SetInteractable(false);
    // On a live slider x 900 would give 9.5 and move the value, so staying at 5 shows the tap was
    // ignored.
    Tap({900, 960});
    EXPECT_EQ(slider.Value(), 5);
}

TEST_F(WidgetTest, DropdownOpensAListAboveEverythingAndClosesOnAPick) {
    RectTransform& box = AddImage(Root(), "Quality", {540, 1500}, {400, 100});
    auto& dropdown = box.GetNode().AddComponent<Dropdown>();
    auto& caption = AddRectChild(box.GetNode(), "Caption").Stretch().GetNode().AddComponent<Text>();
    dropdown.SetCaption(&caption);
    dropdown.SetRowHeight(100);
    dropdown.SetOptions({"Low", "Medium", "High"});
    AddImage(Root(), "Later", {540, 1250}, {1080, 200});  // a later sibling the list must cover
    std::vector<int> picks;
    auto changed = dropdown.onValueChanged.Connect([&](int v) { picks.push_back(v); });
    EXPECT_EQ(caption.GetText(), "Low");

    Tap({540, 1500});
    ASSERT_TRUE(dropdown.IsOpen());
    // The list hangs from the box's bottom edge at 1450 in rows of 100, so the third spans 1150 to
    // 1250. "Later" covers that row too and would take the tap if the list were not above it.
    Tap({540, 1450 - 250});  // the third row
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(picks, std::vector<int>{2});
    EXPECT_EQ(caption.GetText(), "High");
    // The list's node is looked up only after a frame has passed, as closing need not remove it at
    // once.
    Step();
    EXPECT_EQ(box.GetNode().Find("List"), nullptr);

    Tap({540, 1500});
    Tap({100, 100});  // anywhere else
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(picks, std::vector<int>{2});
}

}  // namespace
}  // namespace quorvane::testing
