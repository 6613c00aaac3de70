// The rules every card kind shares, through the hero collection over the test content.

#include "hero_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a fresh fixture, and with it its own HeroWorld. The fixture does not call
// Initialize itself, so a test can first set up saved state or connect listeners and then choose
// when the default unlocks happen.
class CollectionSystemTest : public ::testing::Test, public HeroWorld {
  protected:
    // Appends a line such as "unlocked c" to log for each raise, so one log can show order and
    // count. The lambda keeps the name pointer and not a copy of the text, so pass a string
    // literal or something that outlives the connection. Read the member afterwards: the returned
    // vector is a copy taken at connect time.
    std::vector<std::string> Record(Event<HeroItem&>& event, const char* name) {
        _connections +=
            event.Connect([this, name](HeroItem& item) { log.push_back(name + (" " + Short(item))); });
        return log;
    }
    // Drops the first five characters, the length of "hero.", so "hero.c" becomes "c". A guid
    // shorter than that would make substr throw.
    static std::string Short(const HeroItem& item) { return item.Data().Guid().substr(5); }
    std::vector<std::string> Pending() const {
        std::vector<std::string> names;
        for (const HeroItemData* data : heroes.PendingUnlockItems())
            names.push_back(data->Guid().substr(5));
        return names;
    }

    std::vector<std::string> log;

  private:
    // Declared after log and therefore destroyed before it, and before the HeroWorld base that
    // owns the events. The connected lambdas write to log through this.
    Connections _connections;
};

TEST_F(CollectionSystemTest, AFreshProfileUnlocksTheDefaultCardsWithoutNewFlagOrReward) {
    // Connected before Initialize because the default unlocks are raised from inside it.
    Record(heroes.OnCollectibleItemUnlocked, "unlocked");
    heroes.Initialize();
    EXPECT_THAT(log, ElementsAre("unlocked a", "unlocked b"));
    EXPECT_THAT(Guids(heroes.UnlockedItems()), ElementsAre("a", "b"));
    for (const char* name : {"a", "b"}) {
        EXPECT_FALSE(Hero(name).IsNew()) << name;
        EXPECT_TRUE(Hero(name).IsRewardCollected()) << name;
        EXPECT_FALSE(Hero(name).IsRewardAvailable()) << name;
    }
    EXPECT_FALSE(Hero("c").IsUnlocked());
    EXPECT_EQ(Hero("c").Level(), 0);
    EXPECT_TRUE(heroes.IsDirty());
}

TEST_F(CollectionSystemTest, ASavedCardAlreadySeenNeverOffersItsRewardAgain) {
    // These setters stand in for loaded save data, so they have to run before Initialize. For an
    // unlocked card it then reads the new flag: c is not new and counts as collected, while d is
    // still new and keeps its reward.
    Hero("c").SetIsUnlocked(true);
    Hero("d").SetIsUnlocked(true);
    Hero("d").SetIsNew(true);
    heroes.Initialize();
    EXPECT_TRUE(Hero("c").IsRewardCollected());
    EXPECT_TRUE(Hero("d").IsRewardAvailable()) << "still new, so still offered";
    EXPECT_THAT(Guids(heroes.UnlockedItems()), ElementsAre("a", "b", "c", "d"));
}

TEST_F(CollectionSystemTest, APendingCardIsQueuedOnceAndLeavesTheListWhenUnlocked) {
    heroes.Initialize();
    std::vector<std::string> added;
    Connection connection = heroes.OnPendingUnlockItemAdded.Connect(
        [&](const HeroItemData& data) { added.push_back(data.Guid()); });
    heroes.ClearDirty();
    heroes.AddPendingUnlockItem(Hero("c"));
    heroes.AddPendingUnlockItem(Hero("c"));
    heroes.AddPendingUnlockItem(Hero("d"));
    // Three calls give two events, as the second c is ignored. The event carries the definition
    // and not the item, hence the full guids.
    EXPECT_THAT(added, ElementsAre("hero.c", "hero.d"));
    EXPECT_TRUE(heroes.IsUnlockedOrPendingUnlock(Hero("c")));
    EXPECT_TRUE(heroes.IsDirty());

    // Unlocking removes c alone and leaves d waiting. Unlike a default unlock, it also marks the
    // card new and offers its reward.
    heroes.UnlockItem("hero.c");
    EXPECT_THAT(Pending(), ElementsAre("d"));
    EXPECT_TRUE(Hero("c").IsNew());
    EXPECT_TRUE(Hero("c").IsRewardAvailable());
}

// An unlocked card put on the list would bring its unlock screen back at every menu start.
TEST_F(CollectionSystemTest, AnAlreadyUnlockedCardIsNeverLeftPending) {
    heroes.Initialize();
    // Connected after Initialize, so the default unlocks of a and b stay out of the log and the
    // empty check further down covers only later ones.
    Record(heroes.OnCollectibleItemUnlocked, "unlocked");
    heroes.AddPendingUnlockItem(Hero("a"));
    EXPECT_THAT(Pending(), IsEmpty());

    // A list saved by an older build may still hold one; its screen's close drops it.
    heroes.SetPendingUnlockItems({&Hero("b").Data()});
    // With the flag cleared here, the dirty state checked below can come only from UnlockItem
    // dropping the stale entry, even though b itself does not change.
    heroes.ClearDirty();
    heroes.UnlockItem("hero.b");
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_TRUE(heroes.IsDirty());
    EXPECT_THAT(log, IsEmpty()) << "no second unlock";
    EXPECT_TRUE(Hero("b").IsRewardCollected());
}

TEST_F(CollectionSystemTest, UnknownGuidsChangeNothing) {
    heroes.Initialize();
    heroes.ClearDirty();
    EXPECT_EQ(heroes.GetItemByGuid("hero.nobody"), nullptr);
    heroes.UnlockItem("hero.nobody");
    heroes.LockItem("hero.nobody");
    // A known card that is already locked is treated like an unknown guid: nothing changes, so
    // nothing needs saving.
    heroes.LockItem("hero.c");
    EXPECT_FALSE(heroes.IsDirty());
}

TEST_F(CollectionSystemTest, ACardLevelsThroughItsTableAndIsThenAtItsMaximum) {
    heroes.Initialize();
    heroes.SetIsUpgradeUnlocked(true);
    // Far more than the whole table costs. After three levels 9400 coins and 85 tomes are left, so
    // the refusals at level 3 come from the maximum and not from the price.
    inventory.AddAmount("item.coins", 10000);
    inventory.AddAmount("item.tome", 100);
    HeroItem& b = Hero("b");
    EXPECT_EQ(heroes.GetMaxLevel(b), 3);
    for (int level = 1; level <= 3; ++level)
        EXPECT_TRUE(heroes.LevelUp(b)) << level;
    EXPECT_EQ(b.Level(), 3);
    EXPECT_TRUE(heroes.IsMaxLevel(b));
    EXPECT_FALSE(heroes.CanUpgrade(b));
    EXPECT_FALSE(heroes.LevelUp(b));
    // The three levels cost 100 + 200 + 300 = 600 coins and 0 + 5 + 10 = 15 tomes.
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 10000 - 600);
    EXPECT_EQ(inventory.GetItem("item.tome")->Amount(), 100 - 15);
}

TEST_F(CollectionSystemTest, ALevelUpPaysCoinsAndMaterialAndReportsBothLinesOnce) {
    heroes.Initialize();
    heroes.SetIsUpgradeUnlocked(true);
    HeroItem& b = Hero("b");
    // Starting from level 1 selects the second price, 200 coins and 5 tomes, the first one that
    // has a material line. It is done before Record so that only the paid level-up can reach the
    // log.
    heroes.OverrideLevel(b, 1);
    inventory.AddAmount("item.coins", 250);
    inventory.AddAmount("item.tome", 5);
    heroes.ClearDirty();
    Record(heroes.OnItemLevelChanged, "level");
    ASSERT_TRUE(heroes.LevelUp(b));
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 50);
    EXPECT_EQ(inventory.GetItem("item.tome")->Amount(), 0);
    // Both price lines travel in one event, coins first. The assertion stops the test before
    // events[0] would be read from an empty vector.
    ASSERT_EQ(economy.events.size(), 1u);
    const EconomyEvent& event = economy.events[0];
    EXPECT_EQ(event.TransactionName, "hero_upgrade");
    EXPECT_EQ(event.Placement, "hero_upgrade");
    ASSERT_EQ(event.Spent.size(), 2u);
    EXPECT_EQ(event.Spent[0].Item()->Guid(), "item.coins");
    EXPECT_EQ(event.Spent[0].amount, 200);
    EXPECT_EQ(event.Spent[1].Item()->Guid(), "item.tome");
    EXPECT_EQ(event.Spent[1].amount, 5);
    EXPECT_THAT(log, ElementsAre("level b"));
    EXPECT_TRUE(heroes.IsDirty());
}

TEST_F(CollectionSystemTest, AnUnaffordableLevelUpSpendsAndRaisesNothing) {
    heroes.Initialize();
    heroes.SetIsUpgradeUnlocked(true);
    heroes.OverrideLevel(Hero("b"), 1);
    inventory.AddAmount("item.coins", 1000);
    // One tome short of the 5 needed, with plenty of coins. The untouched coins show that the
    // whole price must be affordable before any line of it is spent.
    inventory.AddAmount("item.tome", 4);
    heroes.ClearDirty();
    EXPECT_FALSE(heroes.LevelUp(Hero("b")));
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 1000);
    EXPECT_TRUE(economy.events.empty());
    EXPECT_FALSE(heroes.IsDirty());
}

TEST_F(CollectionSystemTest, ACardThatNeverLevelsHasNoMaximumAndNoPrice) {
    heroes.Initialize();
    heroes.SetIsUpgradeUnlocked(true);
    inventory.AddAmount("item.coins", 1000);
    HeroItem& max = Hero("max");
    // A maximum of 0 equals the starting level, so the card counts as finished at once. Its empty
    // price list must not be read as a free upgrade: LevelUp still refuses.
    EXPECT_EQ(heroes.GetMaxLevel(max), 0);
    EXPECT_TRUE(heroes.GetLevelUpPriceList(max).empty());
    EXPECT_TRUE(heroes.IsMaxLevel(max));
    EXPECT_FALSE(heroes.LevelUp(max));
}

TEST_F(CollectionSystemTest, ClearingNewAndCollectingTheRewardAreSaved) {
    heroes.Initialize();
    heroes.UnlockItem("hero.c");
    heroes.ClearDirty();
    EXPECT_TRUE(heroes.CollectUnlockReward(Hero("c")));
    EXPECT_TRUE(heroes.IsDirty()) << "a claimed reward is not paid again after a restart";
    heroes.ClearDirty();
    // The second claim finds the reward already collected, returns false and leaves the collection
    // clean. The new flag is separate: it is still set here and is cleared by its own call below.
    EXPECT_FALSE(heroes.CollectUnlockReward(Hero("c")));
    EXPECT_FALSE(heroes.IsDirty());
    heroes.ClearIsNew(Hero("c"));
    EXPECT_FALSE(Hero("c").IsNew());
    EXPECT_TRUE(heroes.IsDirty());
    heroes.ClearDirty();
    heroes.ClearIsNew(Hero("c"));
    EXPECT_FALSE(heroes.IsDirty());
}

TEST_F(CollectionSystemTest, LockingKeepsLevelAndFlags) {
    heroes.Initialize();
    heroes.UnlockItem("hero.c");
    heroes.OverrideLevel(Hero("c"), 2);
    Record(heroes.OnCollectibleItemLocked, "locked");
    // Locking takes the card out of UnlockedItems but resets nothing else, so level 2 and the new
    // flag are still there afterwards.
    heroes.LockItem("hero.c");
    EXPECT_THAT(log, ElementsAre("locked c"));
    EXPECT_FALSE(Hero("c").IsUnlocked());
    EXPECT_EQ(Hero("c").Level(), 2);
    EXPECT_TRUE(Hero("c").IsNew());
    EXPECT_THAT(Guids(heroes.UnlockedItems()), ElementsAre("a", "b"));
}

TEST_F(CollectionSystemTest, OverridingUnlockedLevelsRaisesOnceAndIsNotSaved) {
    heroes.OverrideUnlockedLevels(2);
    EXPECT_THAT(log, IsEmpty());
    heroes.Initialize();
    heroes.ClearDirty();
    Record(heroes.OnItemLevelChanged, "level");
    // Both unlocked cards move to level 2, yet a single event arrives and it carries a. A listener
    // therefore cannot take the event's item as the only card that changed.
    heroes.OverrideUnlockedLevels(2);
    EXPECT_THAT(log, ElementsAre("level a"));
    EXPECT_EQ(Hero("b").Level(), 2);
    EXPECT_FALSE(heroes.IsDirty());
}

// The base rule, which heroes replace by their slots.
class PlainCards final : public BaseCollectibleSystem<HeroItem, HeroItemData> {
  public:
    using BaseCollectibleSystem::BaseCollectibleSystem;
    std::string UpgradeTransactionName() const override { return "card_upgrade"; }
};

TEST(PlainCollectionTest, ActiveCardsAreTheUnlockedOnesOnlyOnceTheFeatureIsOn) {
    HeroWorld world;
    InventorySystem inventory;
    // A second collection over the same definitions, with its own items, so nothing done to it
    // touches world.heroes. The inventory is never loaded, since this test buys nothing.
    PlainCards cards(world.content.Config(), inventory, world.economy);
    for (const auto& [guid, data] : world.content.Config().Collection().Items())
        cards.AddItem(std::make_unique<HeroItem>(*data));
    cards.Initialize();
    // Initialize has already unlocked a and b, but until UnlockFeature is called no card counts as
    // active.
    EXPECT_TRUE(cards.GetActiveItems().empty());
    cards.UnlockFeature(false);
    EXPECT_THAT(HeroWorld::Guids(cards.GetActiveItems()), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace quorvane::test
