/*
 * Checks the message box that explains an item: where it stands, what it says and when it goes.
 * ShowMessage() fills in the texts, places the box at its target and shifts it sideways if it
 * would leave the screen. From then on a press hides it, even one in another scene, if the target
 * stands there. The last test reaches the box through reward elements whose factory was given the
 * message, and compares them with elements made without it.
 */
#include "ui/rewards/ui_item_message.h"

#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/project/reward_element_templates.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/shown_reward.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {
namespace {

// The arguments are a centre, half a width and half the screen. A box at 400 reaches 600, which is
// 60 past 540, so it moves by -60; one at -500 reaches -700 and moves by 160.
TEST(KeepOnScreenShift, MovesABoxInOnlyAsFarAsItStandsOut) {
    EXPECT_FLOAT_EQ(KeepOnScreenShift(0, 200, 540), 0);
    EXPECT_FLOAT_EQ(KeepOnScreenShift(400, 200, 540), -60);
    EXPECT_FLOAT_EQ(KeepOnScreenShift(-500, 200, 540), 160);
}

// A hidden item message on the canvas, 400 wide.
class ItemMessageTest : public UITest {
  protected:
    ItemMessageTest() {
        node.GetComponent<RectTransform>()->SetSizeDelta({400, 200});
        node.SetActive(false);
    }

    // Each of these members is built from the ones above it, so their order matters. The
    // constructor body hides the node only after the message has joined it.
    Node& node = AddRectChild(Canvas(), "UIItemMessage").GetNode();
    Text& title = AddRectChild(node, "Title").GetNode().AddComponent<Text>();
    Text& description = AddRectChild(node, "Description").GetNode().AddComponent<Text>();
    UIItemMessage& message = node.AddComponent<UIItemMessage>(title, description);
};

TEST_F(ItemMessageTest, AnItemMessageStandsAtItsTargetOnScreenAndAnyPressHidesIt) {
    RectTransform& chest = AddImage(Canvas(), "Chest", {1000, 900}, {100, 100});
    Step();

    message.ShowMessage("Gems", "Buy chests and skip waits.", chest);
    EXPECT_EQ(title.GetText(), "Gems");
    const glm::vec2 at = node.GetComponent<RectTransform>()->CanvasPosition();
    // The chest is at 1000 and the box reaches 200 to each side, so its right edge would be at
    // 1200 on a screen 1080 wide. It moves left by 120.
    EXPECT_FLOAT_EQ(at.x, 880);  // its right edge on the screen's
    EXPECT_FLOAT_EQ(at.y, 900);
    Press({100, 100});
    // Checked before the release: the press alone hides the box, wherever it lands.
    EXPECT_FALSE(node.IsActiveSelf());
    Release({100, 100});
}

TEST_F(UITest, AnItemMessageOnTheOverlaysSceneHidesAtAPressOnTheSceneOfItsTarget) {
    // The project's overlays are a scene of their own, above the one the player taps in.
    Scene overlays{"Overlays", &time};
    // A scene made by hand has to be given its services here, as the fixture's own setup does not
    // cover it.
    SceneServices::AddTo(overlays);
    Node& overlayCanvas = overlays.CreateNode("Canvas");
    overlayCanvas.AddComponent<RectTransform>();
    // The type is qualified because plain Canvas names the function called throughout these tests.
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
    // The press goes to the fixture's scene, where the slot is, while the message lives in the
    // other one.
    Press({100, 100});
    EXPECT_FALSE(node.IsActiveSelf());
    Release({100, 100});

    // Hidden, it hears no more presses; shown again, it hides again.
    message.ShowMessage("Mystery Card", "One card from the mystery shop.", slot);
    Press({100, 100});
    EXPECT_FALSE(node.IsActiveSelf());
    Release({100, 100});
}

// Knows a single card and no equipment; any other guid gives an empty optional.
class OneCard final : public IShownCards {
  public:
    std::optional<ShownCard> FindCard(const std::string& guid) const override {
        if (guid != "card.archer")
            return std::nullopt;
        ShownCard card;
        card.title = "Archer";
        card.description = "Shoots the nearest enemy.";
        card.icon = "buildings/archer-tower";
        return card;
    }
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string&, RarityType) const override {
        return std::nullopt;
    }
};

TEST_F(ItemMessageTest, ATapOnARewardOrACardTellsOfItsItemInTheItemMessage) {
    const Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    const OneCard cards;
    const UIRewardsFactory factory{RewardElementTemplates(theme, &message), cards};
    ShownReward gems{"item.gems", "icons/gem", "Gems", 5};
    gems.description = "Buy chests and skip waits.";
    RectTransform& generic = factory.CreateElement(gems, Canvas());
    generic.SetAnchoredPosition({-300, 0});
    // The reward itself carries no description, so the text expected after the tap can only come
    // from the card lookup.
    RectTransform& card =
        factory.CreateElement({"card.archer", "", "Archer", 1, ShownItemKind::UnitCard}, Canvas());
    card.SetAnchoredPosition({300, 0});
    Step();

    const auto tapOn = [&](const RectTransform& element) {
        // The layout is rebuilt before the centre is taken, so the tap goes to where the element
        // stands now.
        RebuildLayout(Canvas());
        Tap(element.LocalToCanvas(element.LocalRect().Center()));
        Step();
    };
    tapOn(generic);
    ASSERT_TRUE(node.IsActiveSelf());
    EXPECT_EQ(title.GetText(), "Gems");
    EXPECT_EQ(description.GetText(), "Buy chests and skip waits.");
    // The message is still open from the first tap. This tap is also a press that hides it, so it
    // has to end up shown again with the card's texts.
    tapOn(card);
    ASSERT_TRUE(node.IsActiveSelf());
    EXPECT_EQ(title.GetText(), "Archer");
    EXPECT_EQ(description.GetText(), "Shoots the nearest enemy.");

    // Without an item message the elements are pictures only, and a tap passes through them.
    const UIRewardsFactory plain{RewardElementTemplates(theme), cards};
    RectTransform& quiet = plain.CreateElement(gems, Canvas());
    // Hidden by hand, so that a visible message afterwards could only come from the tap on the
    // plain element.
    node.SetActive(false);
    Step();
    tapOn(quiet);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_EQ(quiet.GetNode().GetComponent<Button>(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
