/*
 * Checks how a canvas turns window pixels and safe insets into its own units, and how that mapping
 * then serves layout, hit testing and draw order. The table tests feed a window through SetScreen
 * and read back the scale, the size and the conversion both ways. The later tests build nodes in
 * the fixture's scene and probe them by raycast. Window y runs down while canvas y runs up, so a
 * notch takes its share from max.y of the safe rect.
 */
#include "engine/widgets/canvas.h"
#include "engine/gfx/camera.h"
#include "engine/scene/window_screen.h"
#include "engine/widgets/canvas_elements.h"
#include "widget_fixture.h"

namespace quorvane::testing {
namespace {

// Window and insets are in pixels, size and safeRect in canvas units, and scale is pixels per
// unit. The second inset is the top and the fourth the bottom: at scale 0.5, insets of 44 and 34
// take 88 units off max.y and put min.y at 68.
struct AdaptCase {
    glm::vec2 window;
    SafeInsets safe;
    float scale;
    glm::vec2 size;
    Rect safeRect;
};

// A popup's canvas or a scene's camera made mid-run is never told the size again, so it takes it itself.
TEST_F(WidgetTest, CanvasAndCameraMadeLaterTakeTheWindowsSize) {
    WindowScreen screen{{768, 1024}};
    scene.Services().Set<WindowScreen>(&screen);
    Node& node = scene.CreateNode("Later");
    node.AddComponent<RectTransform>();
    Canvas& later = node.AddComponent<Canvas>();
    Camera& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    EXPECT_EQ(later.WindowSize(), glm::vec2(768, 1024));
    EXPECT_EQ(camera.ViewportSize(), glm::vec2(768, 1024));
    EXPECT_NEAR(camera.Aspect(), 0.75f, 1e-6f);
}

TEST_F(WidgetTest, CanvasFitsTheReferenceInTheSafeAreaAndGrowsTheOtherAxis) {
    // The scale is the smaller of safe width / 1080 and safe height / 1920. At 768x1024 with 20
    // off the top that is 1004 / 1920, about 0.523, and the size is the whole window divided by
    // it. At 1000x1000 the 1440 units cover 750 pixels, which leaves a band of 125 on either side.
    const AdaptCase cases[] = {
        {{540, 960}, {}, 0.5f, {1080, 1920}, {{0, 0}, {1080, 1920}}},
        // A tall phone with a notch and a home bar: the reference fits by width, the height grows.
        {{540, 1170}, {0, 44, 0, 34}, 0.5f, {1080, 2340}, {{0, 68}, {1080, 2340 - 88}}},
        // A tablet: fits by height, the width grows to 3:4.
        {{768, 1024},
         {0, 20, 0, 0},
         1004.0f / 1920,
         {768 * 1920 / 1004.0f, 1024 * 1920 / 1004.0f},
         {{0, 0}, {768 * 1920 / 1004.0f, 1920}}},
        // Wider than 3:4 and taller than 9:21: bands either side, or above and below.
        {{1000, 1000}, {}, 1000.0f / 1920, {1440, 1920}, {{0, 0}, {1440, 1920}}},
        {{500, 1400}, {}, 500.0f / 1080, {1080, 2520}, {{0, 0}, {1080, 2520}}},
    };
    for (const AdaptCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.x << "x" << c.window.y);
        canvas->SetScreen(c.window, c.safe);
        EXPECT_NEAR(canvas->Scale(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01f);
        EXPECT_NEAR(canvas->SafeRect().min.y, c.safeRect.min.y, 0.01f);
        EXPECT_NEAR(canvas->SafeRect().max.x, c.safeRect.max.x, 0.01f);
        EXPECT_NEAR(canvas->SafeRect().max.y, c.safeRect.max.y, 0.01f);
        // The safe rect must hold the whole reference; the added 0.01 absorbs rounding on the axis
        // that fits exactly.
        EXPECT_GE(canvas->SafeRect().Size().x + 0.01f, Canvas::kReference.x);
        EXPECT_GE(canvas->SafeRect().Size().y + 0.01f, Canvas::kReference.y);
        // The canvas is centred: its middle is the window's.
        const glm::vec2 middle = canvas->CanvasToWindow(canvas->Size() * 0.5f);
        EXPECT_NEAR(middle.x, c.window.x / 2, 0.01f);
        EXPECT_NEAR(middle.y, c.window.y / 2, 0.01f);
        // A round trip would pass for any two maps that undo each other; the middle check above is
        // what ties them to the window.
        const glm::vec2 back = canvas->WindowToCanvas(canvas->CanvasToWindow({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
}

// A desktop tool's landscape canvas maps 1920x1080 the same way, from 4:3 to 21:9.
TEST_F(WidgetTest, LandscapeCanvasFitsItsReferenceWithin4To3And21To9) {
    canvas->SetLandscape(true);
    // At 1000x1000 the 1440 units of height cover 750 pixels, leaving 125 above and below. At
    // 3000x900 the 2520 units of width cover 2100 pixels, leaving 450 either side.
    const AdaptCase cases[] = {
        {{1600, 900}, {}, 1600.0f / 1920, {1920, 1080}, {{0, 0}, {1920, 1080}}},
        // Taller than 16:9 fits by width; beyond 4:3 bands above and below.
        {{1200, 900}, {}, 1200.0f / 1920, {1920, 1440}, {{0, 0}, {1920, 1440}}},
        {{1000, 1000}, {}, 1000.0f / 1920, {1920, 1440}, {{0, 0}, {1920, 1440}}},
        // Wider than 21:9: bands either side.
        {{3000, 900}, {}, 900.0f / 1080, {2520, 1080}, {{0, 0}, {2520, 1080}}},
    };
    for (const AdaptCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.x << "x" << c.window.y);
        canvas->SetScreen(c.window, c.safe);
        EXPECT_NEAR(canvas->Scale(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01f);
        const glm::vec2 middle = canvas->CanvasToWindow(canvas->Size() * 0.5f);
        EXPECT_NEAR(middle.x, c.window.x / 2, 0.01f);
        EXPECT_NEAR(middle.y, c.window.y / 2, 0.01f);
    }
    canvas->SetLandscape(false);
    canvas->SetScreen({540, 960});
    EXPECT_EQ(canvas->Size(), Canvas::kReference);
}

TEST_F(WidgetTest, SafeAreaKeepsAHeaderClearOfTheNotch) {
    RectTransform& safe = AddRectChild(Root(), "Safe");
    safe.GetNode().AddComponent<SafeArea>();
    RectTransform& header = AddRectChild(safe.GetNode(), "Header");
    // Anchored and pivoted on the top edge, the header hangs 200 units down from it. At scale 0.5
    // that is window y 44 to 144, the range probed below.
    header.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 200});
    AddImage(header.GetNode(), "Fill", {0, 0}, {10, 10}).Stretch();
    events.SetScreen({540, 1170}, {0, 44, 0, 34});

    const auto hits = events.RaycastAll({270, 44 + 1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].node->Name(), "Fill");
    EXPECT_TRUE(events.RaycastAll({270, 44 - 1}).empty()) << "nothing under the notch";
    EXPECT_TRUE(events.RaycastAll({270, 44 + 101}).empty()) << "200 units are 100 pixels";
    // The rect's minimum is its bottom edge, since canvas y runs up, so it lands on the larger
    // window y.
    EXPECT_NEAR(header.LocalToWindow(header.LocalRect().min).y, 144, 1e-3f);
}

TEST_F(WidgetTest, DrawOrderOverridesReorderAcrossCanvases) {
    Node& overlayRoot = scene.CreateNode("Overlay");
    overlayRoot.AddComponent<RectTransform>();
    overlayRoot.AddComponent<Canvas>().SetSortOrder(10);
    AddImage(overlayRoot, "Toast", {540, 960}, {100, 100});
    AddImage(Root(), "Back", {540, 960}, {100, 100});
    RectTransform& lifted = AddImage(Root(), "Lifted", {540, 960}, {100, 100});
    AddImage(lifted.GetNode(), "Inside", {50, 50}, {10, 10});
    // An order of 20 beats the overlay canvas's 10, so the node leaves its own canvas's place in
    // the order and takes its child along.
    lifted.SetDrawOrder(20);

    std::vector<std::string> order;
    for (const CanvasElement& element : CollectElements(scene, {540, 960}))
        order.push_back(element.node->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Back", "Overlay", "Toast", "Lifted", "Inside"}));
    // Every image here covers this point, so the hit must be the last one drawn.
    EXPECT_EQ(events.Raycast(Window({540, 960}))->node->Name(), "Inside");
}

}  // namespace
}  // namespace quorvane::testing
