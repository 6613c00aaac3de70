/*
 * Checks a purchase that pays gold for an upgrade at a price that climbs with each buy. Make reads
 * the price config and the gold item from one content folder, takes the upgrades from a separate
 * world and listens to both systems. A test then sets the balance, calls Purchase and compares the
 * gold left, the guids gathered in applied and the prices gathered in prices_. Make has to run
 * before the rest, since the inventory and the system are null until then.
 */
#include "battle/minigames/card_purchase/card_purchase_system.h"
#include "battle/minigames/card_purchase/card_purchase_config.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/content/content_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// The price item and its config read apart; the upgrades come from the upgrades world.
class CardPurchase : public ::testing::Test {
  protected:
    void Make(int initialPrice, int increment) {
        RegisterItemsKinds(prices.kinds);
        RegisterCardPurchaseKinds(prices.kinds);
        const ContentFiles files{
            {"items/gold.json", R"({"guid": "gold"})"},
            {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["gold"]})"},
            {"minigames/card_purchase/main.json",
             "{\"guid\": \"price\", \"priceItemData\": \"gold\", \"initialPrice\": " +
                 std::to_string(initialPrice) + ", \"priceIncrement\": " + std::to_string(increment) + "}"},
        };
        // The test's folder is the world's too; the prices go below it, where the world does not read.
        for (const auto& [file, text] : files)
            prices.folder.Write("prices/" + file, text);
        prices.loaded = prices.database.Load(prices.folder.Path("prices"));
        ASSERT_TRUE(prices.loaded) << ToString(prices.database.Errors());
        inventory = std::make_unique<GameplayInventorySystem>(prices.Get<GameplayInventoryCollection>("run"));
        world.Unlock({"tower"});
        world.system->Initialize();
        system = std::make_unique<CardPurchaseSystem>(prices.Get<CardPurchaseConfig>("price"), *inventory,
                                                      *world.system);
        connections += world.system->OnUpgradeAppliedObserved.Connect(
            [this](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
                // An upgrade from another source gets a question mark, so "tower?" would fail a
                // comparison with "tower".
                applied.push_back(upgrade.Guid() + (source == UpgradeSource::CardPurchase ? "" : "?"));
            });
        connections += system->OnPriceChanged.Connect([this](int price) { prices_.push_back(price); });
    }
    int Gold() const { return inventory->GetItem("gold")->Amount(); }

    // The inventory and the system are built from what prices and world hold, so those two are
    // declared first. Members are destroyed in reverse order, which drops the connections before
    // the systems they listen to.
    ContentFolder prices;
    UpgradesWorld world{BuildingCardFiles("tower", "TowerBuildingData", R"(, "maxUpgradesAmount": 1)")};
    std::unique_ptr<GameplayInventorySystem> inventory;
    std::unique_ptr<CardPurchaseSystem> system;
    std::vector<std::string> applied;
    std::vector<int> prices_;
    Connections connections;
};

TEST_F(CardPurchase, EachPurchasePaysTheCurrentPriceAndRaisesIt) {
    Make(10, 5);
    inventory->AddAmount("gold", 30);
    system->Purchase();
    system->Purchase();
    // The first purchase costs 10 and the second 15, so 30 - 25 leaves 5, and the third would cost
    // 20.
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(system->CurrentPrice(), 20);
    // The event carries the price of the next purchase, not the one just paid.
    EXPECT_EQ(prices_, (std::vector<int>{15, 20}));
    // A purchase leaves the pool alone, so the one-off tower is drawn again.
    EXPECT_EQ(applied, (std::vector<std::string>{"tower", "tower"}));
}

TEST_F(CardPurchase, NothingIsSpentBelowThePrice) {
    Make(10, 5);
    inventory->AddAmount("gold", 9);
    EXPECT_FALSE(system->CanPurchase());
    system->Purchase();
    EXPECT_EQ(Gold(), 9);
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(prices_.empty());
    // The tenth gold meets the price exactly, and that is enough.
    inventory->AddAmount("gold", 1);
    EXPECT_TRUE(system->CanPurchase());
}

TEST_F(CardPurchase, NoIncrementKeepsThePriceAndAnEmptyPoolStillPaysOut) {
    Make(4, 0);
    inventory->AddAmount("gold", 8);
    world.Pick("tower");  // the pool's last card
    // The pick above is not a purchase, so whatever it recorded is dropped before the comparison.
    applied.clear();
    system->Purchase();
    system->Purchase();
    EXPECT_EQ(system->CurrentPrice(), 4);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(applied, (std::vector<std::string>{"coins", "coins"}));
}

}  // namespace
}  // namespace quorvane::test
