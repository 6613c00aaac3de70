/*
 * Checks how owned gear is levelled, priced, worn, removed, read for stats and granted as rewards.
 * Own puts an item into the system, Give fills the inventory and Held reads it back. Levels belong
 * to a slot type and not to a single item, so a level bought through an axe shows on a sword.
 * Record starts filling the events list, so where a test calls it decides which set-up events the
 * expectations see; ClearDirty does the same for the dirty flag.
 */
#include "equipment_fixture.h"
#include "meta/equipment/equipment_reward_applier.h"
#include "meta/equipment/equipment_stat_source.h"
#include "meta/stats/base_modifier.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Flattens a price into guid and amount pairs in its own order, so ElementsAre checks the order of
// the lines as well as their sums. An empty price gives an empty list.
std::vector<std::pair<std::string, int>> Lines(const Price& price) {
    std::vector<std::pair<std::string, int>> lines;
    for (const PriceData& line : price)
        lines.emplace_back(line.inventoryItemData.Guid(), line.amount);
    return lines;
}

TEST_F(EquipmentTest, TheLevelIsTheSlotTypesAndIsPaidAtTheRarityOfTheItemLevelled) {
    const EquipmentItemPtr commonSword = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr epicAxe = Own("equipment.axe", RarityType::EPIC);
    const EquipmentItemPtr cap = Own("equipment.cap", RarityType::COMMON);
    equipment.EquipItem(commonSword);
    std::vector<std::string> levelled;
    Connections hooks;
    // The handlers write to a local list, which is declared before the connections and so outlives
    // them. Items report through their own OnLevelChanged, so the list shows which of them heard
    // of the shared level.
    for (const EquipmentItemPtr& item : {commonSword, epicAxe, cap})
        hooks += item->OnLevelChanged.Connect(
            [&](EquipmentItem& changed) { levelled.push_back(changed.Data().Title()); });
    Give(1000, 10, 50);
    equipment.ClearDirty();
    Record();

    EXPECT_THAT(
        Lines(equipment.GetLevelUpPrice(*epicAxe)),
        ElementsAre(std::pair("item.coins", 100), std::pair("item.gems", 1), std::pair("item.whetstone", 5)));
    ASSERT_TRUE(equipment.TryLevelUp(*epicAxe));
    EXPECT_THAT(levelled, ElementsAre("Sword", "Axe")) << "every weapon, equipped or not, and no hat";
    EXPECT_EQ(commonSword->Level(), 1);
    EXPECT_EQ(cap->Level(), 0);
    EXPECT_EQ(Held("item.coins"), 900) << "the EPIC row, not the equipped COMMON sword's";
    EXPECT_EQ(Held("item.gems"), 9);
    EXPECT_EQ(Held("item.whetstone"), 45);
    EXPECT_FALSE(equipment.IsDirty()) << "TryLevelUp alone marks nothing";
    EXPECT_THAT(events, IsEmpty());

    // The axe's purchase has already raised the sword to level 1, so this pays that entry of the
    // sword's own row: 900 - 20 coins and 45 - 2 whetstones. Unlike TryLevelUp, LevelUp also sets
    // the dirty flag and raises one change event.
    equipment.LevelUp(*commonSword);  // COMMON row, level 1
    EXPECT_EQ(Held("item.coins"), 880);
    EXPECT_EQ(Held("item.whetstone"), 43);
    EXPECT_TRUE(equipment.IsDirty());
    EXPECT_THAT(events, ElementsAre("changed"));
}

TEST_F(EquipmentTest, EquippingTakesTheSlotsItemOffFirstEvenWhenItIsTheSameOne) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr axe = Own("equipment.axe", RarityType::RARE);
    Record();
    equipment.EquipItem(sword);
    equipment.EquipItem(axe);
    EXPECT_FALSE(sword->IsEquipped());
    EXPECT_TRUE(axe->IsEquipped());
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), axe);
    // Equipping the item already worn is not skipped: it comes off and goes on again, which
    // accounts for the last four events in the list.
    equipment.EquipItem(axe);
    EXPECT_THAT(events,
                ElementsAre("equipped Sword", "changed", "unequipped Sword", "changed", "equipped Axe",
                            "changed", "unequipped Axe", "changed", "equipped Axe", "changed"));
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::HAT), nullptr);

    events.clear();
    equipment.UnequipItem(sword);  // not equipped: nothing
    // Removing a worn item unequips it first, so listeners get the unequip and the change before
    // the removal. The removal itself raises no further change event.
    equipment.RemoveItem(axe);
    EXPECT_THAT(events, ElementsAre("unequipped Axe", "changed", "removed Axe"));
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), nullptr);
    EXPECT_THAT(equipment.Items(), ElementsAre(sword));

    events.clear();
    equipment.RemoveItem(axe);  // no longer owned: the events come all the same
    EXPECT_THAT(events, ElementsAre("removed Axe"));
}

TEST_F(EquipmentTest, PricesClampTheLevelToTheRowAndEndWithTheMaterial) {
    const EquipmentItemPtr rare = Own("equipment.sword", RarityType::RARE);
    struct Case {
        int level;
        int coins;
        int whetstones;
    };
    // The RARE row charges 15 coins at level 0 and 25 from level 1 on. Level 7 is clamped to the
    // last entry instead of reading beyond the row, so it costs the same as level 1.
    for (const Case& c : {Case{0, 15, 1}, Case{1, 25, 2}, Case{2, 25, 2}, Case{7, 25, 2}}) {
        rare->SetLevel(c.level);
        EXPECT_THAT(Lines(equipment.GetLevelUpPrice(*rare)),
                    ElementsAre(std::pair("item.coins", c.coins), std::pair("item.whetstone", c.whetstones)))
            << "level " << c.level;
    }
}

TEST_F(EquipmentTest, TheLastLevelOfTheMainStatCannotBeLeftWhateverTheInventoryHolds) {
    const EquipmentItemPtr cap = Own("equipment.cap", RarityType::COMMON);
    EXPECT_EQ(cap->Data().MaxLevel(), 1);
    inventory.SetAmount("item.coins", 100000);
    inventory.SetAmount("item.thread", 100000);
    EXPECT_TRUE(equipment.CanUpgrade(*cap));
    // One level is there to buy, from 0 to 1. Afterwards CanUpgrade turns false and TryLevelUp
    // fails without charging, so 10 coins in total are gone.
    equipment.MaxLevelUp(*cap);
    EXPECT_EQ(cap->Level(), 1);
    EXPECT_FALSE(equipment.CanUpgrade(*cap));
    EXPECT_FALSE(equipment.TryLevelUp(*cap));
    EXPECT_EQ(Held("item.coins"), 100000 - 10);
}

TEST_F(EquipmentTest, MaxLevelUpStopsAtTheFirstLevelNotPaidAndReportsOnce) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    equipment.ClearDirty();
    Record();
    // Level 0 costs 10 coins, so 5 buy nothing, and the call must then leave the dirty flag and
    // the event list untouched.
    Give(5, 0, 10);
    equipment.MaxLevelUp(*sword);
    EXPECT_EQ(sword->Level(), 0);
    EXPECT_FALSE(equipment.IsDirty());
    EXPECT_THAT(events, IsEmpty()) << "nothing affordable raises nothing";

    // Give sets the amounts and does not add to them: 40 - 30 leaves 10 coins, whereas a sum with
    // the earlier 5 would leave 15. The two whetstone payments come to 3, so 10 become 7.
    Give(40, 0, 10);  // levels 0 and 1 cost 10 + 20 coins; level 2 would cost 30 more
    equipment.MaxLevelUp(*sword);
    EXPECT_EQ(sword->Level(), 2);
    EXPECT_EQ(Held("item.coins"), 10);
    EXPECT_EQ(Held("item.whetstone"), 7);
    EXPECT_TRUE(equipment.IsDirty());
    EXPECT_THAT(events, ElementsAre("changed"));
}

TEST_F(EquipmentTest, LevelDownSetsTheWholeTypeToZeroAndDoesNothingAtZero) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr axe = Own("equipment.axe", RarityType::LEGENDARY);
    // Setting the axe to 3 lifts the shared weapon level, so the sword stands at 3 as well and
    // LevelDown on it has something to reset.
    axe->SetLevel(3);
    equipment.ClearDirty();
    Record();
    equipment.LevelDown(*sword);
    EXPECT_EQ(axe->Level(), 0);
    EXPECT_EQ(sword->Level(), 0);
    EXPECT_TRUE(equipment.IsDirty());
    equipment.LevelDown(*axe);
    EXPECT_THAT(events, ElementsAre("changed"));
}

TEST_F(EquipmentTest, EachRarityUnlocksOneMoreModifierInOrder) {
    const EquipmentItemData& sword = content.Data("equipment.sword");
    const EquipmentItemData& axe = content.Data("equipment.axe");  // one modifier only
    const auto describe = [](const std::vector<const BaseModifier*>& modifiers) {
        std::vector<std::string> texts;
        for (const BaseModifier* modifier : modifiers)
            texts.push_back(modifier->GetDescription());
        return texts;
    };
    EXPECT_THAT(sword.GetUnlockedModifiers(RarityType::COMMON), IsEmpty());
    EXPECT_EQ(describe(sword.GetUnlockedModifiers(RarityType::RARE)),
              describe({sword.EquipmentModifiers()[0].get()}));
    EXPECT_EQ(sword.GetUnlockedModifiers(RarityType::EPIC).size(), 2u);
    EXPECT_EQ(sword.GetUnlockedModifiers(RarityType::LEGENDARY).size(), 3u);
    // LEGENDARY unlocks three modifiers on the sword, but the count is capped by the item's own
    // list, so an axe with one yields one.
    EXPECT_EQ(axe.GetUnlockedModifiers(RarityType::LEGENDARY).size(), 1u);
}

TEST_F(EquipmentTest, TheSheetReadsEachEquippedItemsMainStatAndModifiersInSlotOrder) {
    EquipmentStatSource source(equipment);
    const EquipmentItemPtr cap = Own("equipment.cap", RarityType::COMMON);
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::RARE);
    Own("equipment.axe", RarityType::LEGENDARY);  // owned, not worn
    EXPECT_THAT(source.GetEquippedStats(), IsEmpty());
    int rebuilds = 0;
    const Connection rebuild = source.OnEquippedItemChanged().Connect([&] { ++rebuilds; });
    equipment.EquipItem(cap);
    equipment.EquipItem(sword);
    // The level changes after both equips, so the stats below show that GetEquippedStats reads the
    // current level and not one stored at equip time.
    sword->SetLevel(2);

    const std::vector<EquippedItemStats> stats = source.GetEquippedStats();
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].mainStat, PlayerStatType::HEALTH_POINT);  // the weapon slot comes first
    EXPECT_FLOAT_EQ(stats[0].mainValue, 40.0f) << "RARE value 20 times the level-2 multiplier 2";
    EXPECT_EQ(stats[0].modifiers, sword->Data().GetUnlockedModifiers(RarityType::RARE));
    EXPECT_FLOAT_EQ(stats[1].mainValue, 5.0f);
    EXPECT_THAT(stats[1].modifiers, IsEmpty());
    // One signal per equip into an empty slot; SetLevel adds none.
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(EquipmentTest, AnEquipmentRewardBecomesOneUnequippedItemPerUnit) {
    EquipmentRewards grants(content, inventory);
    // The applier has to be registered before the claim, since it is what turns an equipment
    // reward into owned items.
    AddEquipmentRewardApplier(grants.rewards, equipment);
    const EquipmentItemPtr worn = Own("equipment.sword", RarityType::COMMON);
    equipment.EquipItem(worn);
    Record();
    grants.rewards.ClaimReward({std::make_shared<Reward>(&content.Data("equipment.sword"), 2,
                                                         RewardType::EQUIPMENT, RarityType::EPIC)},
                               RewardDisplayMode::NONE);
    EXPECT_THAT(events, ElementsAre("added Sword", "added Sword"));
    ASSERT_EQ(equipment.Items().size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(equipment.Items()[i]->Rarity(), RarityType::EPIC);
        EXPECT_FALSE(equipment.Items()[i]->IsEquipped());
        EXPECT_EQ(equipment.Items()[i]->TypeLevel(), worn->TypeLevel());
    }
    EXPECT_NE(equipment.Items()[1], equipment.Items()[2]) << "two items, not one counted twice";
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), worn);
    EXPECT_TRUE(equipment.IsDirty());
}

}  // namespace
}  // namespace quorvane::test
