/*
 * Checks the widget helpers and the component that fits an orthographic camera to the screen. The
 * helpers act directly on the image, rectangle or node they are given, while the camera component
 * does its work when the scene steps.
 */
#include "core/visuals/widget_extensions.h"

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(WidgetExtensionsTest, AlphaFillAndEmptying) {
    Scene scene("Widgets");
    Node& panel = scene.CreateNode("Panel");
    Image& image = panel.AddComponent<Image>();
    image.SetColor(Color{0.2f, 0.4f, 0.6f, 1});
    SetAlpha(image, 0.25f);
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));

    RectTransform& rect = panel.AddComponent<RectTransform>();
    // Starts from a centred anchor and a fixed size, so that stretching to the parent has to
    // change both.
    rect.SetAnchor({0.5f, 0.5f}).SetSizeDelta({100, 40});
    FitContainer(rect);
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0));

    scene.CreateNode("A", &panel);
    scene.CreateNode("B", &panel);
    DestroyChildren(&panel);
    // A null parent is accepted and does nothing.
    DestroyChildren(nullptr);
    // The children are counted only after a step, which leaves room for removal at the end of a
    // frame.
    scene.Step(0.01f);
    EXPECT_EQ(panel.ChildCount(), 0u);
    EXPECT_FALSE(IsPointerOverUI(nullptr));
}

TEST(WidgetExtensionsTest, TheCameraIsSizedForTheScreenOnceAtStart) {
    Scene scene("World");
    Node& node = scene.CreateNode("Camera");
    Camera& camera = node.AddComponent<Camera>();
    camera.SetViewportSize({400, 900});
    node.AddComponent<CameraAspectRatioResizer>();
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 13);
    // The aspect goes from 0.44 to 0.5625, but the size was set at the start and must stay.
    camera.SetViewportSize({540, 960});
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 13);
}

}  // namespace
}  // namespace quorvane
