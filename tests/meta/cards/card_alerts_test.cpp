// The hero badges: new, upgradable and selectable, kept in step with the collection and the inventory.

#include "hero_world.h"
#include "meta/cards/hero_alert_systems.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// HeroWorld is a base class, so its heroes, inventory and content exist before the alert systems
// that are built on them. SetUp readies the heroes but no alert: each test arranges its holdings
// first and then initializes the one alert it is about.
class CardAlertsTest : public ::testing::Test, public HeroWorld {
  protected:
    void SetUp() override {
        heroes.Initialize();
        heroes.SetIsUpgradeUnlocked(true);
    }

    HeroNewAlertSystem newAlert{heroes};
    HeroUpgradeAlertSystem upgradeAlert{heroes, inventory};
    HeroSelectionAlertSystem selectionAlert{content.Config(), heroes};
};

TEST_F(CardAlertsTest, AnUnlockedCardIsNewUntilItsPopupCloses) {
    newAlert.Initialize();
    EXPECT_FALSE(newAlert.AlertNew()) << "default unlocks are never new";
    int changes = 0;
    Connection counted = newAlert.OnAlertNewChanged.Connect([&] { ++changes; });
    heroes.AddPendingUnlockItem(Hero("c"));
    heroes.UnlockItem("hero.c");
    heroes.UnlockItem("hero.d");
    EXPECT_TRUE(newAlert.AlertNew());
    heroes.ClearIsNew(Hero("c"));
    EXPECT_TRUE(newAlert.AlertNew()) << "d is still new";
    heroes.ClearIsNew(Hero("d"));
    EXPECT_FALSE(newAlert.AlertNew());
    // One change when c turns new and one when d, the last, is cleared. The second unlock and the
    // first clearing leave the overall alert as it was, so they raise nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(CardAlertsTest, SpendingTheCoinsElsewhereClearsTheUpgradeAlert) {
    inventory.AddAmount("item.coins", 150);
    upgradeAlert.Initialize();
    EXPECT_TRUE(Hero("a").AlertUpgrade());
    EXPECT_TRUE(upgradeAlert.AlertUpgrade());
    // The 150 coins cover the first level, while the 50 that remain don't. The alert has to fall
    // from the inventory's change alone, as no hero is touched.
    inventory.RemoveAmount("item.coins", 100);
    EXPECT_FALSE(Hero("a").AlertUpgrade());
    EXPECT_FALSE(upgradeAlert.AlertUpgrade());
}

// Level 1 costs tomes too: the card starts watching them only from then on.
TEST_F(CardAlertsTest, ALevelUpMovesTheCardToTheHoldingsOfItsNextPrice) {
    inventory.AddAmount("item.coins", 1000);
    upgradeAlert.Initialize();
    ASSERT_TRUE(heroes.LevelUp(Hero("a")));
    EXPECT_FALSE(Hero("a").AlertUpgrade()) << "no tomes held";
    // Only tomes are added here, so the alert can rise only if the level-up made the card watch
    // them.
    inventory.AddAmount("item.tome", 5);
    EXPECT_TRUE(Hero("a").AlertUpgrade());
    // Level 3 is the maximum. A card there has no next price, so no amount of tomes or coins may
    // raise its alert.
    heroes.OverrideLevel(Hero("a"), 3);
    inventory.AddAmount("item.tome", 50);
    EXPECT_FALSE(Hero("a").AlertUpgrade()) << "at the maximum, whatever is held";
}

TEST_F(CardAlertsTest, NoHeroAlertsBeforeTheUpgradeFeatureAndAllAtOnceAfter) {
    heroes.SetIsUpgradeUnlocked(false);
    inventory.AddAmount("item.coins", 1000);
    upgradeAlert.Initialize();
    EXPECT_FALSE(upgradeAlert.AlertUpgrade());
    heroes.SetIsUpgradeUnlocked(true);
    // No holding changes after the feature opens, so this call is what makes both heroes compare
    // their prices with the coins already there.
    upgradeAlert.RefreshAllAlerts();
    EXPECT_TRUE(Hero("a").AlertUpgrade());
    EXPECT_TRUE(Hero("b").AlertUpgrade());
}

TEST_F(CardAlertsTest, LockingAnUpgradableCardCountsItOff) {
    inventory.AddAmount("item.coins", 100);
    upgradeAlert.Initialize();
    // The overall alert counts the upgradable heroes: locking b takes the count from 2 to 1, and
    // locking a takes it to 0, which is when the alert falls.
    heroes.LockItem("hero.b");
    EXPECT_FALSE(Hero("b").AlertUpgrade());
    EXPECT_TRUE(upgradeAlert.AlertUpgrade()) << "a still counts";
    heroes.LockItem("hero.a");
    EXPECT_FALSE(upgradeAlert.AlertUpgrade());
    // The coins would pay for the upgrade, so an alert here would mean that the locked hero still
    // listens to the inventory.
    inventory.AddAmount("item.coins", 100);
    EXPECT_FALSE(Hero("a").AlertUpgrade()) << "no longer watched";
}

TEST_F(CardAlertsTest, AFreeSlotIsOfferedOnlyWhileAnInactiveHeroCouldFillIt) {
    heroes.ActivateSelectedHero(Hero("a"), 0);
    heroes.ActivateSelectedHero(Hero("b"), 1);
    selectionAlert.Initialize();
    EXPECT_FALSE(selectionAlert.AlertSelection()) << "two of three slots, two heroes";
    // With c there is both a free slot and an inactive hero to put in it. The alert marks c and
    // not a, which already holds a slot.
    heroes.UnlockItem("hero.c");
    EXPECT_TRUE(selectionAlert.AlertSelection());
    EXPECT_TRUE(Hero("c").AlertSelection());
    EXPECT_FALSE(Hero("a").AlertSelection());
    // This takes the last slot and the last inactive hero at once, so neither half of the
    // condition is left.
    heroes.ActivateSelectedHero(Hero("c"), 2);
    EXPECT_FALSE(selectionAlert.AlertSelection());
    EXPECT_FALSE(Hero("c").AlertSelection());
}

}  // namespace
}  // namespace quorvane::test
