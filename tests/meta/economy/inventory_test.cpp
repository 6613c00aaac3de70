/*
 * Pins down what the inventory does on changes, price checks, loading and saving. The catalogue
 * decides which items exist: loading builds the holding from it and takes only the amounts from
 * the save, and a guid outside it is ignored by the calls that change amounts. Amounts stop at
 * zero, and a change is announced first on the item and then on the inventory. The last test
 * covers the weighted pick of a bundle, which needs the content alone.
 */
#include "economy_fixture.h"

#include "engine/base/log.h"
#include "engine/content/record_binding.h"

// The repeated guid test reads an InventoryCollection straight from text with ReadRecord, which
// works through this binding.
QUORVANE_BIND_RECORD(quorvane::InventoryCollection);

namespace quorvane::test {
namespace {

using InventoryTest = EconomyTest;

// What one change raised, in order.
struct ChangeLog {
    // The guid must be in the catalogue, since the item is used without a null check. Both
    // handlers capture this, so a log has to stay where it was built while it is connected.
    explicit ChangeLog(InventorySystem& inventory, std::string_view guid) {
        connections += inventory.GetItem(guid)->OnAmountChanged.Connect(
            [this](InventoryItem& item) { calls.push_back("item " + std::to_string(item.Amount())); });
        connections +=
            inventory.OnItemAmountChanged.Connect([this](const InventoryItemData& item, int amount) {
                calls.push_back(item.Guid() + " " + std::to_string(amount));
            });
    }
    std::vector<std::string> calls;
    Connections connections;
};

TEST_F(InventoryTest, EveryChangeWritesTheItemThenAnnouncesItThenMarksDirty) {
    // Done before the log connects, so the 7 coins leave no entry in it.
    inventory.AddAmount("item.coins", 7);
    ChangeLog log(inventory, "item.coins");
    // 7 less 10 stops at 0. The write of 0 over 0 that follows is announced again in full, so
    // listeners must cope with a call that changes nothing.
    inventory.RemoveAmount("item.coins", 10);  // more than is held
    inventory.SetAmount("item.coins", 0);      // the value it already has
    EXPECT_EQ(log.calls, (std::vector<std::string>{"item 0", "item.coins 0", "item 0", "item.coins 0"}));
    EXPECT_EQ(Held("item.coins"), 0);
    EXPECT_TRUE(inventory.IsDirty());
}

TEST_F(InventoryTest, AGuidOutsideTheCatalogueChangesNothing) {
    int raised = 0;
    Connection connection =
        inventory.OnItemAmountChanged.Connect([&](const InventoryItemData&, int) { ++raised; });
    inventory.AddAmount("item.lost", 5);
    inventory.SetAmount("item.lost", 5);
    inventory.RemoveAmount("item.lost", 5);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(inventory.IsDirty());
    EXPECT_EQ(inventory.GetItem("item.lost"), nullptr);
    // An amount of 0 is still not enough when the inventory has no such item.
    EXPECT_FALSE(inventory.HasEnoughItems(PriceData(content.Item("item.lost"), 0)));
}

TEST_F(InventoryTest, EachPriceLineIsTestedAgainstTheWholeHolding) {
    inventory.SetAmount("item.coins", 100);
    inventory.SetAmount("item.gems", 3);
    const auto* coins = content.Item("item.coins");
    const auto* gems = content.Item("item.gems");
    struct Case {
        Price price;
        bool enough;
    } cases[] = {
        {{}, true},
        {{PriceData(coins, 100)}, true},
        {{PriceData(coins, 101)}, false},
        {{PriceData(coins, 60), PriceData(coins, 60)}, true},  // two lines of one item are not added up
        {{PriceData(coins, 10), PriceData(gems, 4)}, false},
    };
    // An empty price passes. Two lines of 60 coins pass against 100 because 60 is compared with
    // 100 twice, while 4 gems against 3 fail the whole price even though its coins line is
    // covered.
    for (const Case& test : cases)
        EXPECT_EQ(inventory.HasEnoughItems(test.price), test.enough) << test.price.size() << " lines";
}

TEST_F(InventoryTest, RemovingAPriceTakesEveryLineInOrder) {
    inventory.SetAmount("item.coins", 100);
    inventory.SetAmount("item.gems", 3);
    // Removal does not ask whether the price can be paid: 5 gems are taken from 3 and the holding
    // ends at 0.
    inventory.RemoveAmount(
        Price{PriceData(content.Item("item.coins"), 30), PriceData(content.Item("item.gems"), 5)});
    EXPECT_EQ(Held("item.coins"), 70);
    EXPECT_EQ(Held("item.gems"), 0);
}

TEST_F(InventoryTest, LoadingFollowsTheCatalogueAndDropsWhatItNoLongerHas) {
    InventorySave save;
    save.Items.emplace("item.lost", InventoryItemSave{"item.lost", 9});
    save.Items.emplace("item.gems", InventoryItemSave{"whatever", 4});  // the key decides
    save.Items.emplace("item.dust", InventoryItemSave{"item.dust", -30});
    log::Capture capture;
    ASSERT_TRUE(inventory.Load(content.Catalogue(), save));
    EXPECT_EQ(Held("item.gems"), 4);
    // Coins have no entry in the save and start at 0.
    EXPECT_EQ(Held("item.coins"), 0);
    EXPECT_EQ(Held("item.dust"), 0);
    EXPECT_TRUE(capture.Contains("The amount of item.dust was -30 in the save; it reads as 0"));
    EXPECT_TRUE(capture.Contains("The saved item item.lost is not in the catalogue; its 9 are dropped"));

    const InventorySave written = inventory.Save();
    std::vector<std::string> keys;
    for (const auto& [guid, item] : written.Items) {
        keys.push_back(guid);
        EXPECT_EQ(item.Guid, guid);
    }
    // The keys come out in this order and not sorted, and item.lost is gone, so saving after a
    // load cleans out what the catalogue dropped.
    EXPECT_EQ(keys, (std::vector<std::string>{"item.coins", "item.gems", "item.skip_it",
                                              "item.energy_capacity", "item.dust"}));
    EXPECT_EQ(written.Items.at("item.gems").Amount, 4);
}

// Systems keep the items they watch: a second load changes their amounts, not the items, and tells them.
TEST_F(InventoryTest, ASecondLoadKeepsTheHeldItemsAndTellsTheirNewAmounts) {
    inventory.SetAmount("item.coins", 40);
    InventoryItem* coins = inventory.GetItem("item.coins");
    ChangeLog log(inventory, "item.coins");
    InventorySave save;
    save.Items.emplace("item.coins", InventoryItemSave{"item.coins", 75});
    ASSERT_TRUE(inventory.Load(content.Catalogue(), save));
    EXPECT_EQ(inventory.GetItem("item.coins"), coins);
    EXPECT_EQ(coins->Amount(), 75);
    // Only the item's own event is raised by a load; a listener on the inventory's event hears
    // nothing.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"item 75"}));
}

TEST_F(InventoryTest, TheSaveRecordReadsAndWritesTheFileShape) {
    inventory.SetAmount("item.gems", 12);
    const std::string text = WriteRecord(inventory.Save(), WriteOptions{EnumStyle::Integers});
    EXPECT_NE(text.find("\"Items\""), std::string::npos);
    EXPECT_NE(text.find("\"Guid\": \"item.gems\""), std::string::npos);
    EXPECT_NE(text.find("\"Amount\": 12"), std::string::npos);

    InventorySave read;
    ReadContext context("InventorySave.json");
    context.SetIgnoreUnknownKeys(true);
    ASSERT_TRUE(ReadRecord(text, read, context));
    // A fresh system, so the 12 can only have come through the text.
    InventorySystem loaded;
    loaded.Load(content.Catalogue(), read);
    EXPECT_EQ(loaded.GetItem("item.gems")->Amount(), 12);
}

TEST_F(InventoryTest, ARepeatedGuidFailsTheLoad) {
    KindRegistry kinds;
    RegisterItemsKinds(kinds);
    InventoryCollection twice;
    ReadContext context("inventory/twice.json", &kinds);
    ASSERT_TRUE(
        ReadRecord(R"({"inventoryItems": ["item.coins", "item.gems", "item.coins"]})", twice, context));
    // The read accepts the repeated guid and only leaves references to items. They are resolved
    // against the database before Load, which is the step that refuses the list.
    content.database.Resolve(context);
    InventorySystem repeated;
    EXPECT_FALSE(repeated.Load(twice, {}));
}

TEST(InventoryBundle, APickWalksTheStoredSharesAndFallsToTheLastRow) {
    EconomyContent content;
    // The cast is to a reference, so an item of another kind throws here instead of giving null.
    const auto& bundle = dynamic_cast<const InventoryItemBundleData&>(*content.Item("item.bundle"));
    // The shares add up to 0.75 only.
    EXPECT_EQ(bundle.PickItem(0.0f)->Guid(), "item.coins");
    EXPECT_EQ(bundle.PickItem(0.6f)->Guid(), "item.gems");
    // 0.9 and 1.0 lie beyond the 0.75 that the shares cover, so no share contains them and the
    // last row is taken.
    EXPECT_EQ(bundle.PickItem(0.9f)->Guid(), "item.gems");
    EXPECT_EQ(bundle.PickItem(1.0f)->Guid(), "item.gems");
}

}  // namespace
}  // namespace quorvane::test
