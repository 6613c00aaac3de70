#include "ui/rewards/ui_item_message.h"

#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {
namespace {

TEST(KeepOnScreenShift, MovesABoxInOnlyAsFarAsItStandsOut) {
    EXPECT_FLOAT_EQ(KeepOnScreenShift(0, 200, 540), 0);
    EXPECT_FLOAT_EQ(KeepOnScreenShift(400, 200, 540), -60);
    EXPECT_FLOAT_EQ(KeepOnScreenShift(-500, 200, 540), 160);
}

TEST_F(UITest, AnItemMessageStandsAtItsTargetOnScreenAndAnyPressHidesIt) {
    RectTransform& chest = AddImage(Canvas(), "Chest", {1000, 900}, {100, 100});
    Node& node = AddRectChild(Canvas(), "UIItemMessage").GetNode();
    node.GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    Text& title = AddRectChild(node, "Title").GetNode().AddComponent<Text>();
    Text& description = AddRectChild(node, "Description").GetNode().AddComponent<Text>();
    node.SetActive(false);
    auto& message = node.AddComponent<UIItemMessage>(title, description);
    Step();

    message.ShowMessage("Gems", "Buy chests and skip waits.", chest);
    EXPECT_EQ(title.GetText(), "Gems");
    const glm::vec2 at = node.GetComponent<RectTransform>()->CanvasPosition();
    EXPECT_FLOAT_EQ(at.x, 880);  // its right edge on the screen's
    EXPECT_FLOAT_EQ(at.y, 900);
    Press({100, 100});
    EXPECT_FALSE(node.IsActiveSelf());
    Release({100, 100});
}

TEST_F(UITest, AnItemMessageOnTheOverlaysSceneHidesAtAPressOnTheSceneOfItsTarget) {
    // The project's overlays are a scene of their own, above the one the player taps in.
    Scene overlays{"Overlays", &time};
    SceneServices::AddTo(overlays);
    Node& overlayCanvas = overlays.CreateNode("Canvas");
    overlayCanvas.AddComponent<RectTransform>();
    overlayCanvas.AddComponent<quorvane::Canvas>();
    Node& node = AddRectChild(overlayCanvas, "UIItemMessage").GetNode();
    Text& title = AddRectChild(node, "Title").GetNode().AddComponent<Text>();
    Text& description = AddRectChild(node, "Description").GetNode().AddComponent<Text>();
    node.SetActive(false);
    auto& message = node.AddComponent<UIItemMessage>(title, description);
    RectTransform& slot = AddImage(Canvas(), "Slot", {540, 900}, {100, 100});
    Step();

    message.ShowMessage("Mystery Card", "One card from the mystery shop.", slot);
    ASSERT_TRUE(node.IsActiveSelf());
    Press({100, 100});
    EXPECT_FALSE(node.IsActiveSelf());
    Release({100, 100});

    // Hidden, it hears no more presses; shown again, it hides again.
    message.ShowMessage("Mystery Card", "One card from the mystery shop.", slot);
    Press({100, 100});
    EXPECT_FALSE(node.IsActiveSelf());
    Release({100, 100});
}

}  // namespace
}  // namespace quorvane::testing
