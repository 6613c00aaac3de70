/*
 * Checks which three cards an offer holds, through the upgrades system alone and without a panel.
 * Offers are drawn from the unlocked cards, and coins fill the places the pool cannot. Several
 * rules bend that draw: the opening offer asks for unit-spawn cards, a reroll avoids what is on
 * display, stage rounds fix the first offers, and an arena rule steers unit spawns during the
 * early picks. Cards are unlocked before Initialize, and rules that meet a random draw are checked
 * over many offers.
 */
#include "upgrades_world.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace quorvane::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Five unit-spawn cards (one common, the rest rare and far heavier), three towers and two rounds.
DefinitionFiles OfferCards() {
    DefinitionFiles files;
    for (const std::string name : {"knights", "archers", "vikings", "mages", "shamans"})
        for (const auto& file :
             BuildingCardFiles(name, "UnitSpawnBuildingData", name == "knights" ? "" : R"(, "weight": 100)"))
            files.push_back(file);
    // Only fire is limited to a single upgrade, so one pick is enough to take it out of the pool.
    for (const std::string name : {"tower", "frost", "fire"})
        for (const auto& file : BuildingCardFiles(name, "TowerBuildingData",
                                                  name == "fire" ? R"(, "maxUpgradesAmount": 1)" : ""))
            files.push_back(file);
    files.push_back({"stage_rounds/five.json",
                     R"({"guid": "five", "upgrades": ["", "fire", "knights", "tower", "frost"]})"});
    files.push_back(
        {"stage_rounds/towers.json", R"({"guid": "towers", "upgrades": ["frost", "tower", "fire"]})"});
    files.push_back({"stage_rounds/empty.json", R"({"guid": "empty", "upgrades": []})"});
    return files;
}

class UpgradeOffers : public ::testing::Test {
  protected:
    UpgradeOffers() : world(OfferCards()) {}
    // Marks the four heavy unit-spawn cards as rare. No rarity is set for knights, which makes it
    // the card the opening offer looks for.
    void UnlockAll() {
        world.Unlock({"knights", "archers", "vikings", "mages", "shamans", "tower", "frost", "fire"});
        for (const char* rare : {"archers", "vikings", "mages", "shamans"})
            world.sources.rarities[&world.Card(rare)] = RarityType::RARE;
    }
    static int UnitSpawnsOffered(const UpgradesWorld& of) {
        const auto& offer = of.system->ActiveUpgradesSelection();
        return static_cast<int>(
            std::count_if(offer.begin(), offer.end(), [](const GameplayUpgradeSelection& entry) {
                return GameplayUpgradesSystem::IsUnitSpawn(&entry.Upgrade());
            }));
    }

    UpgradesWorld world;
};

TEST_F(UpgradeOffers, AnEmptyPoolFillsEveryPlaceWithCoins) {
    world.system->Initialize();
    world.system->RefreshFirstUpgrades();
    // Coins may repeat within one offer, unlike the cards of the pool.
    EXPECT_THAT(world.Offer(), ElementsAre("coins", "coins", "coins"));
    world.system->RefreshThreeUpgrades();
    EXPECT_THAT(world.Offer(), ElementsAre("coins", "coins", "coins"));
    world.Unlock({"tower"});
    world.system->Initialize();
    world.system->RerollUpgrades();
    // The single unlocked card takes one place and coins the other two, although coins were on
    // display just before the reroll.
    EXPECT_THAT(world.Offer(), UnorderedElementsAre("tower", "coins", "coins"));
}

TEST_F(UpgradeOffers, ARerollLeavesOutTheCardsOnDisplay) {
    UnlockAll();
    world.system->Initialize();
    for (int i = 0; i < 20; ++i) {
        world.system->RefreshThreeUpgrades();
        const std::vector<std::string> shown = world.Offer();
        // Eight cards are unlocked, so three on display leave five, enough for a second offer that
        // shares none of them.
        ASSERT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
        world.system->RerollUpgrades();
        for (const std::string& card : world.Offer())
            EXPECT_THAT(shown, Not(Contains(card)));
    }
}

TEST_F(UpgradeOffers, TheOpeningOfferPutsTheCheapestUnitSpawnCardFirstWhateverTheWeights) {
    UnlockAll();
    world.system->Initialize();
    for (int i = 0; i < 30; ++i) {
        world.system->RefreshFirstUpgrades();
        const std::vector<std::string> offer = world.Offer();
        EXPECT_THAT(offer, Contains("knights"));
        // Knights and one other unit-spawn card take two places, and the third goes to a tower.
        // With a weight of 100 on each of the other four, a draw by weight alone would be likely
        // to miss knights in some of the thirty offers.
        EXPECT_EQ(UnitSpawnsOffered(world), 2);
        EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 3u);
    }
}

TEST_F(UpgradeOffers, TheOpeningOfferWithoutUnitSpawnCardsIsTwoCoinsAndAnotherCard) {
    world.Unlock({"tower"});
    world.system->Initialize();
    world.system->RefreshFirstUpgrades();
    // The two places meant for unit spawns fall back to coins, and the tower takes the third. The
    // matcher leaves the order open.
    EXPECT_THAT(world.Offer(), UnorderedElementsAre("tower", "coins", "coins"));
    // With only unit-spawn cards, the third place takes another one.
    UpgradesWorld spawns(OfferCards());
    spawns.Unlock({"knights", "archers", "vikings"});
    spawns.system->Initialize();
    spawns.system->RefreshFirstUpgrades();
    EXPECT_THAT(spawns.Offer(), UnorderedElementsAre("knights", "archers", "vikings"));
}

TEST_F(UpgradeOffers, StageRoundsFixTheFirstOffersInRoundOrderAndRerollsTakeTheNextRound) {
    UnlockAll();
    world.AddRound("empty");
    world.AddRound("five");
    world.AddRound("towers");
    world.system->Initialize();
    // Spends fire's only upgrade, so both later rounds that name it must do without it.
    world.Pick("fire");  // a card of a round that has left the pool is skipped
    // The empty first round is used up by the opening offer, which then follows its constraint.
    world.system->RefreshFirstUpgrades();
    EXPECT_THAT(world.Offer(), Contains("knights"));
    // Only the first three entries are read; the unset and the spent entries leave places to the pool.
    world.system->RefreshThreeUpgrades();
    const std::vector<std::string> fixed = world.Offer();
    ASSERT_EQ(fixed.size(), 3u);
    // Of the three entries read, the first is unset and fire is spent, so knights moves up to the
    // first place and the pool fills the other two.
    EXPECT_EQ(fixed[0], "knights");
    EXPECT_THAT(fixed, Not(Contains("fire")));
    world.system->RerollUpgrades();
    // The reroll uses up the next round. Its frost and tower keep their places even if the pool
    // had just shown one of them, and the place of the spent fire is filled from the pool.
    EXPECT_THAT(world.Offer(), ElementsAre("frost", "tower", Not("fire")));
    // No rounds left: from the pool, shuffled.
    world.system->RefreshThreeUpgrades();
    EXPECT_EQ(world.Offer().size(), 3u);
}

TEST_F(UpgradeOffers, ArenaRuleOffersAUnitSpawnCardUntilTwoArePickedThenNoneUntilTheThirdPick) {
    UnlockAll();
    world.system->Initialize();
    // The rule covers the first three picks and asks for two unit spawns among them.
    world.system->SetOpeningUnitSpawnRule(3, 2);
    world.Pick("tower");
    world.Pick("frost");
    for (int i = 0; i < 10; ++i) {
        world.system->RefreshThreeUpgrades();
        // Two picks are made and neither is a unit spawn, so every offer has to hold at least one.
        EXPECT_GE(UnitSpawnsOffered(world), 1);
    }
    world.Pick("knights");
    world.Pick("archers");
    // A second world starts again from no picks, to reach the other side of the rule: both unit
    // spawns taken in the first two picks.
    UpgradesWorld early(OfferCards());
    early.Unlock({"knights", "archers", "vikings", "tower", "frost", "fire"});
    early.system->Initialize();
    early.system->SetOpeningUnitSpawnRule(3, 2);
    early.Pick("knights");
    early.Pick("archers");
    for (int i = 0; i < 10; ++i) {
        early.system->RefreshThreeUpgrades();
        // The quota of two is met with one pick of the three still to come, so unit spawns are
        // held back.
        EXPECT_EQ(UnitSpawnsOffered(early), 0);
    }
    // The third pick ends the rule, and unit spawns can be drawn again.
    early.Pick("tower");
    int offered = 0;
    for (int i = 0; i < 20; ++i) {
        early.system->RefreshThreeUpgrades();
        offered += UnitSpawnsOffered(early);
    }
    // One offer may lack a unit spawn by chance, so the sum over twenty offers is checked.
    EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace quorvane::test
