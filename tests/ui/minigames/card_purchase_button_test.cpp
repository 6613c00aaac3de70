// The card purchase button over its real system: the price it shows, red while it cannot be paid, a
// refused tap that spends nothing, and the plate that names what a purchase bought.
#include "battle/minigames/card_purchase/card_purchase_config.h"
#include "battle/minigames/card_purchase/card_purchase_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_source.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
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

// Builds the button over a real inventory and a real upgrades system, with a price that starts at
// 10 gold and grows by 5 with each purchase.
class CardPurchaseButtonTest : public UITest {
  protected:
    CardPurchaseButtonTest() {
        // The kinds must be registered before the Load below, which needs them to read the files
        // written here.
        RegisterItemsKinds(prices.kinds);
        RegisterCardPurchaseKinds(prices.kinds);
        // The test's folder is the world's too; the prices go below it, where the world does not read.
        for (const auto& [file, text] : test::ContentFiles{
                 {"items/gold.json", R"({"guid": "gold", "icon": "icons/gold"})"},
                 {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["gold"]})"},
                 {"minigames/card_purchase/main.json",
                  R"({"guid": "price", "priceItemData": "gold", "initialPrice": 10, "priceIncrement": 5})"}})
            prices.folder.Write("prices/" + file, text);
        // An EXPECT, because gtest's fatal assertions return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(prices.database.Load(prices.folder.Path("prices"))) << ToString(prices.database.Errors());
        // The order matters: the purchase system is built over the inventory and the initialized
        // upgrades system, and the button over all three.
        inventory = std::make_unique<GameplayInventorySystem>(prices.Get<GameplayInventoryCollection>("run"));
        world.system->Initialize();
        system = std::make_unique<CardPurchaseSystem>(prices.Get<CardPurchaseConfig>("price"), *inventory,
                                                      *world.system);
        button = &BuildCardPurchaseButton(Canvas(), theme, *system, *inventory, *world.system);
        Step();
    }
    // Deactivates the button while the systems it was built over still exist; they are destroyed
    // only after this body.
    ~CardPurchaseButtonTest() override { Canvas().SetActive(false); }

    // Returns the raw text with its colour tag, which is how the tests tell a price that can be
    // paid from one that cannot.
    std::string Price() { return FindNamed(button->GetNode(), "PriceText")->GetComponent<Text>()->GetText(); }
    UIButtonClick& Click() { return *button->GetNode().GetComponent<UIButtonClick>(); }
    Node& Plate() { return *FindNamed(button->GetNode(), "BoughtCard"); }

    // Declared first so that it is destroyed last: the inventory and the purchase system are built
    // from definitions it holds.
    test::ContentFolder prices;
    test::UpgradesWorld world{{}};
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    std::unique_ptr<GameplayInventorySystem> inventory;
    std::unique_ptr<CardPurchaseSystem> system;
    // Not owned by the fixture: the builder returns a reference and only its address is kept.
    UICardPurchaseButton* button = nullptr;
};

TEST_F(CardPurchaseButtonTest, ThePriceIsRedAndRefusedUntilTheRunCanPayIt) {
    EXPECT_EQ(Price(), "<color=red>10</color>");
    EXPECT_FALSE(Click().IsActionable());
    // 25 gold pays exactly for two purchases, 10 and then 15, which leaves 0 against a third price
    // of 20.
    inventory->AddAmount("gold", 25);
    // No Step comes before this check: the text has to follow the inventory at once, not on the
    // next frame.
    EXPECT_EQ(Price(), "10");
    EXPECT_TRUE(Click().IsActionable());
    Click().OnClick()();
    EXPECT_EQ(Price(), "15");
    Click().OnClick()();
    EXPECT_EQ(inventory->GetItem("gold")->Amount(), 0);
    EXPECT_EQ(Price(), "<color=red>20</color>");
    EXPECT_FALSE(Click().IsActionable());
}

TEST_F(CardPurchaseButtonTest, APurchaseNamesWhatItBoughtForAWhile) {
    std::vector<std::string> bought;
    // The test does not fix which upgrade a purchase brings, so it notes the applied name here and
    // compares the plate with it.
    world.system->OnUpgradeAppliedObserved
        .Connect([&](const BaseGameplayUpgrade& upgrade, UpgradeSource) { bought.push_back(upgrade.Name()); })
        .Release();
    Click().OnClick()();  // refused: nothing was bought, so nothing is named
    Step();
    EXPECT_FALSE(Plate().IsActiveInHierarchy());
    inventory->AddAmount("gold", 10);
    Click().OnClick()();
    // Fatal, because front() on an empty vector below would be undefined.
    ASSERT_EQ(bought.size(), 1u);
    ASSERT_FALSE(bought.front().empty());
    // The extra 0.1 s takes the plate past the end of its appearance, so its scale can be compared
    // with exactly 1.
    StepSeconds(UICardPurchaseButton::BOUGHT_APPEAR_SECONDS + 0.1f);
    EXPECT_TRUE(Plate().IsActiveInHierarchy());
    EXPECT_EQ(FindNamed(Plate(), "Text")->GetComponent<Text>()->GetText(), bought.front());
    EXPECT_FLOAT_EQ(Plate().LocalScale().x, 1.0f);
    // The plate is already 0.1 s into its hold, so hold plus hide ends 0.1 s after it should have
    // gone.
    StepSeconds(UICardPurchaseButton::BOUGHT_HOLD_SECONDS + UICardPurchaseButton::BOUGHT_HIDE_SECONDS);
    EXPECT_FALSE(Plate().IsActiveInHierarchy());
}

// An upgrade from anywhere but a purchase (a level-up pick, a chest) is not the button's to announce.
TEST_F(CardPurchaseButtonTest, UpgradesFromElsewhereAreNotAnnounced) {
    // Goes straight to the upgrades system, past the purchase system, with a source that is not a
    // purchase.
    world.system->ApplyUpgrade(world.system->GetRandomUpgrade(), UpgradeSource::Default);
    Step();
    EXPECT_FALSE(Plate().IsActiveInHierarchy());
}

}  // namespace
}  // namespace quorvane::testing
