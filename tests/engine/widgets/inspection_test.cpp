/*
 * Checks the listing of what is visible on screen: the path, text, window rectangle and
 * tappability of each entry. The constructor builds a small menu with a text in a header and a
 * button with a label, and the tests list the scene anew after changing it. Rectangles are x, y,
 * width and height in window pixels with y downwards, while the widgets are placed in canvas units
 * with y upwards.
 */
#include "engine/widgets/inspection.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/world_anchor.h"
#include "widget_fixture.h"

namespace quorvane::testing {
namespace {

class InspectionTest : public WidgetTest {
  protected:
    InspectionTest() {
        RectTransform& header = Add(Root(), "UIMenuHeader", {540, 1820}, {1080, 200});
        RectTransform& bar = Add(header.GetNode(), "EnergyBar", {300, 100}, {400, 100});
        AddRectChild(bar.GetNode(), "Value")
            .Stretch()
            .GetNode()
            .AddComponent<Text>("<color=#5ff0ff>25</color>/30");
        RectTransform& home = Add(Root(), "Home", {540, 960}, {1080, 1200});
        play =
            &AddImage(home.GetNode(), "PlayButton", {540, 200}, {400, 160}).GetNode().AddComponent<Button>();
        AddRectChild(play->GetNode(), "Label").Stretch().GetNode().AddComponent<Text>("Play");
    }

    std::vector<VisibleNode> List() { return ListVisibleNodes(scene, {540, 960}); }

    Button* play = nullptr;
};

TEST_F(InspectionTest, NamesAreCanvasPathsWithPlainTextsAndWindowRects) {
    const auto nodes = List();
    std::vector<std::string> names;
    for (const auto& node : nodes)
        names.push_back(node.name);
    // Only nodes that show something are listed: the header, the bar and Home have no graphic and
    // appear just as parts of paths. The canvas node itself is left out of the path.
    EXPECT_EQ(names, (std::vector<std::string>{"UIMenuHeader/EnergyBar/Value", "Home/PlayButton",
                                               "Home/PlayButton/Label"}));
    EXPECT_EQ(nodes[0].text, "25/30");
    EXPECT_FALSE(nodes[0].tappable);
    // Canvas (100..500, 1770..1870) is window (50..250, 25..75).
    EXPECT_EQ(nodes[0].rect, glm::vec4(50, 25, 200, 50));
    // Home starts at canvas y 360, so the button spans (340, 480) to (740, 640). Its top edge at
    // 640 becomes window y 960 - 320.
    EXPECT_EQ(nodes[1].rect, glm::vec4(170, 960 - 640 / 2, 200, 80));
    EXPECT_TRUE(nodes[1].tappable);
    EXPECT_TRUE(nodes[2].tappable) << "a label taps its button";

    ASSERT_NE(FindVisibleNode(nodes, "PlayButton"), nullptr);
    EXPECT_EQ(FindVisibleNode(nodes, "PlayButton")->name, "Home/PlayButton");
    // A name may be the tail of a path, cut at a slash. The result points into the given vector,
    // so it must not be kept longer than that vector.
    EXPECT_EQ(FindVisibleNode(nodes, "EnergyBar/Value"), &nodes[0]);
    EXPECT_EQ(FindVisibleNode(nodes, "Button"), nullptr) << "only whole names match";
}

TEST_F(InspectionTest, TappableAsksTheSameHitTestAsAFinger) {
    // A disabled button stays in the list and only stops being tappable.
    play->SetInteractable(false);
    EXPECT_FALSE(FindVisibleNode(List(), "PlayButton")->tappable);
    play->SetInteractable(true);

    // The popup covers the whole canvas and is added after Home, so it lies on top and takes the
    // button's taps, while its own child stays reachable.
    RectTransform& popup = AddImage(Root(), "UIInfoPopup", {540, 960}, {1080, 1920});
    auto& close =
        AddImage(popup.GetNode(), "CloseButton", {900, 1700}, {120, 120}).GetNode().AddComponent<Button>();
    auto nodes = List();
    EXPECT_FALSE(FindVisibleNode(nodes, "PlayButton")->tappable) << "under the popup's background";
    EXPECT_TRUE(FindVisibleNode(nodes, "UIInfoPopup/CloseButton")->tappable);

    // The group's alpha hides the popup and its children from the list, but the hit test still
    // finds them.
    popup.GetNode().AddComponent<CanvasGroup>().SetAlpha(0);
    nodes = List();
    EXPECT_EQ(FindVisibleNode(nodes, "CloseButton"), nullptr) << "faded out is not visible";
    EXPECT_FALSE(FindVisibleNode(nodes, "PlayButton")->tappable) << "but it still blocks";
    (void)close;
}

TEST_F(InspectionTest, WorldTargetsAreListedUnderTheInterface) {
    // A camera that shows x and z in 0..10 over the whole window, +z upwards.
    auto toWindow = [](const glm::vec3& p) -> std::optional<glm::vec2> {
        return glm::vec2(p.x * 54, 960 - p.z * 96);
    };
    Node& slot = scene.CreateNode("Board").AddChild("Slot3");
    slot.SetLocalPosition({5, 0, 2});
    slot.AddComponent<WorldTarget>(toWindow, glm::vec2(2, 1));

    auto nodes = List();
    const VisibleNode* found = FindVisibleNode(nodes, "Slot3");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "Board/Slot3");
    // The target is 2 by 1 around (5, 2), so it spans x 4 to 6 and z 1.5 to 2.5. The far edge, z =
    // 2.5, is the top in the window.
    EXPECT_EQ(found->rect, glm::vec4(4 * 54, 960 - 2.5f * 96, 2 * 54, 96));
    EXPECT_TRUE(found->tappable);

    AddImage(Root(), "Dimmer", {540, 960}, {1080, 1920});
    // A full-screen image above the world takes the tap first, though the target itself is still
    // listed.
    EXPECT_FALSE(FindVisibleNode(List(), "Slot3")->tappable);
}

}  // namespace
}  // namespace quorvane::testing
