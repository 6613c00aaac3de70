/*
 * Checks the amounts of items held during a run. RunInventory builds a collection of three items
 * from game content, creates the system from it and records each change signal as text such as
 * "item.coins=3". The tests write amounts through the system and compare that record, so they
 * check the order and number of signals as well as the final values. Items outside the collection
 * are ignored by writes and never count as held.
 */
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/battle_fixture.h"
#include "defs/items/gameplay_inventory_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

struct RunInventory {
    RunInventory() {
        std::vector<Ref<InventoryItemData>> refs;
        for (const char* guid : {"item.coins", "item.key", "item.energy"}) {
            const InventoryItemData* data = GameContent().Find<InventoryItemData>(guid);
            Ref<InventoryItemData> ref(data->Guid());
            // The reference gets its target by hand, since it is built here from a guid and not
            // read with the content.
            ref.SetTarget(data);
            refs.push_back(std::move(ref));
        }
        collection = GameplayInventoryCollection(std::move(refs));
        system = std::make_unique<GameplayInventorySystem>(collection);
        watching = system->OnItemAmountChanged.Connect([this](InventoryItem& item) {
            changes.push_back(item.InventoryItemData()->Guid() + "=" + std::to_string(item.Amount()));
        });
    }
    GameplayInventoryCollection collection;
    std::unique_ptr<GameplayInventorySystem> system;
    std::vector<std::string> changes;
    Connection watching;
};

TEST(GameplayInventorySystem, StartsAtZeroForEveryItemInCollectionOrder) {
    RunInventory run;
    const OrderedMap<std::string, std::int32_t> amounts = run.system->GetAllItemAmounts();
    std::vector<std::pair<std::string, std::int32_t>> listed(amounts.begin(), amounts.end());
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::int32_t>>{
                          {"item.coins", 0}, {"item.key", 0}, {"item.energy", 0}}));
    EXPECT_EQ(run.system->GetItem("item.gems"), nullptr);
    // Asking for zero of an unlisted item still fails, while zero of a listed one succeeds below.
    EXPECT_FALSE(run.system->HasEnoughItems("item.gems", 0));
    EXPECT_TRUE(run.system->HasEnoughItems("item.energy", 0));
}

TEST(GameplayInventorySystem, EveryWriteRaisesOnceAndRemovalStopsAtZero) {
    RunInventory run;
    run.system->AddAmount("item.coins", 3);
    // Removing 5 from 3 stops at 0 and does not go negative.
    run.system->RemoveAmount("item.coins", 5);
    // Removing from an empty stock changes nothing but still raises, as does setting the same
    // amount twice below. Listeners cannot take a signal as proof of a changed value.
    run.system->RemoveAmount("item.coins", 1);
    run.system->SetAmount("item.energy", 2);
    run.system->SetAmount("item.energy", 2);
    EXPECT_EQ(run.changes, (std::vector<std::string>{"item.coins=3", "item.coins=0", "item.coins=0",
                                                     "item.energy=2", "item.energy=2"}));
    EXPECT_TRUE(run.system->HasEnoughItems("item.energy", 2));
    EXPECT_FALSE(run.system->HasEnoughItems("item.energy", 3));

    // An item the run does not list is ignored by every write.
    run.changes.clear();
    run.system->AddAmount("item.gems", 4);
    run.system->RemoveAmount("item.gems", 4);
    run.system->SetAmount("item.gems", 4);
    EXPECT_TRUE(run.changes.empty());
}

TEST(GameplayInventorySystem, RestoreSetsListedItemsInTheSavedOrder) {
    RunInventory run;
    OrderedMap<std::string, std::int32_t> saved;
    saved.emplace("item.energy", 1);
    // This unlisted item is skipped without a signal. The two around it are raised in saved order,
    // not collection order.
    saved.emplace("item.gems", 9);
    saved.emplace("item.coins", 12);
    run.system->RestoreProgress(saved);
    EXPECT_EQ(run.changes, (std::vector<std::string>{"item.energy=1", "item.coins=12"}));
    EXPECT_EQ(run.system->GetAllItemAmounts().at("item.coins"), 12);
    // The key was not in the save, yet it is still listed, so restoring keeps the full set of
    // items.
    EXPECT_EQ(run.system->GetAllItemAmounts().size(), 3u);
}

}  // namespace
}  // namespace quorvane::test
