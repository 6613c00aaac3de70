/*
 * Checks three small companions: one hides a panel when a press lands outside it, the other two
 * give a toggle its sound and its label colour.
 */
#include "ui/kit/ui_kit_companions.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {
namespace {

TEST_F(UITest, APanelClosesOnAPressOutsideItButNotInside) {
    Node& panel = AddImage(Canvas(), "Tooltip", {540, 960}, {400, 200}).GetNode();
    panel.AddComponent<UICloseOnOutsideClick>();
    Tap({540, 960});
    EXPECT_TRUE(panel.IsActiveSelf());
    // The press alone closes the panel; the release comes after the check.
    Press({100, 100});
    EXPECT_FALSE(panel.IsActiveSelf());
    Release({100, 100});
}

TEST_F(UITest, AToggleSoundsOnEveryChangeAndColoursItsTextFromItsState) {
    Node& node = AddImage(Canvas(), "Music", {540, 960}, {200, 120}).GetNode();
    Toggle& toggle = node.AddComponent<Toggle>();
    Text& label = AddRectChild(node, "Label").GetNode().AddComponent<Text>("Music");
    // Hidden while the companions are attached, so that the label has to pick up the toggle's
    // state on being shown.
    node.SetActive(false);
    toggle.SetIsOn(false, false);
    node.AddComponent<UIToggleSound>(toggle, "tap");
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    node.AddComponent<UIToggleTextColor>(toggle, label);
    node.SetActive(true);
    EXPECT_EQ(label.GetColor(), grey);  // taken from the toggle when shown
    toggle.SetIsOn(true);
    EXPECT_EQ(label.GetColor(), Color::White());
    // The earlier change to off came before the sound companion was added, so only the change to
    // on is counted.
    EXPECT_EQ(EffectsPlayed("tap"), 1);
}

}  // namespace
}  // namespace quorvane::testing
