/*
 * Checks the action that spends all chest keys at once, and the texts of the buttons and slots
 * around it. A test sets the number of keys in the inventory and calls the service, then looks at
 * the inventory, the purchase counts, the fake host that collects the chests to open, and the
 * analytics calls.
 */
#include "meta/shop/chest_key_purchase_service.h"

#include "defs/items/chest_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/shop/ui_chest_slot.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

// The fixture's wooden chest, whose key is taken to be the price item of the gem purchase.
class ChestKeysTest : public UIEconomyTest {
  protected:
    // The spending test compares addresses, so this has to return the database's own object and
    // not a copy.
    const ChestData& Chest() const { return *content.database.Find<ChestData>("chest.wood"); }
    const PurchaseData& KeyPurchase() const { return content.Purchase("purchase.currency"); }
    void HoldKeys(int keys) { inventory.GetItem("item.gems")->SetAmount(keys); }
    // Counts the recorded calls that are economy clicks in the UI. Each field is read with a
    // default, so a call lacking one is simply not counted.
    int Clicks() const {
        int clicks = 0;
        for (const Json& call : sdk.calls)
            clicks += call.value("event", "") == "ui" && call.value("action", "") == "click" &&
                      call.value("type", Json()) == "economy";
        return clicks;
    }

    // Declared before the service, which is constructed with it.
    test::FakePurchaseHost host;
    ChestKeyPurchaseService service{inventory, host, vantor, counts};
};

// Seven keys make seven chests but a single purchase: one count, one holder with amount 7, one
// spent entry of 7 and one click.
TEST_F(ChestKeysTest, OneActionSpendsEveryKeyCountsOnePurchaseAndOpensThemAllInOnePopup) {
    HoldKeys(7);
    EXPECT_EQ(service.GetKeysOwned(KeyPurchase()), 7);
    service.OpenChestsWithAllKeys(Chest(), KeyPurchase());
    EXPECT_EQ(Held("item.gems"), 0);
    EXPECT_EQ(counts.GetPurchaseCount(KeyPurchase()), 1);
    ASSERT_EQ(host.chests.size(), 1u);
    const ChestPurchaseHolder& holder = host.chests.front();
    EXPECT_EQ(holder.chest, &Chest());
    EXPECT_EQ(holder.amount, 7);
    // Fatal, because the event is dereferenced below.
    ASSERT_TRUE(holder.economyEvent.has_value());
    EXPECT_EQ(holder.economyEvent->TransactionName, "purchase_chest");
    EXPECT_EQ(holder.economyEvent->Placement, KeyPurchase().PurchaseName());
    ASSERT_EQ(holder.economyEvent->Spent.size(), 1u);
    EXPECT_EQ(holder.economyEvent->Spent.front().amount, 7);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ChestKeysTest, WithoutAKeyNothingIsSpentOpenedOrReported) {
    HoldKeys(0);
    service.OpenChestsWithAllKeys(Chest(), KeyPurchase());
    EXPECT_TRUE(host.chests.empty());
    EXPECT_EQ(counts.GetPurchaseCount(KeyPurchase()), 0);
    EXPECT_EQ(Clicks(), 0);
}

// The price reads as keys held over the one key a chest costs, so 3 keys give "3/1". Only the
// presence of a color tag is checked for 0.
TEST_F(ChestKeysTest, TheButtonReadsTheKeysHeldAndMarksTheirLackInRed) {
    EXPECT_EQ(UISpendAllKeysButton::LabelText(3), "Draw 3");
    EXPECT_EQ(UISpendAllKeysButton::PriceText(3), "3/1");
    EXPECT_NE(UISpendAllKeysButton::PriceText(0).find("<color="), std::string::npos);
}

TEST(ChestSlotTextTest, AGuaranteeReadsInDrawsForCohortAAndInItemsOtherwise) {
    EXPECT_EQ(UIChestSlot::GuaranteeText(true, "Epic", 1), "Guaranteed Epic in 1 draw");
    EXPECT_EQ(UIChestSlot::GuaranteeText(true, "Epic", 4), "Guaranteed Epic in 4 draws");
    EXPECT_EQ(UIChestSlot::GuaranteeText(false, "Epic", 4), "4 times until new Epic item");
}

}  // namespace
}  // namespace quorvane::testing
