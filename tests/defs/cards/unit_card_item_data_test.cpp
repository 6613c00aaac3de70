// The game's unit cards: what a card's level grows, by the kind of its building card.

#include "defs/cards/unit_card_item_data.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/game_definitions.h"
#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Loads the whole game content anew for each test, so the numbers expected below are the authored
// ones and change with the cards' files.
class GameUnitCards : public ::testing::Test {
  protected:
    // Rigs and units are registered along with items and cards, all of them before the load.
    GameUnitCards() : game(kinds) {
        RegisterItemsKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        game.Load(QUORVANE_TEST_CONTENT);
    }
    // The failures added here are not fatal, so all errors that pass the filter are listed and the
    // test body still runs.
    void SetUp() override {
        for (const ContentError& error : ErrorsOfThisLayer(game))
            ADD_FAILURE() << error.ToString();
    }
    // Takes the name without its "unit_card." prefix. The result is dereferenced at once, so the
    // card must exist in the content.
    const UnitCardItemData& Card(const std::string& name) const {
        return *game.Find<UnitCardItemData>("unit_card." + name);
    }

    KindRegistry kinds;
    ContentDatabase game;
};

// A multiplier is the share added to the base: 120 health with 0.5 gives 120 * 1.5 = 180. Stats
// without a multiplier keep their value, and a stat the unit lacks starts from 0, so it stays 0
// whatever its multiplier is.
TEST_F(GameUnitCards, AUnitCardGrowsItsUnitsStatsAndAddsTheStatsItLacksAsZero) {
    const UnitCardItemData& knights = Card("knight_barracks");
    EXPECT_EQ(knights.BuildingType(), BuildingType::UNIT_SPAWN);
    const UnitStatValues base = knights.GetBaseUnitStats();
    ASSERT_EQ(base.at(UnitStatType::HP), 120);
    const UnitStatValues grown =
        knights.GetUnitStats({{UnitStatType::HP, 0.5f}, {UnitStatType::HEAL_AMOUNT, 1}});
    EXPECT_FLOAT_EQ(grown.at(UnitStatType::HP), 180);
    EXPECT_FLOAT_EQ(grown.at(UnitStatType::DAMAGE), base.at(UnitStatType::DAMAGE));
    EXPECT_EQ(grown.at(UnitStatType::HEAL_AMOUNT), 0);
    EXPECT_EQ(knights.GetBaseUnitStats(), base) << "the unit's own stats stay";
    EXPECT_EQ(knights.GetTowerStats({{UnitStatType::DAMAGE, 1}}), (UnitStatValues{{UnitStatType::DAMAGE, 0}}))
        << "no tower: damage is added as 0";
    // Feeds the card's own curves back into its stats; at level 0 they must neither change a value
    // nor add a new stat.
    EXPECT_EQ(knights.GetUnitStats(knights.GetUnitMultipliers(0)), base) << "level 0 grows nothing";
}

// Damage ends at 21 with a multiplier of 0.5, which is 14 * 1.5. Health is given a multiplier of
// 1, which would double it, and still reads 260.
TEST_F(GameUnitCards, ATowerCardGrowsOnlyDamageAndHealing) {
    const UnitCardItemData& tower = Card("archer_tower");
    EXPECT_EQ(tower.BuildingType(), BuildingType::TOWER);
    const UnitStatValues grown = tower.GetTowerStats({{UnitStatType::HP, 1}, {UnitStatType::DAMAGE, 0.5f}});
    EXPECT_FLOAT_EQ(grown.at(UnitStatType::DAMAGE), 21);
    EXPECT_FLOAT_EQ(grown.at(UnitStatType::HP), 260) << "the tower's health does not grow";
    // The stat has to be present and not just read as 0, because at() throws on a missing key.
    EXPECT_TRUE(tower.GetUnitStats({{UnitStatType::DAMAGE, 1}}).count(UnitStatType::DAMAGE)) << "added as 0";
    EXPECT_EQ(tower.GetUnitStats({{UnitStatType::DAMAGE, 1}}).at(UnitStatType::DAMAGE), 0);
}

TEST_F(GameUnitCards, ABuffCardGrowsItsFirstAddStatModuleAndOtherCardsHaveNoBuffValue) {
    const UnitCardItemData& cry = Card("battle_cry");
    EXPECT_TRUE(cry.HasBuffUpgradeScaling());
    // The pair holds the base value and the grown one: 5 and 5 * 1.5 = 7.5. With a multiplier for
    // another stat, both stay at 5.
    EXPECT_EQ(cry.GetBuffValue({{UnitStatType::DAMAGE, 0.5f}}), (BuffValue{5, 7.5f}));
    EXPECT_EQ(cry.GetBuffValue({{UnitStatType::HP, 0.5f}}), (BuffValue{5, 5})) << "another stat's multiplier";
    // A card without a buff gives the default pair even when a damage multiplier is passed.
    EXPECT_EQ(Card("rampart").GetBuffValue({{UnitStatType::DAMAGE, 1}}), BuffValue{});
    EXPECT_FALSE(Card("knight_barracks").HasBuffUpgradeScaling());
    EXPECT_EQ(UnitCardItemData{}.BuildingType(), BuildingType::UNIT_SPAWN)
        << "a card without a building card";
}

// The curve has entries for levels 0 to 2, so level 7 reads the last one, 0.3.
TEST_F(GameUnitCards, CurvesRepeatTheirLastLevelAndAnEmptyCurveReadsZero) {
    const UpgradableUnitStatData curve(UnitStatType::HP, {0, 0.1f, 0.3f});
    EXPECT_FLOAT_EQ(curve.GetStatMultiplierByLevel(1), 0.1f);
    EXPECT_FLOAT_EQ(curve.GetStatMultiplierByLevel(7), 0.3f);
    EXPECT_EQ(UpgradableUnitStatData(UnitStatType::HP, {}).GetStatMultiplierByLevel(2), 0);
    // A card without curves gives an empty map rather than zeros, so no stat is added when it is
    // passed on.
    EXPECT_TRUE(Card("rampart").GetUnitMultipliers(3).empty());
}

// The second argument lists the rarities a chest can give, and it picks the set of weights. COMMON
// weighs 5 in the chest with rare cards, which has its own entry, but 6 in the epic one, which
// falls back to the bundle weight. LEGENDARY has neither and reads 0.
TEST_F(GameUnitCards, CohortAsChestWeightsFallBackToTheBundleWeightsAndThenToZero) {
    const UnitCardCohortConfig& cohort = *game.All<UnitCardCohortConfig>().at(0);
    const std::vector<RarityType> epicChest{RarityType::COMMON, RarityType::EPIC};
    const std::vector<RarityType> rareChest{RarityType::COMMON, RarityType::RARE};
    EXPECT_EQ(cohort.GetChestRarityWeightPerCard(RarityType::EPIC, epicChest), 3);
    EXPECT_EQ(cohort.GetChestRarityWeightPerCard(RarityType::COMMON, epicChest), 6) << "the bundle weight";
    EXPECT_EQ(cohort.GetChestRarityWeightPerCard(RarityType::COMMON, rareChest), 5);
    EXPECT_EQ(cohort.GetChestRarityWeightPerCard(RarityType::LEGENDARY, rareChest), 0);
    // The order is part of the check, and LEGENDARY, which has no weight, must not appear.
    EXPECT_EQ(cohort.WeightedRarities(),
              (std::vector<RarityType>{RarityType::COMMON, RarityType::RARE, RarityType::EPIC}));
    // Rarity and stat must both match: EPIC has an entry for damage but none for health, and RARE
    // has none for damage.
    ASSERT_NE(cohort.GetUpgradeStat(RarityType::EPIC, UnitStatType::DAMAGE), nullptr);
    EXPECT_EQ(cohort.GetUpgradeStat(RarityType::EPIC, UnitStatType::HP), nullptr);
    EXPECT_EQ(cohort.GetUpgradeStat(RarityType::RARE, UnitStatType::DAMAGE), nullptr);
    // Null is the answer for a rarity without requirements of its own, so callers must test the
    // pointer before using it.
    EXPECT_NE(cohort.GetModifierRequirements(RarityType::LEGENDARY), nullptr);
    EXPECT_EQ(cohort.GetModifierRequirements(RarityType::COMMON), nullptr);
}

}  // namespace
}  // namespace quorvane::test
