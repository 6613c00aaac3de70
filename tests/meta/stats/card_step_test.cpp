/*
 * Checks how cards, talent modifiers and direct writes end up in the per-unit, per-tower and
 * per-ability figures. The card and talent tests fill the fake owners, call RecalculatePlayerStats
 * and only then read the repositories, which that call fills. One test leaves the sheet out and
 * writes to the unit and ability repositories itself. Where a unit or tower has no bag of its own,
 * addresses are compared, which shows that the definition's own map comes back and not an equal
 * copy.
 */
#include "meta/stats/group_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"
#include "stat_definitions.h"

namespace quorvane::test {
namespace {

using enum UnitStatType;

TEST_F(StatSheetWithDefinitionsTest, CardsOfOneUnitSumInOneBaseBagAndTheUnitIsActiveOnce) {
    // An assertion and not an expectation: the rest of the test dereferences the definitions, so a
    // failed load has to stop it here and print the content errors.
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    // The knight is spread over two heroes: 40 + 60 gives a base HP of 100, while DAMAGE stays at
    // the single 5. Its second card must not list it again, so the active units are the knight,
    // then the archer.
    collectibles.heroes = {
        Hero({}, {UnitCard(defs.knight, {{HP, 40}, {DAMAGE, 5}})}),
        Hero({}, {UnitCard(defs.knight, {{HP, 60}}), UnitCard(defs.archer, {{DAMAGE, 7}})})};
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(std::vector<const UnitData*>(sheet.ActiveUnits().begin(), sheet.ActiveUnits().end()),
              (std::vector<const UnitData*>{defs.knight, defs.archer}));
    const auto& knight = unitStats.GetBaseStats(defs.knight);
    EXPECT_FLOAT_EQ(knight.at(HP), 100.0f);
    EXPECT_FLOAT_EQ(knight.at(DAMAGE), 5.0f);
    // A unit that no card wrote reads its authored stats, the definition's own map.
    EXPECT_EQ(&unitStats.GetBaseStats(defs.skeleton), &defs.skeleton->Stats());
}

TEST_F(StatSheetWithDefinitionsTest, TowerCardsWriteTowerBagsAndOtherBuildingsOnlyTheirModifiers) {
    const BaseModifier* bonus = Make<UnitAddStatModifier>(SPEED, 1.0f);
    // Unlocked but with neither a unit nor a tower, so all it can give is its modifier, the SPEED
    // of 1 read from the unit totals below.
    CardStats noBuilding = Card(true, {bonus});
    CardStats locked = UnitCard(defs.archer, {{HP, 500}});
    // Locking the card after it is built keeps its 500 HP in place, so the empty unit bags below
    // show that the lock is what keeps it out.
    locked.unlocked = false;
    collectibles.heroes = {Hero({}, {TowerCard(defs.ballista, {{DAMAGE, 12}}), noBuilding, locked})};
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(sheet.ActiveTowers().Size(), 1u);
    EXPECT_TRUE(sheet.ActiveTowers().Contains(defs.ballista));
    EXPECT_FLOAT_EQ(towerStats.GetBaseStats(defs.ballista).at(DAMAGE), 12.0f);
    EXPECT_EQ(&towerStats.GetBaseStats(defs.totem), &defs.totem->Stats());
    EXPECT_EQ(sheet.ActiveUnits().Size(), 0u);
    EXPECT_TRUE(unitStats.BaseUnitStats().empty());
    EXPECT_FLOAT_EQ(unitStats.TotalUnitStats().at(SPEED), 1.0f);
}

TEST_F(StatSheetWithDefinitionsTest, ModifiedStatsAreTheTotalsWithTheUnitsOwnBagAddedIn) {
    // HP exists in both bags and sums to 10 + 5 = 15, SPEED only in the knight's own bag, and the
    // archer sees just the total of 10. Multipliers add up the same way: 0.1 + 0.2 = 0.3.
    unitStats.IncreaseTotalStat(HP, 10);
    unitStats.IncreaseTargetStat(defs.knight, HP, 5);
    unitStats.IncreaseTargetStat(defs.knight, SPEED, 2);
    unitStats.IncreaseTotalMultiplier(DAMAGE, 0.1f);
    unitStats.IncreaseTargetMultiplier(defs.knight, DAMAGE, 0.2f);
    // A base value stays apart from the modified stats: HP reads 15 below, not 115.
    unitStats.SetupBaseValue(defs.knight, HP, 100);
    EXPECT_EQ(unitStats.GetModifiedStats(defs.knight),
              (OrderedMap<UnitStatType, float>{{HP, 15}, {SPEED, 2}}));
    EXPECT_EQ(unitStats.GetModifiedStats(defs.archer), (OrderedMap<UnitStatType, float>{{HP, 10}}));
    EXPECT_FLOAT_EQ(unitStats.GetModifiedMultipliers(defs.knight).at(DAMAGE), 0.3f);
    // ResetModifiers clears totals and unit bags but keeps base values; Reset drops those too. The
    // knight's authored HP is also 100, so only the address shows that the base bag is gone.
    unitStats.ResetModifiers();
    EXPECT_TRUE(unitStats.GetModifiedStats(defs.knight).empty());
    EXPECT_FLOAT_EQ(unitStats.GetBaseStats(defs.knight).at(HP), 100.0f);
    unitStats.Reset();
    EXPECT_EQ(&unitStats.GetBaseStats(defs.knight), &defs.knight->Stats());

    abilityStats.IncreaseTotalStat(AbilityStatType::DAMAGE, 1);
    abilityStats.IncreaseTargetStat(defs.sword, AbilityStatType::DAMAGE, 2);
    EXPECT_FLOAT_EQ(abilityStats.GetAbilityStats(defs.sword).at(AbilityStatType::DAMAGE), 3.0f);
    EXPECT_FLOAT_EQ(abilityStats.GetAbilityStats(defs.arrow).at(AbilityStatType::DAMAGE), 1.0f);
    EXPECT_TRUE(abilityStats.GetAbilityMultipliers(defs.arrow).empty());
}

// A talent's group modifier comes first in the list, yet it reaches the units of cards collected after it.
TEST_F(StatSheetWithDefinitionsTest, GroupModifiersReachEveryActiveUnitWhateverTheirPlaceInTheList) {
    talents.modifiers = {Make<UnitGroupMultiplyStatModifier>(UnitGroupType::ALL_UNITS, DAMAGE, 0.1f)};
    collectibles.heroes = {Hero({}, {UnitCard(defs.knight), UnitCard(defs.archer)})};
    sheet.RecalculatePlayerStats();
    // The group modifier is written into each unit's own bag, not into the totals, so it can only
    // be applied once the active units are known.
    EXPECT_FLOAT_EQ(unitStats.TargetUnitMultipliers().at(defs.knight).Data().at(DAMAGE), 0.1f);
    EXPECT_FLOAT_EQ(unitStats.TargetUnitMultipliers().at(defs.archer).Data().at(DAMAGE), 0.1f);
}

TEST_F(StatSheetWithDefinitionsTest, WithNoActiveHeroOnlyTalentsFillTheSheet) {
    // With no active unit the group modifier has nowhere to write, so the HP total is 3 and not 8.
    talents.modifiers = {Make<UnitGroupAddStatModifier>(UnitGroupType::ALL_UNITS, HP, 5.0f),
                         Make<UnitAddStatModifier>(HP, 3.0f)};
    sheet.RecalculatePlayerStats();
    EXPECT_TRUE(unitStats.TargetUnitStats().empty());
    EXPECT_EQ(unitStats.TotalUnitStats(), (OrderedMap<UnitStatType, float>{{HP, 3}}));
    EXPECT_TRUE(towerStats.TotalTowerStats().empty());
}

}  // namespace
}  // namespace quorvane::test
