/*
 * Drives the merge system and its presenter over a live EquipmentSystem. Owned items are grouped
 * by guid and rarity, groups of three or more are offered as mergeable, and a merge swaps three
 * items for one of the next rarity. The tests call Initialize before Listen, so the log holds only
 * what later additions and removals cause. The presenter gathers a pick of three and previews its
 * result without touching what is owned.
 */
#include "equipment_fixture.h"
#include "meta/equipment/equipment_merge_presenter.h"
#include "meta/equipment/equipment_merge_system.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EquipmentMergeTest : public EquipmentTest {
  protected:
    void Listen() {
        _hooks += merge.OnMergeableItemAdded.Connect(
            [this](const EquipmentItemPtr& item) { log.push_back("+" + Name(item)); });
        _hooks += merge.OnMergeableItemRemoved.Connect(
            [this](const EquipmentItemPtr& item) { log.push_back("-" + Name(item)); });
        // The status is read inside the handler, so the log shows what a listener would see at
        // that moment.
        _hooks += merge.OnMergeStatusChanged.Connect(
            [this] { log.push_back(merge.IsMergeAvailable() ? "available" : "unavailable"); });
    }
    // The item's place among the items owned, so that the log tells equal items apart.
    std::string Name(const EquipmentItemPtr& item) const {
        for (std::size_t i = 0; i < owned.size(); ++i)
            if (owned[i] == item)
                return std::to_string(i);
        // Merge results are created by the system and not through Add, so they have no index.
        return "?";
    }
    // Named before it is added, so that the events of its addition can name it.
    EquipmentItemPtr Add(std::string_view guid, RarityType rarity) {
        owned.push_back(equipment.CreateEquipmentItem(content.Data(guid), rarity, false));
        equipment.AddItem(owned.back());
        return owned.back();
    }

    RarityConfig rarities;  // LEGENDARY is the last rarity
    EquipmentMergeSystem merge{equipment, rarities};
    EquipmentMergePresenter presenter{merge};
    // Grows only in Add and keeps items after their removal, so indices stay fixed and a removed
    // item can still be named.
    std::vector<EquipmentItemPtr> owned;
    std::vector<std::string> log;

  private:
    Connections _hooks;
};

TEST_F(EquipmentMergeTest, AGroupBecomesMergeableAtThreeAndStaysWhileItHoldsThree) {
    Add("equipment.sword", RarityType::COMMON);
    Add("equipment.sword", RarityType::COMMON);
    Add("equipment.sword", RarityType::RARE);  // another key
    merge.Initialize();
    Listen();
    EXPECT_FALSE(merge.IsMergeAvailable());
    Add("equipment.sword", RarityType::COMMON);
    // The third COMMON sword completes the group, so the two waiting ones are announced with it,
    // in the order they were added and before the status. Item 2 is RARE and stays out.
    EXPECT_THAT(log, ElementsAre("+0", "+1", "+3", "available"));
    ASSERT_EQ(merge.MergeableItemsPerRarityGuid().size(), 1u);
    // The key is the guid with the rarity's name appended.
    EXPECT_EQ(merge.MergeableItemsPerRarityGuid().begin()->first, "equipment.swordCOMMON");

    log.clear();
    Add("equipment.sword", RarityType::COMMON);
    equipment.RemoveItem(owned[1]);
    EXPECT_THAT(log, ElementsAre("+4", "-1")) << "four to three: the key stays";
    log.clear();
    // Three to two: the group dissolves, so the two swords still owned are announced as removed
    // along with the one that left.
    equipment.RemoveItem(owned[0]);
    EXPECT_THAT(log, ElementsAre("-0", "-3", "-4", "unavailable"));
    EXPECT_TRUE(merge.MergeableItemsPerRarityGuid().empty());
}

TEST_F(EquipmentMergeTest, ItemsOfTheLastRarityNeverGroup) {
    // Four would be enough for a group at another rarity, so only the rarity keeps them out: there
    // is no next one to merge into.
    for (int i = 0; i < 4; ++i)
        Add("equipment.axe", RarityType::LEGENDARY);
    merge.Initialize();
    EXPECT_FALSE(merge.IsMergeAvailable());
    EXPECT_TRUE(merge.MergeableItemsPerRarityGuid().empty());
}

TEST_F(EquipmentMergeTest, AMergeEmptiesAnEquippedInputsSlotAndAddsTheNextRarityAtTheTypesLevel) {
    for (int i = 0; i < 3; ++i)
        Add("equipment.axe", RarityType::RARE);
    equipment.EquipItem(owned[1]);
    // The level belongs to the weapon type, not to this axe, which is how the result comes to have
    // level 2.
    owned[0]->SetLevel(2);
    merge.Initialize();
    Listen();
    Record();
    merge.Merge(merge.MergeableItemsPerRarityGuid().begin()->second);
    // For the equipped axe the removal is raised first, then the emptied slot. The result is added
    // last, once all three inputs are gone.
    EXPECT_THAT(events, ElementsAre("removed Axe", "unequipped Axe", "changed", "removed Axe", "removed Axe",
                                    "added Axe"));
    // One status change for the whole merge, and no entry for the EPIC axe, since a single item
    // makes no group.
    EXPECT_THAT(log, ElementsAre("-0", "-1", "-2", "unavailable"));
    ASSERT_EQ(equipment.Items().size(), 1u);
    const EquipmentItemPtr result = equipment.Items().front();
    EXPECT_EQ(result->Rarity(), RarityType::EPIC);
    EXPECT_FALSE(result->IsEquipped());
    EXPECT_EQ(result->Level(), 2);
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), nullptr);
}

TEST_F(EquipmentMergeTest, ThreeEpicsMakeALegendaryThatIsNotRegistered) {
    for (int i = 0; i < 3; ++i)
        Add("equipment.cap", RarityType::EPIC);
    // EPIC is the highest rarity that still has a next one, so this group is the upper edge of
    // what can merge.
    merge.Initialize();
    ASSERT_TRUE(merge.IsMergeAvailable());
    merge.Merge({owned[0], owned[1], owned[2]});
    EXPECT_EQ(equipment.Items().front()->Rarity(), RarityType::LEGENDARY);
    EXPECT_FALSE(merge.IsMergeAvailable());
}

TEST_F(EquipmentMergeTest, ResultsMergeAgain) {
    // Nine COMMON make three RARE, and those make one EPIC: four merges in all.
    for (int i = 0; i < 9; ++i)
        Add("equipment.sword", RarityType::COMMON);
    merge.Initialize();
    while (!merge.MergeableItemsPerRarityGuid().empty()) {
        // Looked up again on each pass, because the merge before it changed the groups. The group
        // may hold more than three, so exactly three are handed over.
        const auto& group = merge.MergeableItemsPerRarityGuid().begin()->second;
        merge.Merge({group[0], group[1], group[2]});
    }
    ASSERT_EQ(equipment.Items().size(), 1u);
    EXPECT_EQ(equipment.Items().front()->Rarity(), RarityType::EPIC);
}

TEST_F(EquipmentMergeTest, ThePickHoldsThreeAndTheFirstPickCancelsIt) {
    for (int i = 0; i < 4; ++i)
        Add("equipment.sword", RarityType::RARE);
    merge.Initialize();
    std::vector<std::string> picks;
    Connections hooks;
    hooks += presenter.OnItemSelected.Connect(
        [&](const EquipmentItemPtr& item) { picks.push_back("+" + Name(item)); });
    hooks += presenter.OnItemDeselected.Connect(
        [&](const EquipmentItemPtr& item) { picks.push_back("-" + Name(item)); });
    hooks += presenter.OnItemsCleared.Connect([&] { picks.push_back("cleared"); });

    EXPECT_EQ(presenter.SelectedItem(), nullptr);
    for (int i : {0, 1, 2, 3})
        presenter.SelectItem(owned[i]);
    // The fourth is turned away silently too: no "+3" turns up in the picks.
    EXPECT_THAT(presenter.SelectedMergeItems(), ElementsAre(owned[0], owned[1], owned[2]))
        << "a fourth is ignored";
    // The preview exists while the pick is full; with nothing picked it is null.
    ASSERT_NE(presenter.ResultItem(), nullptr);
    EXPECT_EQ(presenter.ResultItem()->Rarity(), RarityType::EPIC);
    EXPECT_EQ(equipment.Items().size(), 4u) << "the preview is not owned";

    // Selecting a picked item again takes it out. For any but the first, only that item leaves.
    presenter.SelectItem(owned[2]);
    EXPECT_THAT(presenter.SelectedMergeItems(), ElementsAre(owned[0], owned[1]));
    // The first pick carries the rest: selecting it again also drops item 1, and listeners get one
    // "cleared" instead of a "-" for each.
    presenter.SelectItem(owned[0]);
    EXPECT_THAT(presenter.SelectedMergeItems(), IsEmpty());
    EXPECT_EQ(presenter.ResultItem(), nullptr);
    EXPECT_THAT(picks, ElementsAre("+0", "+1", "+2", "-2", "cleared"));
}

}  // namespace
}  // namespace quorvane::test
