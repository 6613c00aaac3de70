/*
 * Opens chests whose draws are scripted and checks what is shown, paid, reported and kept waiting.
 * A holder says which chest to open, how often, and with which economy event. The opening turns
 * each draw into a display item, queues new cards until they are taken, and reports the whole
 * purchase through the recording analytics.
 */
#include "economy_fixture.h"

#include "meta/economy/chest_opening.h"

namespace quorvane::test {
namespace {

class ChestOpeningTest : public EconomyTest {
  protected:
    ChestOpeningTest() { cards.material = content.Item("item.dust"); }
    // A holder without an event stands for an opening that must not be reported.
    ChestPurchaseHolder Holder(int amount, bool withEvent = true) const {
        ChestPurchaseHolder holder{content.database.Find<ChestData>("chest.wood"), amount, std::nullopt};
        if (withEvent)
            holder.economyEvent =
                EconomyEvent{"chest_gems", "shop", {PriceData(content.Item("item.gems"), 50)}};
        return holder;
    }

    FakeChestCards cards;
    // Takes the scripted cards by name, so they are declared above it; the inventory and analytics
    // come from the base class.
    ChestOpening opening{cards, inventory, analytics};
};

TEST_F(ChestOpeningTest, ANewCardWaitsOnceAndASecondCopyPaysAsMaterialAtOnce) {
    const UnitCardItemData* archer = content.Card("item.card_archer");
    const UnitCardItemData* mage = content.Card("item.card_mage");
    // Each draw is card, amount and whether it is a new unlock. The third claims to be new
    // although the first already queued the same card.
    cards.draws = {{archer, 1, true}, {mage, 4, false}, {archer, 3, true}};

    const std::vector<ChestRewardDisplayItem> shown = opening.Open(Holder(3), false);
    EXPECT_EQ(cards.opened, (std::vector<std::string>{"chest.wood", "chest.wood", "chest.wood"}));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].showAsNewCard);
    EXPECT_FALSE(shown[0].showAsMaterial);
    EXPECT_FALSE(shown[1].showAsNewCard);
    EXPECT_TRUE(shown[1].showAsMaterial);
    EXPECT_FALSE(shown[2].showAsNewCard);  // the archer waits already
    EXPECT_TRUE(shown[2].showAsMaterial);
    EXPECT_EQ(Held("item.dust"), 3);  // only the second archer; the chest system credits duplicates itself
    EXPECT_EQ(opening.NewCards(), (std::vector<const UnitCardItemData*>{archer}));

    // One transaction for the whole opening: the new card once, every other draw as its material.
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.TransactionName, "chest_gems");
    // Lines follow the draw order and equal materials are not merged: 4 for the mage and 3 for the
    // second archer stay apart.
    EXPECT_EQ(analytics.tracked[0].received,
              (std::vector<std::pair<std::string, int>>{
                  {"item.card_archer", 1}, {"item.dust", 4}, {"item.dust", 3}}));

    EXPECT_EQ(opening.TakeNextNewCard(), archer);
    // Taking a card removes it, so an empty queue answers with null.
    EXPECT_EQ(opening.TakeNextNewCard(), nullptr);
}

TEST_F(ChestOpeningTest, CohortAShowsDuplicatesAsCardsAndAnOpeningWithoutAnEventReportsNothing) {
    cards.draws = {{content.Card("item.card_mage"), 2, false}};
    const std::vector<ChestRewardDisplayItem> shown = opening.Open(Holder(0, false), true);
    ASSERT_EQ(shown.size(), 1u);  // an amount below one still opens one chest
    EXPECT_FALSE(shown[0].showAsNewCard);
    EXPECT_FALSE(shown[0].showAsMaterial);
    EXPECT_TRUE(analytics.tracked.empty());
    // A default holder names no chest, and then nothing is opened or shown.
    EXPECT_TRUE(opening.Open(ChestPurchaseHolder{}, false).empty());
}

}  // namespace
}  // namespace quorvane::test
