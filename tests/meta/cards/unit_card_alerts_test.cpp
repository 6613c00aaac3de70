// The unit card badges: new until looked at or played, upgradable under the price of the current cohort.

#include "meta/cards/card_world.h"
#include "meta/cards/unit_card_alert_systems.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class UnitCardAlertsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.inventory.Load(world.Get<InventoryCollection>("inventory.cards"), {});
        world.Start();
        newAlert.Initialize();
        upgradeAlert.Initialize();
    }

    CardWorld world;
    UnitCardNewAlertSystem newAlert{world.cards};
    UnitCardUpgradeAlertSystem upgradeAlert{world.cards, world.inventory, world.variants};
};

TEST_F(UnitCardAlertsTest, ACardUnlockedFromThePendingListIsNewUntilSeenOrPlayed) {
    EXPECT_FALSE(newAlert.AlertNew()) << "default unlocks are never new";
    world.cards.AddPendingUnlockItem(world.Card("s1"));
    world.cards.UnlockItem("unit_card.s1");
    world.cards.UnlockItem("unit_card.s2");
    EXPECT_TRUE(newAlert.AlertNew());
    world.cards.ClearIsNew(world.Card("s1"));
    EXPECT_TRUE(newAlert.AlertNew()) << "s2 is still new";
    world.cards.ClearIsNewGameplay(world.Card("s2"));
    EXPECT_FALSE(newAlert.AlertNew()) << "its building card was played";
}

// c1 levels with shards in the normal table and with its own knight shards in cohort A.
TEST_F(UnitCardAlertsTest, ACohortChangeWatchesEveryCardAnewUnderItsNewPrice) {
    UnitCardItem& c1 = world.Card("c1");
    world.inventory.AddAmount("item.shards", 2);
    EXPECT_TRUE(c1.AlertUpgrade());
    EXPECT_TRUE(upgradeAlert.AlertUpgrade());

    world.SetCohort(CardPackVariantParser::CohortA);
    EXPECT_FALSE(c1.AlertUpgrade()) << "5 knight shards now";
    world.inventory.AddAmount("item.knight_shards", 5);
    EXPECT_TRUE(c1.AlertUpgrade()) << "watched under its new material";
    ASSERT_TRUE(world.cards.LevelUp(c1));
    EXPECT_FALSE(c1.AlertUpgrade());
    world.inventory.AddAmount("item.knight_shards", 10);
    EXPECT_TRUE(c1.AlertUpgrade()) << "its next level costs 10";
}

}  // namespace
}  // namespace quorvane::test
