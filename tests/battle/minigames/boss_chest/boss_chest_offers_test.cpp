#include "boss_chest_world.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quorvane::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Four runes in the collection, one more unlocked by a card, one that is never usable (a castle repair
// without a castle), one limited to two picks, and two stage rounds.
DefinitionFiles Runes() {
    return {RuneFile("a"),
            RuneFile("b"),
            RuneFile("c", R"(, "maxUpgradesAmount": 2)"),
            RuneFile("d"),
            RuneFile("e"),
            {"upgrades/broken.json", R"({"guid": "broken", "$type": "RestoreCastleHealthUpgrade"})"},
            {"collections/runes.json", R"({"guid": "runes", "upgrades": ["a", "b", "c", "d", "broken"]})"},
            {"chest_rounds/first.json", R"({"guid": "first", "upgrades": ["", "broken", "a", "b"]})"},
            {"chest_rounds/second.json", R"({"guid": "second", "upgrades": ["c", "c"]})"},
            {"chest_rounds/empty.json", R"({"guid": "empty", "upgrades": []})"}};
}

class BossChestOffers : public ::testing::Test {
  protected:
    BossChestOffers() : world(Runes()) {}
    RuneWorld world;
};

TEST_F(BossChestOffers, ThePoolIsTheCollectionThenTheUnlockedRunesEachOnceAndUsable) {
    world.sources.unlocked = {&world.Rune("e"), &world.Rune("a")};
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const std::vector<std::string> offer = world.Offer();
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 3u) << "no repeats in a fill";
        seen.insert(offer.begin(), offer.end());
    }
    EXPECT_THAT(seen, UnorderedElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(BossChestOffers, StageRoundsComeFirstOnePerOfferRerollsIncludedThenRandom) {
    world.AddRound("first");
    world.AddRound("second");
    // Only the first three positions of a round count: the empty entry and the unusable one are skipped,
    // and "b" at position 3 is never looked at.
    std::vector<std::string> offer = world.Offer();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer[0], "a");
    EXPECT_THAT(std::vector(offer.begin() + 1, offer.end()), Not(Contains("a")));
    // A reroll of the first offer takes the second round: one rune listed twice is offered twice.
    offer = world.Offer();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_THAT(std::vector(offer.begin(), offer.begin() + 2), ElementsAre("c", "c"));
    EXPECT_NE(offer[2], "c");
    // The rounds are used up.
    offer = world.Offer();
    EXPECT_EQ(offer.size(), 3u);
    // A new scene starts from the first round again.
    world.system.Initialize();
    EXPECT_EQ(world.Offer()[0], "a");
}

TEST_F(BossChestOffers, AnEmptyRoundIsConsumedAndTheOfferFilledFromThePool) {
    world.AddRound("empty");
    world.AddRound("first");
    EXPECT_EQ(world.Offer().size(), 3u);
    EXPECT_EQ(world.Offer()[0], "a");
}

TEST_F(BossChestOffers, ForcedEntriesComeBeforeTheRoundsAndAnAbsentOneOnlyMovesTheSequenceOn) {
    world.AddRound("second");
    world.system.OverrideForcedUpgrades({nullptr, &world.Rune("d")});
    // The absent entry gives a fully random offer; the stage's round waits for the sequence to end.
    EXPECT_EQ(world.Offer().size(), 3u);
    std::vector<std::string> offer = world.Offer();
    EXPECT_EQ(offer[0], "d");
    EXPECT_EQ(std::count(offer.begin(), offer.end(), "d"), 1) << "the pool leaves out what the offer holds";
    EXPECT_THAT(world.Offer(), ElementsAre("c", "c", ::testing::_));
}

TEST_F(BossChestOffers, ARuneAtItsPickLimitLeavesTheRandomFillsButNotTheRounds) {
    world.Pick("c", 2);
    for (int i = 0; i < 30; ++i)
        EXPECT_THAT(world.Offer(), Not(Contains("c")));
    world.AddRound("second");
    world.system.Initialize();
    world.Pick("c", 2);
    EXPECT_THAT(world.Offer(), ElementsAre("c", "c", ::testing::_));
}

TEST_F(BossChestOffers, NewRunesComeFirstInPoolOrderAndTheOfferIsThenShuffled) {
    world.sources.fresh = {"b", "c", "d", "a"};
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 30; ++i) {
        const std::vector<std::string> offer = world.Offer();
        EXPECT_THAT(offer, UnorderedElementsAre("a", "b", "c"));
        orders.insert(offer);
    }
    EXPECT_GT(orders.size(), 1u) << "shuffled";
    // A pick clears the mark on the cards.
    world.Pick("a");
    EXPECT_FALSE(world.system.IsNewRune(world.Rune("a")));
    EXPECT_THAT(world.Offer(), UnorderedElementsAre("b", "c", "d"));
}

TEST_F(BossChestOffers, WithoutANewRuneTheRoundEntryStaysFirst) {
    world.AddRound("first");
    world.sources.fresh = {"zzz"};
    EXPECT_EQ(world.Offer()[0], "a");
}

TEST_F(BossChestOffers, ADryPoolGivesAShorterOfferOrNone) {
    world.Pick("a", 100);
    world.Pick("b", 100);
    world.Pick("c", 2);
    EXPECT_THAT(world.Offer(), ElementsAre("d"));
    world.Pick("d", 100);
    EXPECT_THAT(world.Offer(), IsEmpty());
    EXPECT_THAT(world.system.ActiveUpgradesSelection(), IsEmpty());
}

TEST_F(BossChestOffers, PicksAreCountedAnnouncedAndSavedOncePerPick) {
    world.sources.unlocked = {&world.Rune("e")};
    std::vector<std::string> announced;
    Connection connection = world.system.OnBossChestUpgradeApplied.Connect(
        [&announced](const BaseGameplayUpgrade& rune) { announced.push_back(rune.Guid()); });
    world.Pick("a", 2);
    world.Pick("e");
    EXPECT_THAT(announced, ElementsAre("a", "a", "e"));
    const std::vector<std::string> saved = world.system.GetAppliedUpgradeGuids();
    EXPECT_THAT(saved, UnorderedElementsAre("a", "a", "e"));

    world.system.Initialize();
    EXPECT_TRUE(world.system.AppliedCounts().empty());
    std::vector<std::string> restored = saved;
    restored.push_back("gone");
    world.system.RestoreAppliedUpgrades(restored);
    EXPECT_EQ(world.system.AppliedCounts().at(&world.Rune("a")), 2);
    EXPECT_EQ(world.system.AppliedCounts().at(&world.Rune("e")), 1);
    EXPECT_EQ(world.system.AppliedCounts().size(), 2u);
}

}  // namespace
}  // namespace quorvane::test
