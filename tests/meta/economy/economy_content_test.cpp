/*
 * Checks economy content in two ways: the game's own content has to load and pass every economy
 * rule, and the test content has to produce a known list of breaches. Both go through
 * CheckEconomyRules, whose errors are compared as text.
 */
#include "economy_fixture.h"

#include "engine/content/check_content.h"
#include "meta/economy/economy_rules.h"

namespace quorvane::test {
namespace {

TEST(EconomyContent, TheGamesEconomyLoadsAndKeepsItsRules) {
    KindRegistry kinds;
    RegisterItemsKinds(kinds);
    // The kinds are registered before Load, which needs them to read the definitions.
    RegisterEconomyKinds(kinds);
    ContentDatabase game(kinds);
    ASSERT_TRUE(game.Load(QUORVANE_TEST_CONTENT)) << ToString(game.Errors());
    // Compared as text, so that a failure prints the broken rules themselves.
    EXPECT_EQ(ToString(CheckEconomyRules(game)), "");
    const auto* energy = game.Find<EnergyConfig>("energy.config");
    ASSERT_NE(energy, nullptr);
    EXPECT_NE(energy->GetEnergyItemData(), nullptr);
    EXPECT_NE(energy->CapacityExtensionItemData(), nullptr);
    // Also every picture that the items, purchases and rarities name.
    const ContentReport report = CheckContent(QUORVANE_TEST_CONTENT, kinds);
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

TEST(EconomyContent, TheRulesFindWhatBreaksThem) {
    EconomyContent content;  // the test content breaks some on purpose
    std::vector<std::string> found;
    for (const ContentError& error : CheckEconomyRules(content.database))
        found.push_back(error.ToString());
    // The whole list is compared, order and wording included. A new breach in the fixtures or a
    // reworded rule therefore needs a change here. In the first line the third entry is 60, one
    // above the allowed 59.
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "energy/energy.test: recoverMinutesPerStage[2]: expected 1 to 59 minutes, found 60",
                  "items/item.nested: items[0].item: a bundle may not hold a bundle",
                  "purchases/purchase.rare_coins: rewards[0].equipmentRarity: only equipment rewards may "
                  "have a rarity other than COMMON",
                  "purchases/purchase.slots3_1: cooldownTime: cooldown name purchase.slots3_1 is also a "
                  "slot of purchase.slots3",
              }));
}

}  // namespace
}  // namespace quorvane::test
