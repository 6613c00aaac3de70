/*
 * Checks the gear page from both sides: changes made in the equipment and inventory systems must
 * reach the grid, slots and marks, and presses in the panels must reach the systems. GridOrder
 * turns the grid into strings so that order, rarity and drawn level are compared in one go. The
 * info panel opens from a card or a slot and leads on to the refund question, which acts on the
 * item that the panel was showing. Items count levels from 0 while the screens draw them from 1,
 * so Level() 0 reads as "Lvl.1".
 */
#include "ui/equipment/ui_equipment_alerts.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_info_popup.h"
#include "ui/equipment/ui_equipment_inventory_view.h"
#include "ui/equipment/ui_equipment_refund_popup.h"
#include "ui/equipment/ui_equipment_slot.h"
#include "ui/equipment/ui_equipment_sorter.h"
#include "ui_equipment_fixture.h"

#include <vector>

namespace quorvane::testing {
namespace {

class UIGearPageTest : public UIEquipmentTest {
  protected:
    // The grid's visible cards in sibling order, as "title rarity level".
    std::vector<std::string> GridOrder() const {
        std::vector<std::string> order;
        Node& layout = At("GearPage/UIEquipmentPanel/Owned/Scroll/Layout");
        for (std::size_t i = 0; i < layout.ChildCount(); ++i) {
            // Cards of equipped items are switched off but can stay in the layout, so inactive
            // children are passed over.
            Node& card = layout.Child(i);
            if (!card.IsActiveSelf())
                continue;
            const EquipmentItemPtr& item = card.GetComponent<UIEquipmentElement>()->Item();
            // The level is taken from the card's drawn label and not from the item, so a label
            // that was not refreshed shows up as a mismatch.
            order.push_back(item->Data().Title() + " " + std::string(ToString(item->Rarity())) + " " +
                            card.Find("Foot")->GetComponent<Text>()->GetText());
        }
        return order;
    }
    // Reads the built parts, so it is valid only after Show.
    UIEquipmentSlot& WeaponSlot() const { return *parts->slots.GetSlot(EquipmentType::WEAPON); }
};

TEST_F(UIGearPageTest, TheGridHoldsTheUnequippedItemsInTheSortersOrderAndTheSlotsTheEquippedOnes) {
    Own("equipment.sword", RarityType::COMMON);
    EquipmentItemPtr rare = Own("equipment.sword", RarityType::RARE);
    Own("equipment.cap", RarityType::COMMON)->SetLevel(1);
    Show();
    // The rare sword leads by rarity. The two commons tie there, and the cap, set to level 1 and
    // drawn as Lvl.2, stands before the sword at Lvl.1.
    EXPECT_EQ(GridOrder(),
              (std::vector<std::string>{"Sword RARE Lvl.1", "Cap COMMON Lvl.2", "Sword COMMON Lvl.1"}));
    // One press switches to sorting by level: the cap at Lvl.2 moves to the front, and the two
    // swords, both at Lvl.1, keep the rarer one ahead. A second press goes back to rarity.
    Click("GearPage/UIEquipmentPanel/Toolbar/UIEquipmentSorter");
    EXPECT_EQ(TextAt("GearPage/UIEquipmentPanel/Toolbar/UIEquipmentSorter/Label"), "By Level");
    EXPECT_EQ(GridOrder(),
              (std::vector<std::string>{"Cap COMMON Lvl.2", "Sword RARE Lvl.1", "Sword COMMON Lvl.1"}));
    Click("GearPage/UIEquipmentPanel/Toolbar/UIEquipmentSorter");
    EXPECT_EQ(TextAt("GearPage/UIEquipmentPanel/Toolbar/UIEquipmentSorter/Label"), "By Rarity");

    // Equipping hides the card and fills the slot; levelling any weapon re-sorts and relabels them all.
    equipment.EquipItem(rare);
    EXPECT_EQ(GridOrder(), (std::vector<std::string>{"Cap COMMON Lvl.2", "Sword COMMON Lvl.1"}));
    ASSERT_EQ(WeaponSlot().EquipmentItem(), rare);
    // The level belongs to the weapon type, so setting it on the worn rare sword also takes the
    // common sword in the grid to Lvl.3, past the cap at Lvl.2.
    rare->SetLevel(2);
    EXPECT_EQ(GridOrder(), (std::vector<std::string>{"Sword COMMON Lvl.3", "Cap COMMON Lvl.2"}));
    EXPECT_EQ(WeaponSlot().GetNode().Find("Item/Card/Foot")->GetComponent<Text>()->GetText(), "Lvl.3");
    equipment.UnequipItem(rare);
    // Taking the item off empties the slot, hides its Item node and brings the third card back to
    // the grid.
    EXPECT_EQ(WeaponSlot().EquipmentItem(), nullptr);
    EXPECT_FALSE(WeaponSlot().GetNode().Find("Item")->IsActiveSelf());
    EXPECT_EQ(GridOrder().size(), 3u);
}

TEST_F(UIGearPageTest, TheEmptyMarkShowsWhileEveryOwnedItemIsEquipped) {
    // With nothing owned it says so, rather than that everything is equipped.
    Show();
    // The page is shown with no items at all, so the mark has to be right from the start and not
    // only after a change.
    EXPECT_TRUE(Shown("GearPage/UIEquipmentPanel/Owned/Empty"));
    // rfind with position 0 can match only at the very start, so this checks how the text begins
    // and leaves the rest of it free.
    EXPECT_EQ(TextAt("GearPage/UIEquipmentPanel/Owned/Empty").rfind("You have no equipment yet", 0), 0u);
    EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    EXPECT_FALSE(Shown("GearPage/UIEquipmentPanel/Owned/Empty"));
    equipment.EquipItem(sword);
    // The same mark comes back with the other wording, since now an item is owned but none is left
    // for the grid.
    EXPECT_TRUE(Shown("GearPage/UIEquipmentPanel/Owned/Empty"));
    EXPECT_EQ(TextAt("GearPage/UIEquipmentPanel/Owned/Empty").rfind("Everything you own is equipped", 0), 0u);
}

TEST_F(UIGearPageTest, MarksFollowTheAlertsOfTheirItemsAndTheMenuMarkAnyOfThem) {
    EquipmentItemPtr common = Own("equipment.sword", RarityType::COMMON);
    EquipmentItemPtr epic = Own("equipment.sword", RarityType::EPIC);
    Show();
    // The menu's mark is put on the page node itself, which is why page->Find("Badge") below reads
    // it. It needs Show to have set page.
    UIEquipmentAlert& menu = AddNavigationEquipmentAlert(*page, theme, Systems());
    const auto marked = [this](const EquipmentItemPtr& item) {
        return parts->inventory.GetElement(*item)->GetNode().Find("Badge")->IsActiveSelf();
    };
    // With the weapon slot empty, either sword would be an improvement, so both cards are marked.
    EXPECT_TRUE(marked(common));
    EXPECT_TRUE(marked(epic));
    EXPECT_TRUE(menu.IsAlertOn());
    equipment.EquipItem(epic);
    // Once the epic sword is worn, the common one is no longer worth a mark, though it is still in
    // the grid.
    EXPECT_FALSE(marked(common));
    EXPECT_FALSE(equipAlert.AlertEquip());

    // The equipped epic weapon's next level: 100 coins, a gem and five whetstones.
    EXPECT_FALSE(WeaponSlot().GetNode().Find("Badge")->IsActiveSelf());
    EXPECT_FALSE(page->Find("Badge")->IsActiveSelf());
    // The price has three parts and the mark needs all of them: coins and a gem alone leave it
    // off, and the whetstones turn on the slot's mark and the menu's together.
    inventory.SetAmount("item.coins", 100);
    inventory.SetAmount("item.gems", 1);
    EXPECT_FALSE(WeaponSlot().GetNode().Find("Badge")->IsActiveSelf());
    inventory.SetAmount("item.whetstone", 5);
    EXPECT_TRUE(WeaponSlot().GetNode().Find("Badge")->IsActiveSelf());
    EXPECT_TRUE(page->Find("Badge")->IsActiveSelf());
}

TEST_F(UIGearPageTest, TheInfoPanelShowsTheItemAndItsControlsFollowTheLevel) {
    EquipmentItemPtr sword = Own("equipment.sword", RarityType::RARE);
    inventory.SetAmount("item.coins", 1000);
    inventory.SetAmount("item.whetstone", 100);
    Show();
    // Opens the panel by pressing the card in the grid, so the way from card to panel is covered
    // as well.
    parts->inventory.GetElement(*sword)->GetParts().button.GetButton().onClick.Raise();
    ASSERT_TRUE(parts->info.IsOpen());
    const std::string body = "UIEquipmentInfoPopup/Frame/Body/";
    EXPECT_EQ(TextAt("UIEquipmentInfoPopup/Frame/Ribbon/Title"), "Sword");
    EXPECT_EQ(TextAt(body + "RarityTitle"), "Rare");
    // The sword is at stored level 0 of at most 3, drawn as 1 of 4.
    EXPECT_EQ(TextAt(body + "Level"), "Level: 1/4");
    EXPECT_EQ(TextAt(body + "UIStatElement/Title"), "Castle HP");
    EXPECT_EQ(TextAt(body + "UIStatElement/Value"), "20");
    // RARE, EPIC and LEGENDARY lines; only the first is open to a rare item.
    Node& upgrades = At(body + "Upgrades");
    ASSERT_EQ(upgrades.ChildCount(), 3u);
    EXPECT_TRUE(upgrades.Child(0).Find("Unlocked")->IsActiveSelf());
    EXPECT_TRUE(upgrades.Child(1).Find("Locked")->IsActiveSelf());
    EXPECT_TRUE(Shown(body + "EquipButton"));
    EXPECT_FALSE(Shown(body + "UnequipButton"));
    // Nothing has been spent on the level yet, so there is nothing to refund and the button stays
    // away.
    EXPECT_FALSE(Shown(body + "RefundButton"));
    EXPECT_FALSE(Shown(body + "MaxedMark"));

    Click(body + "LevelUpButton");
    // One press raises the stored level from 0 to 1, drawn as 2/4, and the stat from 20 to 30. The
    // refund button appears with the first level paid.
    EXPECT_EQ(sword->Level(), 1);
    EXPECT_EQ(TextAt(body + "Level"), "Level: 2/4");
    EXPECT_EQ(TextAt(body + "UIStatElement/Value"), "30");
    EXPECT_TRUE(Shown(body + "RefundButton"));
    Click(body + "MaxLevelButton");
    // One press goes from level 1 straight to 3, as the inventory can pay for both steps. At the
    // top, the price and both level buttons give way to the mark.
    EXPECT_EQ(sword->Level(), 3);
    EXPECT_FALSE(Shown(body + "LevelUpButton"));
    EXPECT_FALSE(Shown(body + "MaxLevelButton"));
    EXPECT_FALSE(Shown(body + "UIMultiPriceView"));
    EXPECT_TRUE(Shown(body + "MaxedMark"));

    Click(body + "EquipButton");
    EXPECT_TRUE(sword->IsEquipped());
    // Equipping from the panel also closes it, as unequipping does in the next test.
    EXPECT_FALSE(parts->info.IsOpen());
}

TEST_F(UIGearPageTest, ALevelThatTheInventoryCannotPayIsRefusedAndTheSlotOpensTheInfoPanel) {
    EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    // Equipped before the page exists, so the slot has to fill itself from the system's state when
    // it is built.
    equipment.EquipItem(sword);
    inventory.SetAmount("item.coins", 5);
    Show();
    WeaponSlot().GetNode().Find("Item/Card")->GetComponent<Button>()->onClick.Raise();
    ASSERT_TRUE(parts->info.IsOpen());
    EXPECT_EQ(parts->info.Item(), sword);
    const std::string body = "UIEquipmentInfoPopup/Frame/Body/";
    EXPECT_TRUE(Shown(body + "UnequipButton"));
    // The button reports that it cannot act, yet Click raises its event all the same. The panel
    // itself must then refuse: level 0 and the 5 coins stay, and the message is shown.
    EXPECT_FALSE(At(body + "LevelUpButton").GetComponent<UIButtonClick>()->IsActionable());
    Click(body + "LevelUpButton");
    EXPECT_EQ(sword->Level(), 0);
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 5);
    EXPECT_TRUE(At(body + "LevelUpButton/Message").IsActiveSelf());
    Click(body + "UnequipButton");
    EXPECT_FALSE(sword->IsEquipped());
    EXPECT_FALSE(parts->info.IsOpen());
}

TEST_F(UIGearPageTest, TheRefundQuestionListsTheRefundAndPaysItBackAtTheAskingItemsRarity) {
    EquipmentItemPtr common = Own("equipment.sword", RarityType::COMMON);
    EquipmentItemPtr rare = Own("equipment.sword", RarityType::RARE);
    // Levels the common sword only, but the level is shared by the type, so the rare one asks its
    // refund from level 2, drawn as Lvl.3.
    common->SetLevel(2);
    Show();
    parts->info.Open(rare);
    Click("UIEquipmentInfoPopup/Frame/Body/RefundButton");
    ASSERT_TRUE(parts->refund.IsOpen());
    EXPECT_EQ(parts->refund.Item(), rare);
    const std::string body = "UIEquipmentUpgradeRefundPopup/Frame/Body/";
    EXPECT_EQ(TextAt(body + "Item/Foot"), "Lvl.3");
    // Runs a second before the rows are counted, which leaves time for any that come in one after
    // the other.
    StepSeconds(1);
    // The rare row: 15 and 25 coins, one and two whetstones.
    Node& list = At(body + "Refunds/List");
    ASSERT_EQ(list.ChildCount(), 2u);
    // Two levels are given back and their prices are added up per item: 15 + 25 = 40 coins, and
    // below 1 + 2 = 3 whetstones.
    EXPECT_EQ(list.Child(0).GetComponent<Text>()->GetText(), "item.coins x40");
    EXPECT_EQ(list.Child(1).GetComponent<Text>()->GetText(), "item.whetstone x3");

    Click(body + "LevelDownButton");
    EXPECT_FALSE(parts->refund.IsOpen());
    // The question was asked from the rare sword, and the common one falls back to 0 with it.
    EXPECT_EQ(common->Level(), 0);
    // The inventory held none of either item before, so the amounts are the refund itself.
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 40);
    EXPECT_EQ(inventory.GetItem("item.whetstone")->Amount(), 3);
    // The info panel stays open behind the question and must redraw itself once the level is gone.
    EXPECT_EQ(TextAt("UIEquipmentInfoPopup/Frame/Body/Level"), "Level: 1/4");
    EXPECT_FALSE(Shown("UIEquipmentInfoPopup/Frame/Body/RefundButton"));
}

}  // namespace
}  // namespace quorvane::testing
