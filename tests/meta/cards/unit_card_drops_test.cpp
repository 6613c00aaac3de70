/*
 * Exercises the reward generator for card bundles and the rarity weights of chests, for the
 * control group and for cohort A. The generator is wired to parts of the same world that a test
 * sets up, so a cohort set on the world decides how the next call behaves. Most tests set the
 * cohort, start the world and then roll. Rolls are not fixed in advance, so the checks are on
 * totals, limits and order, not on which card came up.
 */
#include "meta/cards/card_world.h"

#include "meta/cards/unit_card_bundle_reward_generator.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane::test {
namespace {

class UnitCardDropsTest : public ::testing::Test {
  protected:
    CardWorld world;
    // Takes members of the world, so it has to be declared after it.
    UnitCardBundleRewardGenerator generator{world.variants, world.provider, world.resolver, world.cohortA,
                                            world.drops};
};

TEST_F(UnitCardDropsTest, ARollWithNoUnlockedCardYieldsNoReward) {
    // Every card locked before the pools are built, as a collection with no card unlocked by default.
    for (const auto& [guid, data] : world.config.Collection().Items())
        world.cards.AddItem(std::make_unique<UnitCardItem>(*data));
    // The steps of a start are done by hand here, because the cards have to be locked after the
    // collection is initialized and before the provider is.
    world.cards.Initialize();
    for (const std::string name : {"c1", "c2", "r1", "r2", "e1", "l1"})
        world.cards.LockItem("unit_card." + name);
    world.provider.Initialize();
    const auto* bundle = world.database.Find<UnitCardRarityBundleData>("bundle.cards");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(generator.Generate(*bundle, 3).empty());
    world.SetCohort(CardPackVariantParser::CohortA);
    EXPECT_TRUE(generator.Generate(*bundle, 3).empty()) << "no card can level up either";
}

TEST_F(UnitCardDropsTest, AControlBundleGivesOneMaterialPerRoll) {
    world.Start();
    const auto& bundle = world.Get<UnitCardRarityBundleData>("bundle.cards");
    const Rewards rewards = generator.Generate(bundle, 3);
    // Three rolls give three separate rewards of one, not a single reward of three.
    ASSERT_EQ(rewards.size(), 3u);
    for (const auto& reward : rewards) {
        EXPECT_EQ(reward->Amount(), 1);
        EXPECT_EQ(reward->InventoryItemData()->Guid(), "item.shards");
    }
    EXPECT_TRUE(generator.Generate(bundle, 0).empty());
}

TEST_F(UnitCardDropsTest, ACohortABundleSpreadsOverAtMostItsCardTypesAndEveryRollCounts) {
    world.SetCohort(CardPackVariantParser::CohortA);
    world.Start();
    const Rewards rewards = generator.Generate(world.Get<UnitCardRarityBundleData>("bundle.cards"), 20);
    EXPECT_LE(rewards.size(), 3u);
    int total = 0;
    for (const auto& reward : rewards)
        total += reward->Amount();
    // Rolls that land on the same card are merged, so the amounts have to add up to the 20 rolls
    // even though there are at most three rewards.
    EXPECT_EQ(total, 20);
}

TEST_F(UnitCardDropsTest, EveryRolledRarityIsServedOnceBeforeAnyRepeats) {
    world.SetCohort(CardPackVariantParser::CohortA);
    world.Start();
    const std::vector<RarityType> rolls = generator.RollRaritiesWithDistinctFirst(40);
    ASSERT_EQ(rolls.size(), 40u);
    std::set<RarityType> distinct(rolls.begin(), rolls.end());
    // The head is as long as the number of different rarities rolled. With three of them, a repeat
    // among the first three entries would leave the head's set one short and unequal to the full
    // set.
    const std::vector<RarityType> head(rolls.begin(), rolls.begin() + static_cast<long>(distinct.size()));
    EXPECT_EQ(std::set<RarityType>(head.begin(), head.end()), distinct);
}

TEST_F(UnitCardDropsTest, CohortAWeighsRaritiesByTheirUpgradableCardsUnlessTheChestDropsLegendaries) {
    world.SetCohort(CardPackVariantParser::CohortA);
    world.Start();
    const std::vector<RarityProbabilityItem> table =
        world.drops.GetChestRarityProbabilities(world.Chest("pack"));
    ASSERT_EQ(table.size(), 3u) << "legendary has no weight in the pack";
    // Commons 6 x 2 and rares 3 x 2 from the bundle weights, epics 4 x 1 from the epic chests' table.
    EXPECT_FLOAT_EQ(table[0].probability.Percent(), 12.0f / 22);
    EXPECT_FLOAT_EQ(table[1].probability.Percent(), 6.0f / 22);
    EXPECT_FLOAT_EQ(table[2].probability.Percent(), 4.0f / 22);
    // The shares 12, 6 and 4 add up to the whole 22, so the running sum of the last row has to
    // reach one.
    EXPECT_FLOAT_EQ(table[2].probability.CumulativePercent(), 1.0f);
    EXPECT_TRUE(world.drops.UsesConfiguredChestWeights(world.Chest("legendary")));
    // The cohort is changed without a new start, so the table has to be chosen at the call.
    world.SetCohort(CardPackVariantParser::Control);
    EXPECT_TRUE(world.drops.UsesConfiguredChestWeights(world.Chest("pack")));
    EXPECT_EQ(world.drops.GetChestRarityProbabilities(world.Chest("pack")).size(), 4u) << "its own table";
}

}  // namespace
}  // namespace quorvane::test
