/*
 * Checks how the sheet gathers modifiers from its owners and in which order they take effect. Most
 * tests fill the fakes, call RecalculatePlayerStats and compare the castle stats, the totals or
 * the list of applied modifiers. The last one calls Initialize instead and drives the sheet
 * through its inputs' events. Castle figures start from the fixture's defaults, 1000 health and 0
 * armour.
 */
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"
#include "stat_sheet_fixture.h"

namespace quorvane::test {
namespace {

using enum PlayerStatType;

TEST_F(StatSheetTest, TheCastleStartsFromItsDefaultsAndAdditionsComeBeforeMultipliers) {
    // The multiplier is listed first on purpose. Additions still go first: (1000 + 200) × 1.1 =
    // 1320, where list order would give 1300. Total power is the gain over the default in percent,
    // 320 / 1000 = 32.
    talents.modifiers = {Make<PlayerMultiplyStatModifier>(HEALTH_POINT, 0.1f),
                         Make<PlayerAddStatModifier>(HEALTH_POINT, 200.0f)};
    sheet.RecalculatePlayerStats();
    EXPECT_FLOAT_EQ(playerStats.Get(HEALTH_POINT), 1320.0f);
    EXPECT_FLOAT_EQ(playerStats.TotalPower(), 32.0f);
    EXPECT_EQ(playerStats.Get(CASTLE_DAMAGE_REDUCTION_PERCENT), 0.0f);  // neither configured nor modified
}

TEST_F(StatSheetTest, AStatWhoseDefaultIsZeroNeverCountsTowardsTotalPower) {
    // The gain is measured against the default, and a default of 0 gives nothing to measure by, so
    // 50 armour shows in the stat but not in the power.
    talents.modifiers = {Make<PlayerAddStatModifier>(ARMOR, 50.0f)};
    sheet.RecalculatePlayerStats();
    EXPECT_FLOAT_EQ(playerStats.Get(ARMOR), 50.0f);
    EXPECT_EQ(playerStats.TotalPower(), 0.0f);
}

TEST_F(StatSheetTest, EveryRecalculationStartsAfreshAndRefreshesButPowerChangesOnlyOnce) {
    talents.modifiers = {Make<PlayerAddStatModifier>(HEALTH_POINT, 100.0f),
                         Make<UnitAddStatModifier>(UnitStatType::DAMAGE, 5.0f)};
    int refreshed = 0;
    std::vector<float> powers;
    Connection a = sheet.OnRefreshed.Connect([&] { ++refreshed; });
    // Only a changed value is announced. The first pass moves the power to 10, as 100 is 10% of
    // 1000; the second ends at 10 again and stays silent, although the sheet refreshes both times.
    Connection b = playerStats.OnTotalPowerChanged.Connect([&](float value) { powers.push_back(value); });
    sheet.RecalculatePlayerStats();
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(powers, std::vector<float>{10.0f});
    EXPECT_FLOAT_EQ(playerStats.Get(HEALTH_POINT), 1100.0f);
    // Still 5 after two passes; totals that were not cleared in between would read 10.
    EXPECT_FLOAT_EQ(unitStats.TotalUnitStats().at(UnitStatType::DAMAGE), 5.0f);
    EXPECT_EQ(sheet.StatModifiers().size(), 2u);
}

TEST_F(StatSheetTest, ModifiersApplyTalentsFirstThenHeroesThenCardsThenTrackThenEquipment) {
    const BaseModifier* talent = Make<UnitAddStatModifier>(UnitStatType::HP, 1.0f);
    const BaseModifier* heroA = Make<UnitAddStatModifier>(UnitStatType::HP, 2.0f);
    const BaseModifier* heroB = Make<UnitAddStatModifier>(UnitStatType::HP, 3.0f);
    const BaseModifier* cardA = Make<UnitAddStatModifier>(UnitStatType::HP, 4.0f);
    const BaseModifier* cardB = Make<UnitAddStatModifier>(UnitStatType::HP, 5.0f);
    const BaseModifier* locked = Make<UnitAddStatModifier>(UnitStatType::HP, 100.0f);
    const BaseModifier* step = Make<UnitAddStatModifier>(UnitStatType::HP, 6.0f);
    const BaseModifier* worn = Make<UnitAddStatModifier>(UnitStatType::HP, 7.0f);
    talents.modifiers = {talent};
    // The own modifiers of both heroes come before the cards of either, so heroB precedes cardA.
    // The locked card's modifier and the null entry are dropped from the list.
    collectibles.heroes = {Hero({heroA}, {Card(true, {cardA}), Card(false, {locked})}),
                           Hero({heroB, nullptr}, {Card(true, {cardB})})};
    track.bought = {step};
    equipment.equipped = {Equipped(HEALTH_POINT, 50, {worn})};
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(sheet.StatModifiers(),
              (std::vector<const BaseModifier*>{talent, heroA, heroB, cardA, cardB, step, worn}));
    // 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28; the locked 100 would stand out at once. The item's main stat
    // is not in the modifier list, yet it adds its 50 to the castle.
    EXPECT_FLOAT_EQ(unitStats.TotalUnitStats().at(UnitStatType::HP), 28.0f);
    EXPECT_FLOAT_EQ(playerStats.Get(HEALTH_POINT), 1050.0f);
}

TEST_F(StatSheetTest, TrackAndEquipmentComeBeforeTheCastleMultipliers) {
    talents.modifiers = {Make<PlayerMultiplyStatModifier>(HEALTH_POINT, 0.5f)};
    track.bought = {Make<PlayerAddStatModifier>(HEALTH_POINT, 100.0f)};
    // Both gains are in before the talent multiplies: (1000 + 100 + 100) × 1.5 = 1800. A
    // multiplier applied first would give 1700.
    equipment.equipped = {Equipped(HEALTH_POINT, 100), Equipped(ARMOR, 3)};
    sheet.RecalculatePlayerStats();
    EXPECT_FLOAT_EQ(playerStats.Get(HEALTH_POINT), 1800.0f);
    EXPECT_FLOAT_EQ(playerStats.Get(ARMOR), 3.0f);
}

TEST_F(StatSheetTest, WithNothingBoughtOrEquippedOnlyTheOwnersModifiersCount) {
    sheet.RecalculatePlayerStats();
    // The two entries are the configured defaults, health and armour; they exist without any
    // modifier.
    EXPECT_EQ(playerStats.Stats().size(), 2u);
    EXPECT_FLOAT_EQ(playerStats.Get(HEALTH_POINT), 1000.0f);
    EXPECT_TRUE(unitStats.TotalUnitStats().empty());
    EXPECT_TRUE(sheet.StatModifiers().empty());
    EXPECT_EQ(sheet.ActiveUnits().Size(), 0u);
}

TEST_F(StatSheetTest, HeroLevelMultipliersRaiseEveryUnitAndTowerAlike) {
    // Levels of several heroes add up and do not compound: 0.25 + 0.5 = 0.75, not 1.25 × 1.5 - 1 =
    // 0.875. The same sum goes to the towers.
    collectibles.heroes = {Hero({}, {}, {{UnitStatType::DAMAGE, 0.25f}}),
                           Hero({}, {}, {{UnitStatType::DAMAGE, 0.5f}, {UnitStatType::HP, 0.1f}})};
    sheet.RecalculatePlayerStats();
    EXPECT_FLOAT_EQ(unitStats.GetTotalMultiplier(UnitStatType::DAMAGE), 0.75f);
    EXPECT_FLOAT_EQ(unitStats.GetTotalMultiplier(UnitStatType::HP), 0.1f);
    EXPECT_FLOAT_EQ(towerStats.TotalTowerStatsMultiplier().at(UnitStatType::DAMAGE), 0.75f);
}

TEST_F(StatSheetTest, EveryInputsChangeRecalculatesAfterInitialize) {
    int refreshed = 0;
    Connection counting = sheet.OnRefreshed.Connect([&] { ++refreshed; });
    // Initialize recalculates once by itself, hence the count of 1 before any event is raised.
    sheet.Initialize();
    EXPECT_EQ(refreshed, 1);
    talents.modifiers = {Make<PlayerAddStatModifier>(HEALTH_POINT, 1.0f)};
    // One event for each of the five inputs, which brings the count to 6. The castle ends at 1001
    // and not 1005, since each pass starts from the defaults.
    for (Event<>* change : {&collectibles.changed, &talents.drawn, &track.boughtOne, &equipment.changed,
                            &variants.OnVariantChanged})
        change->Raise();
    EXPECT_EQ(refreshed, 6);
    EXPECT_FLOAT_EQ(playerStats.Get(HEALTH_POINT), 1001.0f);
}

}  // namespace
}  // namespace quorvane::test
