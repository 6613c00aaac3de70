#include "meta/cards/unit_card_unlock_by_chest_processor.h"
#include "meta/cards/card_world.h"
#include "meta/cards/unit_card_chest_cards.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

int Held(CardWorld& world, const char* guid) {
    return world.inventory.GetItem(guid)->Amount();
}

void StartWithCatalogue(CardWorld& world) {
    world.inventory.Load(world.Get<InventoryCollection>("inventory.cards"), {});
    world.Start();
}

// A new card from a paid chest is the player's from its draw on: kept as pending and saved, though its
// unlock screen has not closed, and not announced a second time; a second copy in the same opening is
// credited as material, and the screen's close unlocks the card and ends the wait.
TEST(UnitCardUnlockByChestProcessor, ANewCardIsKeptFromItsDrawAndACopyIsPaidAsMaterial) {
    CardWorld world;
    StartWithCatalogue(world);
    world.cards.ClearDirty();
    UnitCardUnlockByChestProcessor processor(world.chests, world.cards, world.inventory);
    UnitCardChestCards chestCards(world.chests, world.cards);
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
    EXPECT_EQ(Held(world, "item.shards"), 0) << "a new card is no material";

    const ChestRewardItem owned = chestCards.OpenChest(world.Chest("starter"));  // the starter's default card
    ASSERT_FALSE(owned.isNewUnlock);
    const ChestRewardItem again = chestCards.OpenChest(world.Chest("starter"));
    EXPECT_EQ(again.unitCard, first.unitCard);
    EXPECT_FALSE(again.isNewUnlock) << "a second copy waits for no screen";
    EXPECT_EQ(Held(world, "item.shards"), owned.amount + again.amount);

    chestCards.UnlockItem(*first.unitCard);
    EXPECT_TRUE(card.IsUnlocked());
    EXPECT_TRUE(world.cards.PendingUnlockItems().empty());
}

// In cohort A a card with a material of its own is paid in that material.
TEST(UnitCardUnlockByChestProcessor, ACopyIsPaidInTheMaterialOfTheCurrentCohort) {
    CardWorld world;
    world.SetCohort(CardPackVariantParser::CohortA);
    StartWithCatalogue(world);
    UnitCardUnlockByChestProcessor processor(world.chests, world.cards, world.inventory);
    world.chests.OnChestRewardClaimed({&world.Card("c1").Data(), 7, false});
    EXPECT_EQ(Held(world, "item.knight_shards"), 7);
    EXPECT_EQ(Held(world, "item.shards"), 0);
}

}  // namespace
}  // namespace quorvane::test
