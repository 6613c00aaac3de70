/*
 * Follows the two alert systems that set flags on equipment items and raise an event when their
 * overall alert flips. The equip alert compares an item's rarity with what its slot holds; the
 * upgrade alert compares an equipped item's next price with the inventory. Each test initializes
 * the one system it is about, then changes equipment or inventory and expects the flags to follow
 * with no further call to that system.
 */
#include "equipment_fixture.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// The base fixture's equipment and inventory are built before these two systems and destroyed
// after them.
class EquipmentAlertsTest : public EquipmentTest {
  protected:
    std::vector<bool> EquipFlags(const std::vector<EquipmentItemPtr>& items) const {
        std::vector<bool> flags;
        for (const EquipmentItemPtr& item : items)
            flags.push_back(item->IsEquipAvailable());
        return flags;
    }

    EquipmentEquipAlertSystem equipAlert{equipment};
    EquipmentUpgradeAlertSystem upgradeAlert{equipment, inventory};
};

TEST_F(EquipmentAlertsTest, AnItemIsFlaggedWhileItsSlotIsEmptyOrHoldsALowerRarity) {
    const std::vector<EquipmentItemPtr> weapons{
        Own("equipment.sword", RarityType::COMMON), Own("equipment.axe", RarityType::RARE),
        Own("equipment.sword", RarityType::EPIC), Own("equipment.axe", RarityType::LEGENDARY)};
    const EquipmentItemPtr cap = Own("equipment.cap", RarityType::COMMON);
    equipAlert.Initialize();
    int changes = 0;
    const Connection changed = equipAlert.OnAlertEquipChanged.Connect([&] { ++changes; });
    // While the slot is empty rarity does not matter: even the COMMON sword is flagged.
    EXPECT_THAT(EquipFlags(weapons), ElementsAre(true, true, true, true));
    EXPECT_TRUE(equipAlert.AlertEquip());

    equipment.EquipItem(weapons[1]);
    // The RARE axe fills the slot swords and axes share. The comparison is strict, so the axe is
    // not flagged against itself, and only the EPIC and LEGENDARY weapons stay flagged.
    EXPECT_THAT(EquipFlags(weapons), ElementsAre(false, false, true, true));
    // Equipping over the RARE axe replaces it without an unequip first. The alert holds until the
    // cap fills its own slot too.
    equipment.EquipItem(weapons[3]);
    equipment.EquipItem(cap);
    EXPECT_THAT(EquipFlags(weapons), ElementsAre(false, false, false, false));
    EXPECT_FALSE(cap->IsEquipAvailable());
    EXPECT_FALSE(equipAlert.AlertEquip());
    // The event reports the overall alert, not single flags: the first EquipItem cleared two flags
    // while others remained, so nothing was raised until the last one went.
    EXPECT_EQ(changes, 1);

    equipment.UnequipItem(weapons[3]);
    EXPECT_THAT(EquipFlags(weapons), ElementsAre(true, true, true, true)) << "the unequipped one included";
    EXPECT_TRUE(equipAlert.AlertEquip());

    // A grant into an empty slot is flagged at once; one below the equipped rarity is not.
    equipment.EquipItem(weapons[2]);
    // The first cap still fills the hat slot, and an equal rarity is not enough for a flag.
    const EquipmentItemPtr newCap = Own("equipment.cap", RarityType::COMMON);
    EXPECT_FALSE(newCap->IsEquipAvailable());
    equipment.UnequipItem(cap);
    EXPECT_TRUE(newCap->IsEquipAvailable());
}

TEST_F(EquipmentAlertsTest, RemovingFlaggedItemsCountsThemDown) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    equipAlert.Initialize();
    // The sword was there before Initialize and the axe comes after it, so the count has to
    // include both ways in.
    const EquipmentItemPtr axe = Own("equipment.axe", RarityType::RARE);
    EXPECT_TRUE(equipAlert.AlertEquip());
    equipment.RemoveItem(sword);
    EXPECT_TRUE(equipAlert.AlertEquip());
    equipment.RemoveItem(axe);
    EXPECT_FALSE(equipAlert.AlertEquip());
    EXPECT_FALSE(axe->IsEquipAvailable());
    axe->SetEquipAvailable(true);  // released: the count no longer hears it
    EXPECT_FALSE(equipAlert.AlertEquip());
}

TEST_F(EquipmentAlertsTest, AnEquippedItemIsFlaggedWhileTheInventoryPaysItsNextLevel) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr axe = Own("equipment.axe", RarityType::COMMON);
    // Equipped before Initialize, so the system must pick up items already in their slots and not
    // just later equip events.
    equipment.EquipItem(sword);
    Give(10, 0, 1);  // exactly level 0's price
    upgradeAlert.Initialize();
    std::vector<bool> alerts;
    // Connected after Initialize, so the alert's first rise is not in the list, which therefore
    // begins with false.
    const Connection changed =
        upgradeAlert.OnAlertUpgradeChanged.Connect([&] { alerts.push_back(upgradeAlert.AlertUpgrade()); });
    EXPECT_TRUE(sword->IsUpgradeAvailable());
    EXPECT_FALSE(axe->IsUpgradeAvailable()) << "not equipped, not watched";

    inventory.RemoveAmount("item.coins", 1);
    EXPECT_FALSE(sword->IsUpgradeAvailable());
    inventory.AddAmount("item.coins", 1);
    EXPECT_TRUE(sword->IsUpgradeAvailable());

    // Level 1 costs 20 coins and 2 whetstones: the price is read again and the flag follows it.
    equipment.LevelUp(*sword);
    // The level-up spent the 10 coins and the whetstone, so nothing is left towards the new price.
    EXPECT_FALSE(sword->IsUpgradeAvailable());
    inventory.SetAmount("item.coins", 20);
    // Every line of the price must be covered; the coins alone do not raise the flag.
    EXPECT_FALSE(sword->IsUpgradeAvailable());
    inventory.SetAmount("item.whetstone", 2);
    EXPECT_TRUE(sword->IsUpgradeAvailable());

    equipment.UnequipItem(sword);
    EXPECT_FALSE(sword->IsUpgradeAvailable());
    inventory.AddAmount("item.coins", 5);
    EXPECT_FALSE(sword->IsUpgradeAvailable()) << "unwatched";
    // In order: a coin taken, the coin returned, the level-up, the second whetstone, the unequip.
    // The handler reads AlertUpgrade itself, so the value must already be updated when the event
    // is raised.
    EXPECT_THAT(alerts, ElementsAre(false, true, false, true, false));

    equipment.EquipItem(axe);
    // The axe has the weapon type's level 1 from the sword's level-up; 25 coins and 2 whetstones
    // are held against a price of 20 and 2.
    EXPECT_TRUE(axe->IsUpgradeAvailable()) << "the shared level 1 price is paid";
    EXPECT_TRUE(upgradeAlert.AlertUpgrade());
}

TEST_F(EquipmentAlertsTest, TwoWatchedItemsOfOnePriceItemEachFollowIt) {
    const EquipmentItemPtr sword = Own("equipment.sword", RarityType::COMMON);
    const EquipmentItemPtr cap = Own("equipment.cap", RarityType::COMMON);
    equipment.EquipItem(sword);
    equipment.EquipItem(cap);
    upgradeAlert.Initialize();
    inventory.SetAmount("item.whetstone", 1);
    inventory.SetAmount("item.thread", 1);
    // Each item's own material is in place, so the coins they share decide for both.
    EXPECT_FALSE(upgradeAlert.AlertUpgrade());
    inventory.SetAmount("item.coins", 10);
    EXPECT_TRUE(sword->IsUpgradeAvailable());
    EXPECT_TRUE(cap->IsUpgradeAvailable());
    // Dropping the sword must end its own watch on the coins and leave the cap's, or the next
    // change would not reach the cap.
    equipment.UnequipItem(sword);
    EXPECT_TRUE(upgradeAlert.AlertUpgrade()) << "the cap still counts";
    inventory.SetAmount("item.coins", 0);
    EXPECT_FALSE(cap->IsUpgradeAvailable());
    EXPECT_FALSE(upgradeAlert.AlertUpgrade());
}

}  // namespace
}  // namespace quorvane::test
