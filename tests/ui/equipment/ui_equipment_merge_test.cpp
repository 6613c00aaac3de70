/*
 * Drives the merge popup through its whole course: the first pick narrows the list to what can be
 * merged with it, further picks fill the places, and the merge button turns the three into one
 * item. Pick presses the button of a list element, and the tests then compare what the popup draws
 * with the presenter's selection and the owned items. Open has to come before any pick, since it
 * builds the page and activates the popup. Items may be added before that or while the popup
 * stands open.
 */
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_merge_popup.h"
#include "ui/equipment/ui_equipment_merge_view.h"
#include "ui_equipment_fixture.h"

#include <vector>

namespace quorvane::testing {
namespace {

class UIEquipmentMergeTest : public UIEquipmentTest {
  protected:
    // Show comes first because it builds the popup; before it, At would find no such node and
    // throw.
    void Open() {
        Show();
        At("UIEquipmentMergePopup").SetActive(true);
    }
    // The same press selects an item or takes it back, depending on the current selection. The
    // assertion leaves only this helper, so after a missing element the button is not pressed but
    // the calling test goes on.
    void Pick(const EquipmentItemPtr& item) {
        UIEquipmentMergeElement* element = parts->mergeList.GetElement(*item);
        ASSERT_NE(element, nullptr);
        element->GetParts().button.GetButton().onClick.Raise();
    }
    // The visible list's items, in sibling order.
    std::vector<EquipmentItemPtr> Listed() const {
        std::vector<EquipmentItemPtr> listed;
        Node& layout = At("UIEquipmentMergePopup/Frame/List/Scroll/Layout");
        // Hidden elements can remain as children of the layout, so only the active ones count as
        // listed.
        for (std::size_t i = 0; i < layout.ChildCount(); ++i)
            if (layout.Child(i).IsActiveSelf())
                listed.push_back(layout.Child(i).GetComponent<UIEquipmentElement>()->Item());
        return listed;
    }
    // A place is faded while its Foot is off. Places are numbered from 1, as in their node names.
    bool PlaceFaded(int index) const {
        return !At("UIEquipmentMergePopup/Frame/Place" + std::to_string(index) + "/Foot").IsActiveSelf();
    }
};

TEST_F(UIEquipmentMergeTest, ThePickNarrowsTheListAndTheFrameShowsWhatTheMergeMakes) {
    std::vector<EquipmentItemPtr> swords;
    for (int i = 0; i < 4; ++i)
        swords.push_back(Own("equipment.sword", RarityType::COMMON));
    std::vector<EquipmentItemPtr> axes;
    for (int i = 0; i < 3; ++i)
        axes.push_back(Own("equipment.axe", RarityType::RARE));
    Own("equipment.cap", RarityType::COMMON);  // alone: no merge
    Open();
    // Four common swords and three rare axes can each make a group of three; the single cap
    // cannot, so 4 + 3 = 7.
    EXPECT_EQ(Listed().size(), 7u);
    EXPECT_EQ(TextAt("UIEquipmentMergePopup/Frame/Description"), UIEquipmentMergePopup::kSelectText);
    EXPECT_FALSE(Shown("UIEquipmentMergePopup/Frame/Result"));

    Pick(swords[1]);
    // The picked sword stays in the list with the other three, which is what lets a second press
    // take it back.
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_FALSE(Shown("UIEquipmentMergePopup/Frame/UIEquipmentSorter"));
    EXPECT_TRUE(Shown("UIEquipmentMergePopup/Frame/Result"));
    // A merge takes three items and one is picked, so two more are required.
    EXPECT_EQ(TextAt("UIEquipmentMergePopup/Frame/Message/Text"), "Required materials: 2x Sword");
    // Both rarities end at level 3, so that line repeats the number while the stat goes from 10 to
    // 20.
    EXPECT_EQ(TextAt("UIEquipmentMergePopup/Frame/Description"), "Sword\nMax Level 3 > 3\nStat 10 > 20");
    // The raw text is checked too, because TextAt drops the colour around the name.
    EXPECT_EQ(At("UIEquipmentMergePopup/Frame/Message/Text").GetComponent<Text>()->GetText(),
              "Required materials: 2x <color=#4CEA5D>Sword</color>");
    EXPECT_FALSE(PlaceFaded(1));
    EXPECT_TRUE(PlaceFaded(2));
    EXPECT_TRUE(PlaceFaded(3));

    Pick(swords[2]);
    Pick(swords[3]);
    Pick(swords[0]);  // a fourth is ignored
    // The press on swords[0] found all three places filled and left the selection as it was.
    EXPECT_EQ(presenter.SelectedMergeItems().size(), 3u);
    EXPECT_FALSE(PlaceFaded(3));
    EXPECT_TRUE(Shown("UIEquipmentMergePopup/Frame/MergeButton"));
    EXPECT_FALSE(Shown("UIEquipmentMergePopup/Frame/Message"));
    Pick(swords[3]);  // the third is taken back alone
    EXPECT_EQ(presenter.SelectedMergeItems().size(), 2u);
    EXPECT_FALSE(Shown("UIEquipmentMergePopup/Frame/MergeButton"));
    EXPECT_TRUE(Shown("UIEquipmentMergePopup/Frame/Message"));
    // swords[1] was picked first and the others depend on it, so swords[2] goes with it: the
    // selection falls from two to none and the list returns to seven.
    Pick(swords[1]);  // the first cancels the pick
    EXPECT_TRUE(presenter.SelectedMergeItems().empty());
    EXPECT_EQ(Listed().size(), 7u);
    EXPECT_EQ(TextAt("UIEquipmentMergePopup/Frame/Description"), UIEquipmentMergePopup::kSelectText);
    EXPECT_TRUE(Shown("UIEquipmentMergePopup/Frame/UIEquipmentSorter"));
}

TEST_F(UIEquipmentMergeTest, MergingReplacesThreeItemsWithOneOfTheNextRarityAndClosingDropsThePick) {
    std::vector<EquipmentItemPtr> axes;
    for (int i = 0; i < 3; ++i)
        axes.push_back(Own("equipment.axe", RarityType::EPIC));
    // One of the three is worn and levelled, to show what the merged item takes over: the level
    // stays at 2, the equipped state is lost.
    equipment.EquipItem(axes[0]);
    axes[0]->SetLevel(2);
    Open();
    EXPECT_TRUE(parts->mergeList.GetElement(*axes[0])->GetNode().Find("Equipped")->IsActiveSelf());
    for (const EquipmentItemPtr& axe : axes)
        Pick(axe);
    Click("UIEquipmentMergePopup/Frame/MergeButton");
    // A legendary axe at the type's level, not equipped, and not mergeable: the list is empty.
    ASSERT_EQ(equipment.Items().size(), 1u);
    const EquipmentItemPtr& made = equipment.Items().front();
    EXPECT_EQ(made->Rarity(), RarityType::LEGENDARY);
    EXPECT_EQ(made->Level(), 2);
    EXPECT_FALSE(made->IsEquipped());
    // The worn axe was used up and the new one does not take its place, so the weapon slot is left
    // empty.
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), nullptr);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(presenter.SelectedMergeItems().empty());
    EXPECT_FALSE(Shown("UIEquipmentMergePopup/Frame/MergeButton"));

    // The popup is still open here, so the list has to take in new items without being reopened.
    Own("equipment.sword", RarityType::COMMON);
    Own("equipment.sword", RarityType::COMMON);
    EquipmentItemPtr third = Own("equipment.sword", RarityType::COMMON);
    EXPECT_EQ(Listed().size(), 3u);
    Pick(third);
    // The selection lives in the presenter, outside the popup, so hiding the popup must clear it
    // explicitly or the next opening would start with an old pick.
    At("UIEquipmentMergePopup").SetActive(false);
    EXPECT_TRUE(presenter.SelectedMergeItems().empty());
}

}  // namespace
}  // namespace quorvane::testing
