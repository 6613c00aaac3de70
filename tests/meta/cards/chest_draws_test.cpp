/*
 * Checks what a chest gives over many opens: fixed first rewards, guaranteed rarities, weighted
 * random ones, amounts and cards that come new. The draws run through the whole CardWorld, where
 * the chest system takes its cards from the provider's pools and its rarity from the chest's
 * guarantees or weights. A test starts the world first, then sets which cards are locked, since
 * that decides whether an open can bring a new card. Opens count from 1, and the chest's claim
 * counter carries that number from one open to the next.
 */
#include "meta/cards/card_world.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

class ChestDrawsTest : public ::testing::Test {
  protected:
    RarityType Open(const std::string& chest) { return RarityOf(world.chests.OpenChest(world.Chest(chest))); }
    // A reward without a unit card counts as NONE, so it fails a rarity check instead of being
    // read through a null pointer.
    static RarityType RarityOf(const ChestRewardItem& item) {
        return item.unitCard ? item.unitCard->Rarity() : RarityType::NONE;
    }
    // Needs Start before it, which fills the collection. With no card locked, nothing new can take
    // the place of a normal draw, and the result depends on guarantees and weights alone.
    void UnlockEveryCard() {
        for (const auto& [guid, item] : world.cards.Items())
            world.cards.UnlockItem(guid);
    }

    CardWorld world;
};

// The shares of a case add up to 1. Legendary is left out, as its weight of 0 means it comes from
// a guarantee or not at all.
struct WeightCase {
    const char* cohort;
    std::map<RarityType, double> shares;  // of the unguaranteed opens
};

class ChestRarityWeightsTest : public ChestDrawsTest, public ::testing::WithParamInterface<WeightCase> {};

// Cohort A weighs each rarity by its weight per card times its cards that can level up: commons 6 x 2,
// rares 3 x 4 with the two stage cards, and epics 4 x 2 from the epic chests' table.
INSTANTIATE_TEST_SUITE_P(
    Cohorts, ChestRarityWeightsTest,
    ::testing::Values(
        WeightCase{CardPackVariantParser::Control.data(),
                   {{RarityType::COMMON, 0.6}, {RarityType::RARE, 0.3}, {RarityType::EPIC, 0.1}}},
        WeightCase{CardPackVariantParser::CohortB.data(),
                   {{RarityType::COMMON, 0.6}, {RarityType::RARE, 0.3}, {RarityType::EPIC, 0.1}}},
        WeightCase{
            CardPackVariantParser::CohortA.data(),
            {{RarityType::COMMON, 12.0 / 32}, {RarityType::RARE, 12.0 / 32}, {RarityType::EPIC, 8.0 / 32}}}));

TEST_P(ChestRarityWeightsTest, UnguaranteedRaritiesFollowTheWeightsAndEveryGuaranteeComesOnItsExactDraw) {
    world.SetCohort(GetParam().cohort);
    world.Start();
    UnlockEveryCard();
    // Cohort A counts just the cards that can still level up, so a card at its maximum would shift
    // the expected shares.
    for (const auto& [guid, card] : world.cards.Items())
        ASSERT_FALSE(world.cards.IsMaxLevel(*card)) << guid;
    // Epics have a share of 0.25 in cohort A and 0.1 in the others, so 0.2 tells them apart. This
    // proves that the override took effect before 9,000 opens are spent on it.
    ASSERT_EQ(world.variants.IsCohortA(), GetParam().shares.at(RarityType::EPIC) > 0.2);

    const int opens = 9000;
    std::map<RarityType, int> counts;
    int unguaranteed = 0;
    for (int n = 1; n <= opens; ++n) {
        const RarityType rarity = Open("pack");
        // Multiples of 30 are multiples of 10 as well, so they have to be tested first. Of 9,000
        // opens 300 are legendary and 600 epic by guarantee, which leaves 8,100 for the weights.
        if (n % 30 == 0) {
            ASSERT_EQ(rarity, RarityType::LEGENDARY) << "open " << n;
        } else if (n % 10 == 0) {
            ASSERT_EQ(rarity, RarityType::EPIC) << "open " << n;
        } else {
            ++counts[rarity];
            ++unguaranteed;
        }
    }
    EXPECT_EQ(counts.count(RarityType::LEGENDARY), 0u) << "a weight of 0 never draws";
    for (const auto& [rarity, share] : GetParam().shares) {
        const double drawn = static_cast<double>(counts[rarity]) / unguaranteed;
        // About four standard deviations of a share over 8,100 draws.
        EXPECT_NEAR(drawn, share, 0.022) << ToString(rarity);
    }
    // Guaranteed opens move the counter like the others; if they didn't, the next guarantee would
    // come late.
    EXPECT_EQ(world.chests.GetChestItem(world.Chest("pack")).ClaimCounter(), opens);
}

TEST_F(ChestDrawsTest, TheFixedFirstRewardsComeFirstEvenOnAGuaranteedOpen) {
    world.Start();
    const ChestData& starter = world.Chest("starter");
    std::vector<std::string> cards;
    // Open 3 is a multiple of 3 and would be a guaranteed epic, but the third fixed reward, s1,
    // takes it.
    for (int n = 0; n < 3; ++n)
        cards.push_back(world.chests.OpenChest(starter).unitCard->Guid());
    EXPECT_EQ(cards, (std::vector<std::string>{"unit_card.s1", "unit_card.c2", "unit_card.s1"}));
    EXPECT_NE(Open("starter"), RarityType::EPIC) << "open 4 is the first random one";
    // Open 5, whose result doesn't matter, brings the counter up to the guaranteed sixth.
    Open("starter");
    EXPECT_EQ(Open("starter"), RarityType::EPIC) << "open 6 is the next multiple of 3";
}

TEST_F(ChestDrawsTest, ANewCardComesOnceAndADuplicateInItsRaritysRange) {
    world.Start();
    const ChestData& starter = world.Chest("starter");
    // A new card has an amount of 1 whatever the chest's ranges say; a duplicate takes its amount
    // from the range of its rarity.
    const ChestRewardItem first = world.chests.OpenChest(starter);  // s1, locked
    EXPECT_TRUE(first.isNewUnlock);
    EXPECT_EQ(first.amount, 1);
    const ChestRewardItem second = world.chests.OpenChest(starter);  // c2, unlocked by default
    EXPECT_FALSE(second.isNewUnlock);
    EXPECT_EQ(second.amount, 0) << "the starter has no amount ranges";
    // The draw unlocks nothing: until its unlock screen closes the card is new every time.
    const ChestRewardItem third = world.chests.OpenChest(starter);
    EXPECT_TRUE(third.isNewUnlock);
    EXPECT_EQ(third.amount, 1);

    std::map<int, int> commonAmounts;
    // Enough opens for each amount in the common range of 2 to 4 to turn up. The other rarities
    // are skipped, since they have ranges of their own.
    for (int n = 0; n < 300; ++n)
        if (const ChestRewardItem item = world.chests.OpenChest(world.Chest("pack"));
            RarityOf(item) == RarityType::COMMON)
            ++commonAmounts[item.amount];
    // Three different amounts with 2 as the lowest and 4 as the highest key of the ordered map
    // mean exactly 2, 3 and 4.
    EXPECT_EQ(commonAmounts.size(), 3u);
    EXPECT_EQ(commonAmounts.begin()->first, 2);
    EXPECT_EQ(commonAmounts.rbegin()->first, 4) << "both ends come up";

    const ChestData& pack = world.Chest("pack");
    EXPECT_EQ(pack.GetItemRange(RarityType::RARE), (IntRangeValue{1, 2}));
    EXPECT_EQ(pack.GetItemRange(RarityType::EPIC), (IntRangeValue{2, 4})) << "the first authored range";
    // A rarity without a range gets 0 to 0, so its random amount is 0 and not an error.
    EXPECT_EQ(starter.GetItemRange(RarityType::EPIC), (IntRangeValue{0, 0}));
    EXPECT_EQ(starter.GetRandomAmount(RarityType::EPIC), 0);
}

TEST_F(ChestDrawsTest, TheCounterMovesBeforeTheOpenIsReported) {
    world.Start();
    UnlockEveryCard();
    std::vector<std::string> order;
    Connections connections;
    const ChestData& pack = world.Chest("pack");
    connections +=
        world.chests.GetChestItem(pack).OnClaimCounterChanged.Connect([&] { order.push_back("counter"); });
    connections += world.chests.OnChestOpened.Connect([&](const ChestData&) { order.push_back("opened"); });
    connections += world.chests.OnChestRewardClaimed.Connect(
        [&](const ChestRewardItem&) { order.push_back("claimed"); });
    world.chests.OpenChest(pack);
    // A listener to either chest event can rely on the counter already including this open.
    EXPECT_EQ(order, (std::vector<std::string>{"counter", "opened", "claimed"}));
    EXPECT_TRUE(world.chests.IsDirty());
}

TEST_F(ChestDrawsTest, OpensUntilAGuaranteedRarityCountFromTheCounter) {
    world.Start();
    UnlockEveryCard();
    const ChestData& pack = world.Chest("pack");
    // A new chest has the whole interval ahead: epics every 10 opens, legendaries every 30.
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedRarity(pack, RarityType::EPIC), 10);
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedRarity(pack, RarityType::LEGENDARY), 30);
    for (int n = 0; n < 12; ++n)
        Open("pack");
    // After 12 opens the next multiple of 10 is 20, 8 opens away, and the next of 30 is 18 away.
    // Rare has no guarantee in this chest, so there is no number to give.
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedRarity(pack, RarityType::EPIC), 8);
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedRarity(pack, RarityType::LEGENDARY), 18);
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedRarity(pack, RarityType::RARE), std::nullopt);
    EXPECT_EQ(ChestSystem::OpensBeyondGuarantees(pack), 41);
    // No card of the rarity can come new from a guarantee: no count is shown.
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedNewItem(pack, RarityType::EPIC), std::nullopt);
}

TEST_F(ChestDrawsTest, EqualIntervalsLetTheEarlierLayerDecide) {
    const ChestData& pack = world.Chest("pack");
    // 20 is a multiple of 10 but not of 30, so epic is the one match; 60 is a multiple of both,
    // and 7 of neither.
    EXPECT_EQ(pack.TryGetGuaranteedRarity(20), RarityType::EPIC);
    EXPECT_EQ(pack.TryGetGuaranteedRarity(60), RarityType::LEGENDARY) << "the larger interval wins";
    EXPECT_EQ(pack.TryGetGuaranteedRarity(7), std::nullopt);
    // 0 is a multiple of any interval, so it counts as guaranteed. Opens are numbered from 1, so
    // no real open asks for it.
    EXPECT_EQ(world.Chest("starter").TryGetGuaranteedRarity(0), RarityType::EPIC);
}

TEST_F(ChestDrawsTest, StageCardsArriveInStageOrderBeforeAnyRandomCard) {
    world.Start();
    UnlockEveryCard();
    // Locked again after everything was unlocked, the two stage cards are the only ones that can
    // come new.
    world.cards.LockItem("unit_card.s1");
    world.cards.LockItem("unit_card.s2");
    world.stages.System().SetAvailableStageIndex(2);
    const ChestData& pack = world.Chest("pack");
    EXPECT_TRUE(world.provider.HasGuaranteedNewItemByRarity(RarityType::RARE));
    EXPECT_EQ(world.chests.OpenChest(pack).unitCard->Guid(), "unit_card.s2") << "stage 1 first";
    // The first draw takes s2 out of the pool although it doesn't unlock it; otherwise this open
    // would bring s2 again. After both draws no new rare is left.
    EXPECT_EQ(world.chests.OpenChest(pack).unitCard->Guid(), "unit_card.s1");
    EXPECT_FALSE(world.provider.HasGuaranteedNewItemByRarity(RarityType::RARE));
}

TEST_F(ChestDrawsTest, TheGuaranteedOpenUnlocksAChestCardOnceItsHeroIsUnlocked) {
    // The hero is listed before Start but left locked, so its chest card can't be offered yet.
    world.heroes.heroes = {&world.Hero("ranger")};
    world.Start();
    for (const std::string name : {"c1", "c2", "r1", "e1", "l1"})
        world.cards.UnlockItem("unit_card." + name);
    EXPECT_FALSE(world.provider.HasGuaranteedNewItemByRarity(RarityType::EPIC)) << "its hero is locked";
    // The event from this unlock does two things: the provider adds t1 to the cards a guarantee
    // can bring, and the collection unlocks s1.
    world.heroes.Unlock(world.Hero("ranger"));
    EXPECT_TRUE(world.provider.HasGuaranteedNewItemByRarity(RarityType::EPIC));
    EXPECT_TRUE(world.Card("s1").IsUnlocked()) << "the hero brings it";
    const ChestData& pack = world.Chest("pack");
    EXPECT_EQ(world.chests.TryGetOpensUntilGuaranteedNewItem(pack, RarityType::EPIC), 10);
    // An epic from the weights must not bring t1 early; a chest card waits for the guaranteed
    // open.
    for (int n = 1; n < 10; ++n)
        EXPECT_NE(world.chests.OpenChest(pack).unitCard->Guid(), "unit_card.t1");
    // The tenth open is the epic guarantee, and a card that is still new goes before a duplicate
    // of the same rarity. Once drawn, t1 is no longer offered, even before its unlock is carried
    // out.
    const ChestRewardItem tenth = world.chests.OpenChest(pack);
    EXPECT_EQ(tenth.unitCard->Guid(), "unit_card.t1");
    EXPECT_TRUE(tenth.isNewUnlock);
    EXPECT_FALSE(world.provider.HasGuaranteedNewItemByRarity(RarityType::EPIC)) << "it left the pools";
}

}  // namespace
}  // namespace quorvane::test
