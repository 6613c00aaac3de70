// The talent pool, its rarity rows and the draws: what a draw chooses, what it pays and what it changes.

#include "meta/stats/base_modifier.h"
#include "talent_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

// Drops the seven characters of "talent.", which leaves the short names that TalentWorld takes.
std::vector<std::string> Names(const std::vector<const TalentRuntime*>& pool) {
    std::vector<std::string> names;
    for (const TalentRuntime* talent : pool)
        names.push_back(talent->Data().Guid().substr(7));
    return names;
}

TEST(TalentPriceTest, TiersRiseEveryFourDrawsAndThenByTheIncrement) {
    const std::vector<int> tiers{100, 200, 400};
    // The tier index is draws / 4 rounded down: 11 gives index 2 and 400. Past the list the last
    // tier grows by 150 a step, so 12 gives 400 + 150 = 550 and 16 gives 400 + 2 * 150 = 700.
    const std::pair<int, int> cases[] = {{0, 100},  {3, 100},  {4, 200},  {7, 200},  {8, 400},
                                         {11, 400}, {12, 550}, {15, 550}, {16, 700}, {19, 700}};
    for (const auto& [draws, price] : cases)
        EXPECT_EQ(GetTieredPrice(draws, tiers, 150, 4), price) << draws << " draws";
    EXPECT_EQ(GetTieredPrice(50, tiers, 150, 0), 100) << "no draws per tier stays on the first tier";
    EXPECT_THROW(GetTieredPrice(0, {}, 150, 4), std::invalid_argument);
}

// With 7 draws both currencies stand on tier index 1: 200 coins and 2 gems. At 8 the index is 2,
// which still lies in the coin list but is one past the gem list, hence 2 + 1 = 3 gems. Coins come
// first in the price and gems second.
TEST(TalentPriceTest, BothCurrenciesReadTheSameDrawCountWithTheirOwnTiers) {
    TalentWorld world;
    world.Load({}, 0, 7);
    const Price prices = world.system->GetCurrentPrices();
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].Item()->Guid(), "item.coins");
    EXPECT_EQ(prices[0].amount, 200);
    EXPECT_EQ(prices[1].Item()->Guid(), "item.gems");
    EXPECT_EQ(prices[1].amount, 2);
    EXPECT_EQ(world.system->GetCurrentPrice().amount, 200);
    EXPECT_EQ(world.system->GetCurrentSecondaryPrice().amount, 2);
    world.Load({}, 0, 8);
    EXPECT_EQ(world.system->GetCurrentSecondaryPrice().amount, 3) << "past the last gem tier by one";
}

// r0 and r1 are both at their last level, so rare offers nothing and its weight of 30 drops out.
// The remaining weights 60 and 10 sum to 70, and the rows hold running shares: 60 / 70, then 70 /
// 70 = 1.
TEST(TalentPoolTest, AnExhaustedRarityLeavesTheRowsAndTheOthersShareItsWeight) {
    TalentWorld world;
    world.ReachStage(5);
    world.Load({{"r0", 2, true}, {"r1", 1, true}});
    const auto& rows = world.system->AvailableRarities();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rarityType, RarityType::COMMON);
    EXPECT_THAT(rows[0].cumulativePercent, FloatNear(60.0f / 70.0f, 1e-6f));
    EXPECT_EQ(rows[1].rarityType, RarityType::EPIC);
    EXPECT_THAT(rows[1].cumulativePercent, FloatNear(1.0f, 1e-6f));
    EXPECT_THAT(world.system->GetPool(RarityType::RARE), IsEmpty());
    EXPECT_THAT(Names(world.system->GetPool(RarityType::COMMON)), ElementsAre("c0", "c1", "c2", "gold"));
}

// e0 requires stage 5. The stage is raised after the load and nothing is reloaded, so the system
// must refresh its pool and rows when the stage changes.
TEST(TalentPoolTest, ATalentBecomesDrawableWhenItsStageIsReached) {
    TalentWorld world;
    world.ReachStage(4);
    world.Load();
    EXPECT_THAT(world.system->GetPool(RarityType::EPIC), IsEmpty());
    EXPECT_EQ(world.system->AvailableRarities().size(), 2u);
    world.ReachStage(5);
    EXPECT_THAT(Names(world.system->GetPool(RarityType::EPIC)), ElementsAre("e0"));
    EXPECT_EQ(world.system->AvailableRarities().back().rarityType, RarityType::EPIC);
}

TEST(TalentPoolTest, TheLevelCapIsTheLowerOfTheConfigsAndTheTalents) {
    // The config's cap of 1 is below c0's own last index of 2, while r1 has two levels and ends at
    // 1 anyway. c0 stands at the cap and leaves the pool; c1, unlocked at level 0, can still rise.
    TalentWorld world("", R"(, "maxLevelIndex": 1)");
    world.Load({{"c0", 1, true}, {"c1", 0, true}});
    EXPECT_EQ(world.system->GetMaxLevelForTalent(world.Talent("c0")), 1);
    EXPECT_EQ(world.system->GetMaxLevelForTalent(world.Talent("r1")), 1);
    EXPECT_THAT(Names(world.system->GetPool(RarityType::COMMON)), ElementsAre("c1", "c2", "gold"))
        << "locked talents take part, those at the cap do not";
}

TEST(TalentDrawTest, ADrawPaysBothPricesReportsThemAndUnlocks) {
    TalentWorld world(R"("talent.c1")");
    // Four earlier draws put the price on the second tier, 200 coins and 2 gems, which leaves 1000
    // - 200 = 800 and 10 - 2 = 8. The unlock order names c1, so the result does not depend on
    // chance.
    world.Load({}, 0, 4);
    world.Fund(1000, 10);
    std::vector<std::string> drawn;
    auto connection = world.system->OnTalentDrawCompleted.Connect(
        [&](const TalentRuntime& talent) { drawn.push_back(talent.Data().Guid()); });
    world.system->Draw();
    EXPECT_THAT(drawn, ElementsAre("talent.c1"));
    EXPECT_TRUE(world.Runtime("c1").IsUnlocked());
    // A talent's first draw unlocks it at level 0 and does not raise the level.
    EXPECT_EQ(world.Runtime("c1").LevelIndex(), 0);
    EXPECT_EQ(world.inventory.GetItem("item.coins")->Amount(), 800);
    EXPECT_EQ(world.inventory.GetItem("item.gems")->Amount(), 8);
    EXPECT_EQ(world.system->TotalDrawCount(), 5);
    EXPECT_TRUE(world.system->IsDirty());
    // Both currencies go into a single economy event, in the order of the price.
    ASSERT_EQ(world.analytics.tracked.size(), 1u);
    const EconomyEvent& event = world.analytics.tracked[0].event;
    EXPECT_EQ(event.TransactionName, "talent_draw");
    EXPECT_EQ(event.Placement, "talent_collection");
    ASSERT_EQ(event.Spent.size(), 2u);
    EXPECT_EQ(event.Spent[0].amount, 200);
    EXPECT_EQ(event.Spent[1].amount, 2);
}

// Each draw consumes one entry of the order. e0 is handed out although the test reaches no stage,
// and the second c2 raises the talent that the first one unlocked to level 1.
TEST(TalentDrawTest, TheFirstUnlockOrderIsHandedOutInOrderAndLevelsUpWhatIsUnlocked) {
    TalentWorld world(R"("talent.c2", "talent.e0", "talent.c2", "talent.outsider", "talent.r1")");
    world.Load();
    world.Fund();
    std::vector<std::string> drawn;
    auto connection = world.system->OnTalentDrawCompleted.Connect(
        [&](const TalentRuntime& talent) { drawn.push_back(talent.Data().Guid().substr(7)); });
    for (int i = 0; i < 3; ++i)
        world.system->Draw();
    EXPECT_THAT(drawn, ElementsAre("c2", "e0", "c2")) << "the order ignores stages and the pool";
    EXPECT_EQ(world.Runtime("c2").LevelIndex(), 1);
    EXPECT_TRUE(world.Runtime("e0").IsUnlocked());
    // An entry that is no talent of the collection gives way to a random draw, and is still used up.
    world.system->Draw();
    // The outsider entry moves the index from 3 to 4 and the draw still delivers a talent, so the
    // next draw gets to r1 instead of meeting the same entry again.
    EXPECT_EQ(world.system->FirstUnlockOrderIndex(), 4);
    EXPECT_EQ(drawn.size(), 4u);
    world.system->Draw();
    EXPECT_EQ(drawn.back(), "r1");
    EXPECT_EQ(world.system->FirstUnlockOrderIndex(), 5);
}

// Six talents with three levels and r1 with two allow 6 * 3 + 2 = 20 draws: the first unlocks,
// each later one adds a level. They cost 4 * (100 + 200 + 400 + 550 + 700) = 7800 coins and 4 * (1
// + 2 + 3 + 4 + 5) = 60 gems, so money does not end them early. The other 20 calls must leave the
// draw count and the analytics as they are.
TEST(TalentDrawTest, EveryTalentIsDrawnThreeTimesAtMostAndThenNothingIsPaid) {
    TalentWorld world;
    RandomService::SetSeed(7);
    world.ReachStage(5);
    world.Load();
    world.Fund(10'000'000, 10'000);
    std::map<std::string, int> draws;
    auto connection = world.system->OnTalentDrawCompleted.Connect(
        [&](const TalentRuntime& talent) { ++draws[talent.Data().Guid().substr(7)]; });
    for (int i = 0; i < 40; ++i)
        world.system->Draw();
    EXPECT_EQ(draws, (std::map<std::string, int>{
                         {"c0", 3}, {"c1", 3}, {"c2", 3}, {"gold", 3}, {"r0", 3}, {"r1", 2}, {"e0", 3}}));
    EXPECT_EQ(world.system->TotalDrawCount(), 20);
    EXPECT_FALSE(world.system->HasAvailableTalent());
    EXPECT_THAT(world.system->AvailableRarities(), IsEmpty());
    for (const TalentRuntime& talent : world.system->Talents())
        EXPECT_EQ(talent.LevelIndex(), world.system->GetMaxLevelForTalent(talent.Data()));
    EXPECT_EQ(world.analytics.tracked.size(), 20u) << "a draw with nothing to draw pays nothing";
}

// The commons are all at their last level and e0 waits for stage 5, so rare alone is left. It has
// exactly five draws to give, three for r0 and two for r1, and the loop uses them up.
TEST(TalentDrawTest, WithOneRarityLeftEveryRandomDrawTakesIt) {
    TalentWorld world;
    RandomService::SetSeed(11);
    world.Load({{"c0", 2, true}, {"c1", 2, true}, {"c2", 2, true}, {"gold", 2, true}});
    world.Fund();
    std::vector<RarityType> rarities;
    auto connection = world.system->OnTalentDrawCompleted.Connect(
        [&](const TalentRuntime& talent) { rarities.push_back(talent.Data().GetRarityType()); });
    for (int i = 0; i < 5; ++i)
        world.system->Draw();
    EXPECT_THAT(rarities, ElementsAre(RarityType::RARE, RarityType::RARE, RarityType::RARE, RarityType::RARE,
                                      RarityType::RARE));
}

TEST(TalentDrawTest, SeededDrawsRepeat) {
    // Each run builds a new world and sets the seed again, so neither progress nor random state
    // carries over. Twelve draws stay below the 20 that the collection can give, so none of them
    // comes up empty.
    auto run = [] {
        TalentWorld world;
        RandomService::SetSeed(3);
        world.ReachStage(5);
        world.Load();
        world.Fund();
        std::vector<std::string> drawn;
        auto connection = world.system->OnTalentDrawCompleted.Connect(
            [&](const TalentRuntime& talent) { drawn.push_back(talent.Data().Guid()); });
        for (int i = 0; i < 12; ++i)
            world.system->Draw();
        return drawn;
    };
    EXPECT_EQ(run(), run());
}

// The states name r0 before c1, yet c1 comes first in the result because the collection's order
// decides. c2 has a level but is locked and gives nothing; gold gives rewards and no modifier.
TEST(TalentCollectionTest, UnlockedTalentsGiveTheirLevelsModifiersAndRewardsInCollectionOrder) {
    TalentWorld world;
    world.Load({{"r0", 2, true}, {"c1", 1, true}, {"c2", 1, false}, {"gold", 1, true}});
    const auto& c1 = static_cast<const TalentUpgradeData&>(world.Talent("c1"));
    const auto& r0 = static_cast<const TalentUpgradeData&>(world.Talent("r0"));
    EXPECT_THAT(world.system->GetUnlockedModifiers(),
                ElementsAre(c1.GetModifierPerLevelIndex(1), r0.GetModifierPerLevelIndex(2)));
    // Levels are not added up: gold at level index 1 gives that level's 20 coins and 1 gem,
    // without the 10 coins of the level below.
    const Rewards rewards = world.system->GetUnlockedBonusRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->InventoryItemData()->Guid(), "item.coins");
    EXPECT_EQ(rewards[0]->Amount(), 20);
    EXPECT_EQ(rewards[1]->InventoryItemData()->Guid(), "item.gems");
    // The first list is still alive here, so the second call cannot land on the same addresses by
    // chance.
    EXPECT_NE(rewards[0], world.system->GetUnlockedBonusRewards()[0]) << "each call makes fresh rewards";
}

// UnlockAll leaves the levels as they are: c0 stays at 1, and all four commons can still rise.
// MaxAll takes each talent to its own cap, 2 for c0 and 1 for r1, after which nothing can be
// drawn.
TEST(TalentCollectionTest, UnlockAllKeepsThePoolAndMaxAllEmptiesIt) {
    TalentWorld world;
    world.Load({{"c0", 1, true}});
    world.system->UnlockAll();
    EXPECT_TRUE(world.system->IsDirty());
    for (const TalentRuntime& talent : world.system->Talents())
        EXPECT_TRUE(talent.IsUnlocked());
    EXPECT_EQ(world.Runtime("c0").LevelIndex(), 1);
    EXPECT_EQ(world.system->GetPool(RarityType::COMMON).size(), 4u);

    world.system->MaxAll();
    EXPECT_EQ(world.Runtime("c0").LevelIndex(), 2);
    EXPECT_EQ(world.Runtime("r1").LevelIndex(), 1);
    EXPECT_FALSE(world.system->HasAvailableTalent());
}

// The stage changes while the system has no talents yet, which must build no pool. The stage still
// counts once the talents are loaded, since the third row, epic, needs stage 5.
TEST(TalentCollectionTest, LoadingMarksNothingAndAStageChangeBeforeItBuildsNothing) {
    TalentWorld world;
    world.ReachStage(5);
    EXPECT_FALSE(world.system->HasAvailableTalent());
    world.Load();
    EXPECT_FALSE(world.system->IsDirty());
    EXPECT_TRUE(world.system->HasAvailableTalent());
    EXPECT_EQ(world.system->AvailableRarities().size(), 3u);
}

}  // namespace
}  // namespace quorvane::test
