/*
 * Covers buying the steps of an upgrade track in order. A step can be bought when the player's
 * level and the held currency both suffice, and the system follows changes in either to keep
 * CanUpgrade current. Buying takes the price, adds the step's modifier and moves on to the next
 * step with its own currency. The fixture wires a real level system and inventory to the upgrades,
 * and Start must run before a test uses them.
 */
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/player/progression_world.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlayerUpgrades : public ProgressionTest {
  protected:
    // Saved state is loaded before the handlers are connected and Initialize runs after, so events
    // holds what Initialize raises but nothing from the loads.
    void Start(int levelIndex, int index) {
        level.LoadData(levelIndex, 0);
        upgrades.LoadData(index);
        connections += upgrades.OnCanUpgradeChanged.Connect([this] { events.push_back("can"); });
        connections += upgrades.OnUpgradeIndexChanged.Connect([this] { events.push_back("index"); });
        upgrades.Initialize();
    }
    // Adds 1000 experience once and may overshoot: from level 0 it pays 100 + 150 + 3 x 200 = 850
    // and lands on level 5 even when asked for 1. The target must be within reach of that
    // experience, or the loop never ends.
    void ReachLevel(int index) {
        level.AddExperience(1000);
        while (level.CurrentLevelIndex() < index)
            level.TryLevelUp();
    }

    Event<> background;
    PlayerLevelSystem level{*progression.levels, rewards, background};
    // Declared after level, since it is constructed with a reference to it.
    PlayerUpgradesSystem upgrades{*progression.track, level, inventory};
    std::vector<std::string> events;
    Connections connections;
};

TEST_F(PlayerUpgrades, ThePriceAndTheLevelBothGateTheNextStep) {
    inventory.AddAmount("item.coins", 100);
    Start(0, 1);  // step 1 needs level 1 and 5 gems
    EXPECT_THAT(upgrades.UnlockedModifiers(), ElementsAre("modifier.m0"));
    // The 100 coins on hand do not count towards a price in gems, so starting raises only the
    // index event.
    EXPECT_THAT(events, ElementsAre("index"));
    inventory.AddAmount("item.gems", 5);
    EXPECT_FALSE(upgrades.CanUpgrade());
    ReachLevel(1);
    EXPECT_TRUE(upgrades.CanUpgrade());
    // The climb passes several levels, but the event is raised once, when the answer turns from no
    // to yes.
    EXPECT_THAT(events, ElementsAre("index", "can"));
    // Spent elsewhere: off at once.
    inventory.RemoveAmount("item.gems", 1);
    EXPECT_FALSE(upgrades.CanUpgrade());
    // With 4 of 5 gems the call does nothing and the position stays at 1.
    upgrades.Upgrade();
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 1);
}

TEST_F(PlayerUpgrades, BuyingPaysMovesOnAndWatchesTheNextCurrency) {
    inventory.AddAmount("item.coins", 150);
    Start(1, 0);
    ASSERT_TRUE(upgrades.CanUpgrade());
    events.clear();
    upgrades.Upgrade();
    // Step 0 costs 100 of the 150 coins.
    EXPECT_EQ(Held("item.coins"), 50);
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 1);
    EXPECT_THAT(upgrades.GetUnlockedModifiers(), ElementsAre("modifier.m0"));
    EXPECT_FALSE(upgrades.CanUpgrade());
    // Availability goes off because step 1 asks for gems and none are held; that event comes
    // before the index event.
    EXPECT_THAT(events, ElementsAre("can", "index"));
    // The old currency no longer counts; the new one does.
    inventory.AddAmount("item.coins", 1000);
    EXPECT_FALSE(upgrades.CanUpgrade());
    inventory.AddAmount("item.gems", 5);
    EXPECT_TRUE(upgrades.CanUpgrade());
}

TEST_F(PlayerUpgrades, BuyingTheLastStepEndsEveryWatch) {
    inventory.AddAmount("item.coins", 300);
    // Index 2 is the last step: level 5 and 300 coins, both met exactly.
    Start(5, 2);
    ASSERT_TRUE(upgrades.CanUpgrade());
    upgrades.Upgrade();
    EXPECT_TRUE(upgrades.IsMaxUpgraded());
    EXPECT_FALSE(upgrades.CanUpgrade());
    EXPECT_THAT(upgrades.UnlockedModifiers(), ElementsAre("modifier.m0", "modifier.m1", "modifier.m2"));
    events.clear();
    inventory.AddAmount("item.coins", 300);
    ReachLevel(7);
    upgrades.Upgrade();
    // With no step left, neither new coins nor new levels raise an event, and a further Upgrade
    // leaves the index at 3, the length of the track.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 3);
}

TEST_F(PlayerUpgrades, TheUnlockedIndexCountsLeadingStepsTheLevelAllows) {
    Start(3, 0);
    // Levels 0 and 1 are within 3 and level 5 is not, so the count is 2, whatever has been bought.
    EXPECT_EQ(upgrades.UnlockedUpgradeIndex(), 2);  // levels 0, 1, 5 at level 3
    ReachLevel(5);
    EXPECT_EQ(upgrades.UnlockedUpgradeIndex(), 3);
}

TEST_F(PlayerUpgrades, ASavedIndexPastTheTrackIsTheCompleteTrack) {
    log::Capture capture;
    inventory.AddAmount("item.coins", 1000);
    Start(9, 7);
    // The log shows the raw saved value 7, while the index used afterwards is limited to 3.
    EXPECT_TRUE(capture.Contains("[PlayerUpgradesSystem] LoadData: availableUpgradeIndex=7"));
    EXPECT_TRUE(upgrades.IsMaxUpgraded());
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 3);
    EXPECT_EQ(upgrades.UnlockedModifiers().size(), 3u);
    EXPECT_FALSE(upgrades.CanUpgrade());
    upgrades.Upgrade();
    // Upgrade on a complete track takes no coins, though 1000 are held.
    EXPECT_EQ(Held("item.coins"), 1000);
}

TEST_F(PlayerUpgrades, TheDebugOverrideReplacesTheModifiersButNotThePosition) {
    Start(0, 1);
    // An index past the track is accepted and gives all three modifiers. GetUnlockedModifiers
    // follows the override, while UnlockedModifiers and AvailableUpgradeIndex keep to what was
    // really bought.
    upgrades.OverrideUpgradeIndex(9);
    EXPECT_THAT(upgrades.GetUnlockedModifiers(), ElementsAre("modifier.m0", "modifier.m1", "modifier.m2"));
    EXPECT_THAT(upgrades.UnlockedModifiers(), ElementsAre("modifier.m0"));
    EXPECT_EQ(upgrades.AvailableUpgradeIndex(), 1);
    upgrades.OverrideUpgradeIndex(0);
    EXPECT_THAT(upgrades.GetUnlockedModifiers(), ElementsAre("modifier.m0"));
}

TEST_F(PlayerUpgrades, ASecondStartCollectsTheBoughtModifiersOnce) {
    inventory.AddAmount("item.gems", 5);
    Start(1, 1);
    // Initializing again must rebuild the modifier list instead of appending to it, or m0 would
    // appear twice. The step can still be bought, and its 5 gems are paid once.
    upgrades.Initialize();
    EXPECT_THAT(upgrades.UnlockedModifiers(), ElementsAre("modifier.m0"));
    EXPECT_TRUE(upgrades.CanUpgrade());
    upgrades.Upgrade();
    EXPECT_EQ(Held("item.gems"), 0);
}

}  // namespace
}  // namespace quorvane::test
