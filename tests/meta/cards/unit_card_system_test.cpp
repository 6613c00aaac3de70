/*
 * Checks the card collection over a small card world: unlock marks, unlock rewards, links to
 * heroes, level tables, runes and the stats read from a card. Tests start the world, act through
 * the collection and then read the item, the dirty flag or an event counter. The dirty flag is
 * cleared just before the step under test, so that a set flag can only come from that step.
 * Cohorts are switched in the middle of a test to show that the answers are worked out when asked
 * for.
 */
#include "meta/cards/card_world.h"

#include "defs/cards/hero_item_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "meta/cards/unit_card_stat_source.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class UnitCardSystemTest : public ::testing::Test {
  protected:
    CardWorld world;
};

TEST_F(UnitCardSystemTest, OnlyACardUnlockedOtherThanByDefaultIsNewToTheRuns) {
    world.Start();
    EXPECT_TRUE(world.Card("c1").IsUnlocked());
    EXPECT_FALSE(world.Card("c1").IsNewGameplay()) << "unlocked by default";
    world.cards.ClearDirty();
    world.cards.UnlockItem("unit_card.s1");
    UnitCardItem& s1 = world.Card("s1");
    EXPECT_TRUE(s1.IsNewGameplay());
    EXPECT_TRUE(s1.IsNew());

    // Counting starts after the first unlock, so only the second unlock and the clearing can add
    // to it.
    int raised = 0;
    // Declared after the counter that the handler refers to, so it is destroyed first.
    Connections connections;
    connections += s1.OnIsNewGameplayChanged.Connect([&](bool) { ++raised; });
    world.cards.UnlockItem("unit_card.s1");
    EXPECT_EQ(raised, 0) << "a second unlock changes nothing";
    world.cards.ClearDirty();
    world.cards.ClearIsNewGameplay(s1);
    // The repeat has to be silent: the count below stays at one.
    world.cards.ClearIsNewGameplay(s1);
    EXPECT_EQ(raised, 1) << "played twice in a run, cleared once";
    // Clearing the gameplay mark also ends the general one, which was set by the unlock.
    EXPECT_FALSE(s1.IsNew());
    EXPECT_TRUE(world.cards.IsDirty());
    world.cards.ClearDirty();
    world.cards.ClearIsNewGameplay(s1);
    EXPECT_FALSE(world.cards.IsDirty());
}

// The claim is the collection's, so that it is saved with the grant and cannot be paid again after a
// restart.
TEST_F(UnitCardSystemTest, AnUnlockRewardIsPaidOnceAndTheClaimIsSaved) {
    // The reward is paid into the inventory, so its catalogue is loaded before anything is
    // claimed.
    ASSERT_TRUE(world.inventory.Load(world.Get<InventoryCollection>("inventory.cards"), {}));
    world.Start();
    EXPECT_FALSE(world.cards.ClaimUnlockReward(world.Card("c1"))) << "unlocked by default: no reward";
    world.cards.UnlockItem("unit_card.s1");
    world.cards.ClearDirty();
    EXPECT_TRUE(world.cards.ClaimUnlockReward(world.Card("s1")));
    EXPECT_TRUE(world.cards.IsDirty());
    EXPECT_TRUE(world.Card("s1").IsRewardCollected());
    world.cards.ClearDirty();
    EXPECT_FALSE(world.cards.ClaimUnlockReward(world.Card("s1")));
    EXPECT_FALSE(world.cards.IsDirty());
    // The one accepted claim paid 15. The refused claims, for the default card and for the repeat,
    // added nothing.
    EXPECT_EQ(world.inventory.GetItem("item.coins")->Amount(), 15);
}

TEST_F(UnitCardSystemTest, HeroesLinkTheirCardsAndAnUnlockedHeroBringsItsCards) {
    const HeroItemData& ranger = world.Hero("ranger");
    world.heroes.heroes = {&ranger};
    // Both hero lists are filled before the start, as that is when cards are linked and the cards
    // of unlocked heroes are opened.
    world.heroes.unlocked = {&ranger};
    world.Start();
    EXPECT_EQ(world.Card("t1").HeroItem(), &ranger);
    EXPECT_EQ(world.Card("r2").HeroItem(), &ranger);
    EXPECT_EQ(world.Card("c1").HeroItem(), nullptr);
    EXPECT_TRUE(world.Card("s1").IsUnlocked()) << "the hero was unlocked before the start";
    EXPECT_EQ(world.cards.GetUpgradePlacement(world.Card("t1")), "card_upgrade_wild_ranger_t1");
}

TEST_F(UnitCardSystemTest, TheLevelUpTableAndMaterialFollowTheCohortAtEachCall) {
    world.Start();
    const UnitCardItem& c1 = world.Card("c1");
    EXPECT_EQ(world.cards.GetMaxLevel(c1), 3);
    EXPECT_EQ(world.cards.GetMaterial(c1)->Guid(), "item.shards");
    // No restart follows the switch, and the same item now answers from another table: the maximum
    // goes from 3 to 2, and to 1 in cohort B.
    world.SetCohort(CardPackVariantParser::CohortA);
    EXPECT_EQ(world.cards.GetMaxLevel(c1), 2);
    EXPECT_EQ(world.cards.GetMaterial(c1)->Guid(), "item.knight_shards") << "its own material";
    // This card has no material of its own, so it keeps the common one in cohort A too.
    EXPECT_EQ(world.cards.GetMaterial(world.Card("c2"))->Guid(), "item.shards");
    world.SetCohort(CardPackVariantParser::CohortB);
    EXPECT_EQ(world.cards.GetMaxLevel(c1), 1);
}

TEST_F(UnitCardSystemTest, ReceivedMaterialIsCohortAsSpendingToTheLevelPlusWhatIsHeld) {
    world.Start();
    UnitCardItem& c2 = world.Card("c2");
    // The entries are running totals indexed by level: level 1 takes 5, level 2 takes 10 more,
    // which makes 15.
    EXPECT_EQ(world.received.GetSpentMaterialsByLevel(RarityType::COMMON), (std::vector<int>{0, 5, 15}));
    world.cards.OverrideLevel(c2, 1);
    // Nothing is held, so the total is the spending alone, 5 + 0.
    EXPECT_EQ(world.received.GetTotalReceivedMaterials(c2), 5);
    world.cards.OverrideLevel(c2, 9);
    // Level 9 lies beyond the three entries and is read as the last one, 15, not out of range.
    EXPECT_EQ(world.received.GetTotalReceivedMaterials(c2), 15) << "past the table reads its last entry";
}

TEST_F(UnitCardSystemTest, InCohortBALevelUpMarksTheRunesOfExactlyThatLevelNewUntilABossChestOffersThem) {
    world.Start();
    UnitCardItem& r1 = world.Card("r1");
    world.cards.OverrideLevel(r1, 1);
    EXPECT_TRUE(r1.NewRuneGuids().empty()) << "unit cards have runes in cohort B alone";
    // Back to level 0, so that the same raise can be made again under cohort B and the two
    // outcomes compared.
    world.cards.OverrideLevel(r1, 0);
    world.SetCohort(CardPackVariantParser::CohortB);
    world.cards.ClearDirty();
    world.cards.OverrideLevel(r1, 1);
    EXPECT_EQ(r1.NewRuneGuids(), (std::vector<std::string>{"upgrade.fire", "upgrade.ice"}));
    EXPECT_TRUE(world.cards.IsDirty());
    // Setting the level it already has, then going on to level 2, must leave the list at the two
    // runes of level 1.
    world.cards.OverrideLevel(r1, 1);
    world.cards.OverrideLevel(r1, 2);
    EXPECT_EQ(r1.NewRuneGuids().size(), 2u) << "never twice, and nothing past the level";

    const auto& fire = world.Get<BaseGameplayUpgrade>("upgrade.fire");
    EXPECT_TRUE(world.cards.IsNewRune(fire));
    world.cards.ClearDirty();
    // The mark is cleared by the rune alone, without naming the card that holds it.
    world.cards.ClearNewRune(fire);
    EXPECT_FALSE(world.cards.IsNewRune(fire));
    EXPECT_TRUE(world.cards.IsDirty());
    world.cards.ClearDirty();
    world.cards.ClearNewRune(fire);
    EXPECT_FALSE(world.cards.IsDirty()) << "nothing removed";
}

TEST_F(UnitCardSystemTest, TheStatSheetReadsACollectedCardsCurvesAtItsLevelWithCohortAsCurves) {
    // Built before the start, while the counter below is connected after it, so the unlocks made
    // during the start are not counted.
    UnitCardStatSource source(world.cards);
    world.Start();
    int changes = 0;
    Connections connections;
    connections += source.OnCardsChanged().Connect([&] { ++changes; });
    UnitCardItem& c2 = world.Card("c2");
    world.cards.OverrideLevel(c2, 1);
    EXPECT_EQ(changes, 1);
    const CardStats stats = source.GetCardStats(c2.Data());
    EXPECT_TRUE(stats.unlocked);
    // These are the values of level 1, the level set just above.
    EXPECT_EQ(stats.unitMultipliers,
              (UnitStatValues{{UnitStatType::HP, 0.5f}, {UnitStatType::DAMAGE, 0.25f}}));
    EXPECT_EQ(stats.spawnedUnit, nullptr) << "the card has no building card";
    EXPECT_FALSE(source.GetCardStats(world.Card("s1").Data()).unlocked);

    world.SetCohort(CardPackVariantParser::CohortA);
    // Only the damage value changes, from 0.25 to 2.0. The cohort has no health curve to put in
    // its place, so 0.5 stays.
    EXPECT_EQ(source.GetCardStats(c2.Data()).unitMultipliers,
              (UnitStatValues{{UnitStatType::HP, 0.5f}, {UnitStatType::DAMAGE, 2.0f}}))
        << "the cohort's curve of a stat the card has; no stat added";
    EXPECT_TRUE(world.resolver.GetUnitMultipliers(world.Card("c1").Data(), 1).empty());
    world.cards.UnlockItem("unit_card.s1");
    // The count moves from one to two with the unlock, so the cohort switch in between raised no
    // change.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace quorvane::test
