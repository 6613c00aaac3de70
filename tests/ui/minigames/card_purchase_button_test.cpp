// The card purchase button over its real system: the price it shows, red while it cannot be paid, and a
// refused tap that spends nothing.
#include "battle/minigames/card_purchase/card_purchase_config.h"
#include "battle/minigames/card_purchase/card_purchase_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/card_purchase/card_purchase_views.h"
#include "ui/minigames/card_purchase/ui_card_purchase_button.h"
#include "ui/run/run_views_fixture.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class CardPurchaseButtonTest : public UITest {
  protected:
    CardPurchaseButtonTest() {
        RegisterItemsKinds(prices.kinds);
        RegisterCardPurchaseKinds(prices.kinds);
        // The test's folder is the world's too; the prices go below it, where the world does not read.
        for (const auto& [file, text] : test::ContentFiles{
                 {"items/gold.json", R"({"guid": "gold", "icon": "icons/gold"})"},
                 {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["gold"]})"},
                 {"minigames/card_purchase/main.json",
                  R"({"guid": "price", "priceItemData": "gold", "initialPrice": 10, "priceIncrement": 5})"}})
            prices.folder.Write("prices/" + file, text);
        EXPECT_TRUE(prices.database.Load(prices.folder.Path("prices"))) << ToString(prices.database.Errors());
        inventory = std::make_unique<GameplayInventorySystem>(prices.Get<GameplayInventoryCollection>("run"));
        world.system->Initialize();
        system = std::make_unique<CardPurchaseSystem>(prices.Get<CardPurchaseConfig>("price"), *inventory,
                                                      *world.system);
        button = &BuildCardPurchaseButton(Canvas(), theme, *system, *inventory);
        Step();
    }
    ~CardPurchaseButtonTest() override { Canvas().SetActive(false); }

    std::string Price() { return FindNamed(button->GetNode(), "PriceText")->GetComponent<Text>()->GetText(); }
    UIButtonClick& Click() { return *button->GetNode().GetComponent<UIButtonClick>(); }

    test::ContentFolder prices;
    test::UpgradesWorld world{{}};
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    std::unique_ptr<GameplayInventorySystem> inventory;
    std::unique_ptr<CardPurchaseSystem> system;
    UICardPurchaseButton* button = nullptr;
};

TEST_F(CardPurchaseButtonTest, ThePriceIsRedAndRefusedUntilTheRunCanPayIt) {
    EXPECT_EQ(Price(), "<color=red>10</color>");
    EXPECT_FALSE(Click().IsActionable());
    inventory->AddAmount("gold", 25);
    EXPECT_EQ(Price(), "10");
    EXPECT_TRUE(Click().IsActionable());
    Click().OnClick()();
    EXPECT_EQ(Price(), "15");
    Click().OnClick()();
    EXPECT_EQ(inventory->GetItem("gold")->Amount(), 0);
    EXPECT_EQ(Price(), "<color=red>20</color>");
    EXPECT_FALSE(Click().IsActionable());
}

}  // namespace
}  // namespace quorvane::testing
