/*
 * Covers a price that lacks coins being topped up with gems. The exchange works out the missing
 * coins, turns them into a gem price, and on buying spends the gems, grants the coins and reports
 * one transaction.
 */
#include "economy_fixture.h"

#include "meta/economy/coins_for_gems.h"

namespace quorvane::test {
namespace {

class CoinsForGemsTest : public EconomyTest {
  protected:
    Price Coins(int amount) const { return {PriceData(content.Item("item.coins"), amount)}; }

    CoinsForGems exchange{inventory, rewards, content.Item("item.coins"), content.Item("item.gems")};
};

TEST_F(CoinsForGemsTest, OnlyAPriceShortOfCoinsAloneCounts) {
    inventory.SetAmount("item.coins", 100);
    inventory.SetAmount("item.gems", 10);
    Price both = Coins(250);
    both.push_back(PriceData(content.Item("item.gems"), 30));
    // Both lines are short here, 150 coins and 20 gems, and buying coins would not make the price
    // payable.
    EXPECT_FALSE(exchange.CanOpen(both));
    // 250 asked less 100 held leaves 150.
    EXPECT_EQ(exchange.GetMissingCoins(Coins(250)), 150);
    EXPECT_EQ(exchange.GetMissingCoins(Coins(80)), 0);
    Price lost = Coins(250);
    lost.push_back(PriceData(content.Item("item.lost"), 1));  // held counts 0 outside the catalogue
    EXPECT_EQ(exchange.GetMissingCoins(lost), 0);
}

TEST_F(CoinsForGemsTest, BuyingRoundsTheGemsUpAndGrantsWhatTheyBuy) {
    inventory.SetAmount("item.coins", 100);
    inventory.SetAmount("item.gems", 1);
    const int gems = exchange.GetGemsPrice(exchange.GetMissingCoins(Coins(250)));
    // The 150 coins cost two gems, and two gems buy 200, so the player gets more than was missing.
    EXPECT_EQ(gems, 2);
    EXPECT_FALSE(exchange.CanBuy(gems));  // the shop is offered instead
    EXPECT_FALSE(exchange.Buy(gems, "talents"));
    // A refused purchase leaves the gems untouched.
    EXPECT_EQ(Held("item.gems"), 1);

    inventory.SetAmount("item.gems", 2);
    EXPECT_TRUE(exchange.Buy(gems, "talents", RewardDisplayMode::NONE));
    EXPECT_EQ(Held("item.gems"), 0);
    // 100 held plus the 200 bought.
    EXPECT_EQ(Held("item.coins"), 300);
    // A single entry shows that the refused attempt was not reported.
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.TransactionName, "coins_for_gems");
    EXPECT_EQ(analytics.tracked[0].event.Placement, "talents");
    EXPECT_EQ(analytics.tracked[0].event.Spent[0].amount, 2);
    EXPECT_EQ(analytics.tracked[0].received, (std::vector<std::pair<std::string, int>>{{"item.coins", 200}}));
}

}  // namespace
}  // namespace quorvane::test
