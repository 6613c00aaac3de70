// The gear page's tutorials over the real page: the equipment tutorial from the first owned item to its
// Equip, its skip, and the equipment upgrade tutorial with no worn item to level, which lets the queue go.

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_fixture.h"
#include "ui/equipment/ui_equipment_info_popup.h"
#include "ui/equipment/ui_equipment_inventory_view.h"
#include "ui/equipment/ui_equipment_slot.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/tutorials/tutorial_tap_fixture.h"
#include "ui/tutorials/ui_equipment_menu_tutorial.h"
#include "ui/tutorials/ui_equipment_upgrade_menu_tutorial.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Adds to the gear page fixture what a menu tutorial needs around it: the tap overlay, two menu
// tabs and a view with a skip button. The tabs are plain buttons with no page switching behind
// them; a test that needs a tab to open the page connects that itself.
class EquipmentTutorials : public UIEquipmentTest, protected TutorialTapFixture {
  protected:
    void SetUp() override {
        // Runs first, because the tabs below are built with the base fixture's canvas and theme.
        UIEquipmentTest::SetUp();
        AddTutorialTap(Canvas());
        gearTab = &Button("GearTab", {100, 100});
        equipmentTab = &Button("EquipmentTab", {400, 100});
    }
    // Hides the widget type of the same name inside this class, hence quorvane::Button in the
    // tests. The click component added here is what ClickOf later looks up.
    RectTransform& Button(const char* name, glm::vec2 at) {
        kit::ButtonParts button = kit::AddButton(Canvas(), name, theme, Ramp::Green, {200, 100}, name);
        button.rect.Place({0, 0}, at, {200, 100});
        button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
        return button.rect;
    }
    // The node must already carry a UIButtonClick; the lookup is dereferenced unchecked.
    static UIButtonClick& ClickOf(RectTransform& rect) {
        return *rect.GetNode().GetComponent<UIButtonClick>();
    }
    static UIButtonClick& ClickOf(Node& node) { return *node.GetComponent<UIButtonClick>(); }
    // Returns the view still active. The caller adds the tutorial component, injects its systems
    // and then switches the node off before starting. Each call replaces skipClick, so it refers
    // to the latest view.
    Node& TutorialNode(const char* name) {
        Node& node = AddRectChild(Canvas(), name).Stretch().GetNode();
        kit::ButtonParts skip = kit::AddButton(node, "SkipButton", theme, Ramp::Grey, {200, 90}, "Skip");
        skipClick = &skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
        return node;
    }
    // Needs the page's parts, so the tests call it after Show. It finds only buttons in the
    // popup's body; the close button sits directly under the frame.
    Node& InfoButton(const char* name) {
        return *parts->info.GetNode().Find(std::string("Frame/Body/") + name);
    }

    RectTransform* gearTab = nullptr;
    RectTransform* equipmentTab = nullptr;
    UIButtonClick* skipClick = nullptr;
};

TEST_F(EquipmentTutorials, EquipmentLeadsFromTheFirstShownItemToItsEquipAndEndsThere) {
    Own("equipment.sword", RarityType::COMMON);
    // A second item at another level gives the grid something to order, so the first tile need not
    // be the first item owned.
    Own("equipment.cap", RarityType::COMMON)->SetLevel(1);
    Show();
    Node& node = TutorialNode("UIEquipmentMenuTutorial");
    auto& tutorial = node.AddComponent<UIEquipmentMenuTutorial>(
        "feature.inventory", skipClick,
        UIEquipmentMenuTutorial::Parts{
            *page, *gearTab, ClickOf(*gearTab), *equipmentTab, ClickOf(*equipmentTab), parts->inventory,
            *InfoButton("EquipButton").GetComponent<RectTransform>(), ClickOf(InfoButton("EquipButton"))});
    tutorial.Inject(tutorials, *holder);
    node.SetActive(false);
    // Queued by hand so that the empty pending list at the end shows the tutorial took itself off.
    tutorials.AddPendingTutorial("feature.inventory");
    int completions = 0;
    tutorial.StartTutorial([&completions] { ++completions; });

    // The first of the grid as shown, whichever was owned first.
    Node& layout = At("GearPage/UIEquipmentPanel/Owned/Scroll/Layout");
    Node& first = layout.Child(0);
    // Taken before the equip, so the final check does not depend on the tile still being in the
    // grid.
    const EquipmentItemPtr item = first.GetComponent<UIEquipmentElement>()->Item();
    // The page is already on show, so the tutorial passes over both tabs and points straight at
    // the tile.
    EXPECT_EQ(tap->Target(), first.GetComponent<RectTransform>());
    first.GetComponent<UIEquipmentElement>()
        ->GetParts()
        .button.GetNode()
        .GetComponent<quorvane::Button>()
        ->onClick.Raise();
    // Gives the popup and the tutorial a frame to move on before the next target is read.
    Step();
    ASSERT_TRUE(parts->info.IsOpen());
    EXPECT_EQ(tap->Target(), InfoButton("EquipButton").GetComponent<RectTransform>());
    InfoButton("EquipButton").GetComponent<quorvane::Button>()->onClick.Raise();
    // No step since the click: the equip, the completion and the clean-up all happen within that
    // one event.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(item->IsEquipped());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_FALSE(tap->Target());
}

TEST_F(EquipmentTutorials, EquipmentFromAnotherPageGoesThroughTheGearTabAndASkipEndsItReleasingTheQueue) {
    Own("equipment.sword", RarityType::COMMON);
    Show();
    // With the page off, the tutorial has to begin at the gear tab instead of at an item.
    page->SetActive(false);
    Node& node = TutorialNode("UIEquipmentMenuTutorial");
    auto& tutorial = node.AddComponent<UIEquipmentMenuTutorial>(
        "feature.inventory", skipClick,
        UIEquipmentMenuTutorial::Parts{
            *page, *gearTab, ClickOf(*gearTab), *equipmentTab, ClickOf(*equipmentTab), parts->inventory,
            *InfoButton("EquipButton").GetComponent<RectTransform>(), ClickOf(InfoButton("EquipButton"))});
    tutorial.Inject(tutorials, *holder);
    node.SetActive(false);
    // Stands in for the menu's page switch. Without it the tap on the tab would leave the page
    // inactive, and there would be no shown tile to point at next.
    ClickOf(*gearTab).OnClick().Connect([this] { page->SetActive(true); }).Release();
    int completions = 0;
    tutorial.StartTutorial([&completions] { ++completions; });
    EXPECT_EQ(tap->Target(), gearTab);
    Click("GearTab");
    Step();
    EXPECT_EQ(tap->Target(),
              At("GearPage/UIEquipmentPanel/Owned/Scroll/Layout").Child(0).GetComponent<RectTransform>());
    // The skip button appears only after its delay; the extra half second keeps the check clear of
    // the exact moment.
    StepSeconds(UIBaseMenuTutorial::SKIP_DELAY + 0.5f);
    ASSERT_TRUE(skipClick->GetNode().IsActiveSelf());
    // Skipped while the tile is still the target, so the run ends with nothing equipped, and the
    // overlay must let go of a target that was never tapped.
    skipClick->GetNode().GetComponent<quorvane::Button>()->onClick.Raise();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_FALSE(tap->Target());
}

TEST_F(EquipmentTutorials, AnUpgradeTutorialWithNoWornItemToLevelEndsAtOnceAndLetsTheQueueGo) {
    // Wearing the sword rules out an empty slot as the reason for ending: the tutorial must look
    // at whether a worn item can be levelled, not just whether one is worn.
    equipment.EquipItem(Own("equipment.sword", RarityType::COMMON));  // worn, but nothing pays its level
    Show();
    Node& node = TutorialNode("UIEquipmentUpgradeMenuTutorial");
    // Fetched by its own path because InfoButton searches under the body, and this button is
    // outside it.
    Node& close = *parts->info.GetNode().Find("Frame/CloseButton");
    auto& tutorial = node.AddComponent<UIEquipmentUpgradeMenuTutorial>(
        "feature.equipment_upgrades", skipClick,
        UIEquipmentUpgradeMenuTutorial::Parts{
            *page, *gearTab, ClickOf(*gearTab), *equipmentTab, ClickOf(*equipmentTab), parts->slots,
            parts->slots.Slots(), *InfoButton("LevelUpButton").GetComponent<RectTransform>(),
            ClickOf(InfoButton("LevelUpButton")), *close.GetComponent<RectTransform>(), ClickOf(close)});
    tutorial.Inject(tutorials, *holder);
    node.SetActive(false);
    tutorials.AddPendingTutorial("feature.equipment_upgrades");
    int completions = 0;
    tutorial.StartTutorial([&completions] { ++completions; });
    // Reached with no tap and no step, so StartTutorial itself called back. Whoever waits for the
    // completion would otherwise wait on a tutorial that has nothing to show.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_TRUE(tutorials.GetPendingTutorials().empty());
    EXPECT_FALSE(tap->Target());
}

}  // namespace
}  // namespace quorvane::testing
