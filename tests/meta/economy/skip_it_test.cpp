/*
 * Checks how skip tokens are granted, spent and counted, using the economy fixture's inventory and
 * reward claims. A claim fills the same stock that TryConsume draws from, and both report through
 * the amount signal.
 */
#include "economy_fixture.h"

namespace quorvane::test {
namespace {

using SkipItTest = EconomyTest;

TEST_F(SkipItTest, ATokenIsSpentThenAnnouncedAndTheLastOneRunsOut) {
    std::vector<std::string> events;
    Connections connections;
    connections += skipIt.OnAmountChanged.Connect([&] { events.push_back("amount"); });
    connections += skipIt.OnSkipItUsed.Connect([&] { events.push_back("used"); });
    EXPECT_FALSE(skipIt.TryConsume());
    EXPECT_TRUE(events.empty());

    rewards.ClaimReward({Make("item.skip_it", 1)}, RewardDisplayMode::NONE);  // a grant is announced too
    EXPECT_TRUE(skipIt.TryConsume());
    EXPECT_EQ(skipIt.Amount(), 0);
    EXPECT_FALSE(skipIt.TryConsume());
    // The grant gives the first "amount" and the spend the second, ahead of "used"; the two
    // refused spends add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"amount", "amount", "used"}));
}

TEST_F(SkipItTest, SettingANegativeAmountLeavesNone) {
    skipIt.SetAmount(-3);
    EXPECT_EQ(skipIt.Amount(), 0);
    EXPECT_FALSE(skipIt.IsAvailable());
    // The spent price names one token even while none is held.
    const Price spent = skipIt.BuildSpentPrice();
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].Item()->Guid(), "item.skip_it");
    EXPECT_EQ(spent[0].amount, 1);
}

TEST_F(SkipItTest, ATokenNotInTheCatalogueCountsAsNone) {
    SkipItSystem missing(content.Item("item.lost"), inventory);
    missing.SetAmount(4);
    EXPECT_EQ(missing.Amount(), 0);
    EXPECT_FALSE(missing.TryConsume());
}

}  // namespace
}  // namespace quorvane::test
