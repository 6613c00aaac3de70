#include "meta/cards/unit_card_chest_cards.h"
#include "meta/cards/card_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// A new card from a paid chest is the player's from its draw on: kept as pending and saved, though its
// unlock screen has not closed, and not announced a second time; a second copy in the same opening is
// credited as material, and the screen's close unlocks the card and ends the wait.
TEST(UnitCardChestCards, ANewCardIsKeptFromItsDrawAndUnlockedWhenItsScreenCloses) {
    CardWorld world;
    world.Start();
    world.cards.ClearDirty();
    UnitCardChestCards chestCards(world.chests, world.cards, world.inventory);
    int announced = 0;
    Connection counting =
        world.cards.OnPendingUnlockItemAdded.Connect([&](const UnitCardItemData&) { ++announced; });

    const ChestRewardItem first = chestCards.OpenChest(world.Chest("starter"));
    ASSERT_TRUE(first.isNewUnlock);
    const UnitCardItem& card = *world.cards.GetItemByData(*first.unitCard);
    EXPECT_TRUE(world.cards.IsUnlockedOrPendingUnlock(card));
    EXPECT_FALSE(card.IsUnlocked());
    EXPECT_TRUE(world.cards.IsDirty()) << "saved at the next save, popup or not";
    EXPECT_EQ(announced, 0) << "the chest's own screen shows it";

    chestCards.OpenChest(world.Chest("starter"));  // the starter's default card
    const ChestRewardItem again = chestCards.OpenChest(world.Chest("starter"));
    EXPECT_EQ(again.unitCard, first.unitCard);
    EXPECT_FALSE(again.isNewUnlock) << "a second copy waits for no screen";

    chestCards.UnlockItem(*first.unitCard);
    EXPECT_TRUE(card.IsUnlocked());
    EXPECT_TRUE(world.cards.PendingUnlockItems().empty());
}

}  // namespace
}  // namespace quorvane::test
