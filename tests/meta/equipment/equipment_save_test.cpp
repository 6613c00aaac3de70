/*
 * Covers how the equipment is saved and loaded, what a load does with unknown or contradictory
 * entries, and how definitions are sorted and looked up by type. A save holds one level per
 * equipment type and, for each item, its guid, rarity and equipped flag; the items take their
 * level from their type. Load reads the type levels and items in order and returns false at the
 * first contradiction, keeping what it had read by then.
 */
#include "equipment_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(EquipmentTest, AnEmptySaveLoadsNothingAndTheFirstItemOfATypeStartsItsLevelAtZero) {
    equipment.SetDirty();
    ASSERT_TRUE(equipment.Load({}));
    EXPECT_THAT(equipment.Items(), IsEmpty());
    EXPECT_TRUE(equipment.EquipmentTypeLevels().empty());
    // Creating an item is enough to start its type's level entry, even though the item is not
    // added to the system.
    const EquipmentItemPtr cap =
        equipment.CreateEquipmentItem(content.Data("equipment.cap"), RarityType::RARE, false);
    EXPECT_EQ(cap->Level(), 0);
    ASSERT_EQ(equipment.EquipmentTypeLevels().size(), 1u);
    EXPECT_EQ(equipment.EquipmentTypeLevels().begin()->first, EquipmentType::HAT);
    EXPECT_THAT(equipment.Items(), IsEmpty()) << "created, not owned";
}

TEST_F(EquipmentTest, TheSaveKeepsItemsLevelsAndEquippedSlotsInOrderAndRaisesNothingOnLoad) {
    const EquipmentItemPtr cap = Own("equipment.cap", RarityType::EPIC);
    const EquipmentItemPtr axe = Own("equipment.axe", RarityType::RARE);
    Own("equipment.sword", RarityType::RARE);
    equipment.EquipItem(axe);
    // Stored under WEAPON, so the save has the 3 once and no level on the axe or the sword.
    axe->SetLevel(3);
    const EquipmentSave save = equipment.Save();
    EXPECT_EQ(save.EquipmentTypeLevels,
              (std::vector<EquipmentTypeLevelSave>{{EquipmentType::HAT, 0}, {EquipmentType::WEAPON, 3}}));
    EXPECT_EQ(save.Items, (std::vector<EquipmentItemSave>{{"equipment.cap", RarityType::EPIC, false},
                                                          {"equipment.axe", RarityType::RARE, true},
                                                          {"equipment.sword", RarityType::RARE, false}}));

    // A second system over the same config, so nothing can carry over except through the save. The
    // hooks are connected before Load, or an event raised during it would go unnoticed.
    EquipmentSystem next(content.Config(), inventory);
    int raised = 0;
    Connections hooks;
    hooks += next.OnEquipmentAdded.Connect([&](const EquipmentItemPtr&) { ++raised; });
    hooks += next.OnEquipped.Connect([&](const EquipmentItemPtr&) { ++raised; });
    hooks += next.OnEquippedItemChanged.Connect([&] { ++raised; });
    ASSERT_TRUE(next.Load(save));
    EXPECT_EQ(raised, 0);
    // Freshly loaded state matches the save, so it does not count as a change to be written.
    EXPECT_FALSE(next.IsDirty());
    ASSERT_EQ(next.Items().size(), 3u);
    const EquipmentItemPtr loadedAxe = next.Items()[1];
    EXPECT_EQ(next.GetEquippedItem(EquipmentType::WEAPON), loadedAxe);
    EXPECT_EQ(next.Items()[2]->Level(), 3) << "the sword shares the axe's level";
    EXPECT_EQ(next.Items()[2]->TypeLevel(), loadedAxe->TypeLevel());
    // The round trip is exact, including the order of the items.
    EXPECT_EQ(next.Save(), save);
}

TEST_F(EquipmentTest, AGuidTheCollectionLacksIsDroppedFromTheNextFile) {
    EquipmentSave save;
    // The unknown item is marked as equipped, to show that it does not take a slot either.
    save.Items = {{"equipment.gone", RarityType::EPIC, true}, {"equipment.sword", RarityType::COMMON, false}};
    ASSERT_TRUE(equipment.Load(save));
    ASSERT_EQ(equipment.Items().size(), 1u);
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), nullptr);
    EXPECT_EQ(equipment.Save().Items,
              (std::vector<EquipmentItemSave>{{"equipment.sword", RarityType::COMMON, false}}));
    // The save had no type levels. The sword starts WEAPON at 0, and the unknown guid leaves no
    // entry of its own.
    EXPECT_EQ(equipment.Save().EquipmentTypeLevels,
              (std::vector<EquipmentTypeLevelSave>{{EquipmentType::WEAPON, 0}}));
}

TEST_F(EquipmentTest, ARepeatedTypeLevelOrASecondEquippedItemOfATypeFailsAfterWhatCameBefore) {
    EquipmentSave levels;
    // The second HAT entry stops the load: the first value, 1, is kept, and WEAPON behind it is
    // not read.
    levels.EquipmentTypeLevels = {
        {EquipmentType::HAT, 1}, {EquipmentType::HAT, 2}, {EquipmentType::WEAPON, 4}};
    EXPECT_FALSE(equipment.Load(levels));
    ASSERT_EQ(equipment.EquipmentTypeLevels().size(), 1u);
    EXPECT_EQ(equipment.EquipmentTypeLevels().at(EquipmentType::HAT)->Level(), 1);

    EquipmentSave items;
    // The axe is the second equipped weapon and fails the load. It is already in the list by then,
    // so three items remain; the sword keeps the slot and the RARE sword is not reached.
    items.Items = {{"equipment.cap", RarityType::COMMON, true},
                   {"equipment.sword", RarityType::COMMON, true},
                   {"equipment.axe", RarityType::EPIC, true},
                   {"equipment.sword", RarityType::RARE, false}};
    EXPECT_FALSE(equipment.Load(items));
    EXPECT_EQ(equipment.Items().size(), 3u);
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON)->Data().Guid(), "equipment.sword");
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::HAT)->Data().Guid(), "equipment.cap");
}

TEST_F(EquipmentTest, TheSortRuleOrdersDefinitionsByItsTypesAndDropsTheOthers) {
    const EquipmentItemData* sword = &content.Data("equipment.sword");
    const EquipmentItemData* axe = &content.Data("equipment.axe");
    const EquipmentItemData* cap = &content.Data("equipment.cap");
    std::vector<const EquipmentItemData*> list{axe, sword, cap};
    content.Config().RuleToSortByType().SortEquipmentByType(list);
    // HAT comes before WEAPON in the rule, and the axe stays ahead of the sword as in the input.
    EXPECT_THAT(list, ElementsAre(cap, axe, sword));

    EquipmentRuleToSortByType hatsOnly;
    // The rule's first type is the hats', so this rule knows no other.
    hatsOnly.types.push_back(content.Config().RuleToSortByType().types.front());
    // Sorting works on the caller's list in place and shortens it: both weapons are gone
    // afterwards.
    hatsOnly.SortEquipmentByType(list);
    EXPECT_THAT(list, ElementsAre(cap));
    // A type without definitions gives null and not an empty list, so a caller has to check before
    // using it. An unknown guid does the same in GetItemData.
    EXPECT_EQ(content.Config().Equipments().GetEquipmentsByType(EquipmentType::RING), nullptr);
    EXPECT_EQ(content.Config().Equipments().GetEquipmentsByType(EquipmentType::WEAPON)->size(), 2u);
    EXPECT_EQ(content.Config().Equipments().GetItemData("equipment.axe"), axe);
    EXPECT_EQ(content.Config().Equipments().GetItemData("equipment.none"), nullptr);
}

}  // namespace
}  // namespace quorvane::test
