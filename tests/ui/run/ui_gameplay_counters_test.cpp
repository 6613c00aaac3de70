/*
 * Checks the counter that shows the amount of one item in the run's inventory: it animates towards
 * a new amount in real time, pulses when the amount rises and settles without a pulse when it
 * falls. A small content folder supplies the item and the inventory collection, and amounts are
 * changed directly on the inventory system. The counter is injected in both orders, before its
 * node is activated and after, since it must pick up the current amount either way.
 */
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/run/ui_gameplay_inventory_amount_element.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

struct RunItems : test::ContentFolder {
    RunItems() {
        RegisterItemsKinds(kinds);
        // The collection lists the coin by its guid, so both definitions have to load together for
        // the inventory to know the item.
        Load({{"items/run_coin.json", R"({"guid": "item.run_coin", "icon": "icons/coin"})"},
              {"gameplay_inventory/run.json",
               R"({"guid": "gameplay_inventory.run", "inventoryItems": ["item.run_coin"]})"}});
        EXPECT_TRUE(loaded);
    }
};

class UIGameplayCountersTest : public UITest {
  protected:
    RunItems items;
    GameplayInventorySystem inventory{items.Get<GameplayInventoryCollection>("gameplay_inventory.run")};
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
};

TEST_F(UIGameplayCountersTest, TheRunsCounterCountsInRealTimeAndPulsesOnlyWhenItRises) {
    inventory.SetAmount("item.run_coin", 4);
    RectTransform& rect = AddRectChild(Canvas(), "Coins");
    Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
    Text& amount = AddRectChild(rect.GetNode(), "Amount").GetNode().AddComponent<Text>();
    // Kept inactive while the component is added and injected, so that the activation below finds
    // the inventory and shows 4 at once.
    rect.GetNode().SetActive(false);
    auto& counter = rect.GetNode().AddComponent<UIGameplayInventoryAmountElement>(
        items.Get<InventoryItemData>("item.run_coin"), rect, icon, amount);
    counter.Inject(inventory);
    rect.GetNode().SetActive(true);
    EXPECT_EQ(icon.SpriteName(), "icons/coin");
    EXPECT_EQ(amount.GetText(), "4");
    EXPECT_EQ(&counter.TargetContainer(), &rect);
    EXPECT_EQ(&counter.AmountText(), &amount);

    // Paused battle: the counter still runs.
    timeScale = 0;
    inventory.AddAmount("item.run_coin", 20);
    Step();
    EXPECT_GT(rect.GetNode().LocalScale().x, 1.0f);
    StepSeconds(0.25f);
    // Partway from 4 to 24 the text matches neither end; it lands after 0.55 s in total, with the
    // scale back at 1.
    EXPECT_NE(amount.GetText(), "4");
    EXPECT_NE(amount.GetText(), "24");
    StepSeconds(0.3f);
    EXPECT_EQ(amount.GetText(), "24");
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);

    // Taking 30 from the 24 held leaves 0, not a negative amount, and the text follows down to "0"
    // with no pulse.
    inventory.RemoveAmount("item.run_coin", 30);
    Step();
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(amount.GetText(), "0");
    // An unchanged set does nothing.
    inventory.SetAmount("item.run_coin", 0);
    Step();
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);

    // A change made while the counter is hidden is not animated afterwards: on activation the text
    // is 7 without a step being taken.
    rect.GetNode().SetActive(false);
    inventory.AddAmount("item.run_coin", 7);
    rect.GetNode().SetActive(true);
    EXPECT_EQ(amount.GetText(), "7");
}

// The battle's header shows the counter from the start and hands it the run's inventory afterwards.
TEST_F(UIGameplayCountersTest, ACounterShownBeforeItsInventoryFollowsItOnceGivenIt) {
    inventory.SetAmount("item.run_coin", 3);
    auto& counter =
        BuildGameplayInventoryAmountElement(Canvas(), theme, items.Get<InventoryItemData>("item.run_coin"));
    // The counter is already active here, so the injection itself has to bring the text to 3; no
    // step runs before the check.
    counter.Inject(inventory);
    EXPECT_EQ(counter.AmountText().GetText(), "3");
    inventory.AddAmount("item.run_coin", 5);
    StepSeconds(0.6f);
    EXPECT_EQ(counter.AmountText().GetText(), "8");
}

}  // namespace
}  // namespace quorvane::testing
