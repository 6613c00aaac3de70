/*
 * Pins what building upgrade modules say about themselves and when they claim to have an effect.
 * WithModules wraps a list of modules in one upgrade with the guid "u", and ModulesOf reads it
 * back in authored order, so expected texts are matched by position. The tests move from plain
 * descriptions to level scaling, to effects judged from a card's authored data, and on to previews
 * against a StandingBuilding whose numbers the test sets by hand. The last test covers the
 * rounding helpers for card texts.
 */
#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/effect_modules.h"
#include "defs/buildings/standing_building.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/stats/stat_texts.h"
#include "defs/units/definitions_fixture.h"
#include "defs/upgrades/building_upgrades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The modules of one upgrade, in authored order.
const BuildingUpgradeModules& ModulesOf(const Definitions& defs) {
    // The guid is the one WithModules writes. The reference points into defs, so defs must outlive
    // it.
    return defs.Get<ModularBuildingUpgrade>("u").Modules();
}

// Takes the bare module objects, separated by commas, and adds the brackets itself. The extra
// files are taken by value, so the upgrade can be appended without touching the caller's list.
Definitions WithModules(const std::string& modules, DefinitionFiles more = {}) {
    more.push_back(
        {"upgrades/u.json",
         R"({"guid": "u", "$type": "ModularBuildingUpgrade", "upgradeModuleHolder": [)" + modules + "]}"});
    return Definitions(more);
}

TEST(BuildingUpgradeModules, DescribeThemselves) {
    const Definitions defs = WithModules(R"(
        {"$type": "AddStatBuildingUpgradeModule", "statType": "DAMAGE", "value": 0.4},
        {"$type": "AddStatBuildingUpgradeModule", "statType": "DAMAGE", "value": 1.6},
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2},
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "REGENERATION_PERCENT", "value": 0.025},
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE_REDUCTION_PERCENT", "value": -0.5},
        {"$type": "GlobalAddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT"},
        {"$type": "AddStatAbilityBuildingUpgradeModule", "statType": "DAMAGE_CRIT_CHANCE", "value": 0.1},
        {"$type": "GlobalAddStatAbilityBuildingUpgradeModule", "statType": "TARGETS_AMOUNT", "value": -1.5},
        {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP", "multiplier": -0.2},
        {"$type": "MultiplyStatBuildingUpgradeModule", "statType": "DAMAGE"},
        {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "statType": "ATTACK_SPEED", "percent": 0.125},
        {"$type": "GlobalMultiplyStatAbilityBuildingUpgradeModule", "statType": "CAST_RANGE", "percent": 0.004},
        {"$type": "GlobalAddCurrentStatUnitBuildingUpgradeModule", "multiplier": 0.5},
        {"$type": "GlobalAddCurrentStatAbilityBuildingUpgradeModule", "statType": "RADIUS", "multiplier": 0.25},
        {"$type": "GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule", "statType": "HEAL_AMOUNT"},
        {"$type": "GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE"},
        {"$type": "UnitsAmountRangeBuildingUpgradeModule", "minUnitsAmount": 2, "maxUnitsAmount": 4},
        {"$type": "LevelUpBuildingUpgradeModule"},
        {"$type": "FightStartBuffBuildingUpgradeModule", "description": "Fury"},
        {"$type": "AddDebuffAbilityBuildingUpgradeModule", "description": "Burns"})");
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    std::vector<std::string> texts;
    // Texts are collected in authored order, because ElementsAre compares position by position. A
    // new module above needs its text at the same place below.
    for (const auto& module : ModulesOf(defs))
        texts.push_back(module->GetDescription());
    EXPECT_THAT(texts,
                ::testing::ElementsAre(
                    "ATK: 0", "ATK: +2", "ATK: +2", "Regen: +2.5%", "Damage Reduction: +-0.5", "Units: +1",
                    "Crit Chance: +10%", "Targets: -2", "HP: -20%", "ATK: +10%", "ATK Speed: +13%",
                    "ATK Distance: 0%", "Units: +50%", "Ability Radius: +25%", "Heal per adjacent unit: +10%",
                    "ATK per occupied adjacent slot: +10%", "Units: 2-4", "Level Up", "Fury", "Burns"));
}

// A level multiplier is added on top of the authored value: 2 x (1 + 0.5) = 3. Zero therefore
// means no change, and it is the answer for a null map, for a stat the map lacks, and for modules
// that do not scale.
TEST(BuildingUpgradeModules, OnlyAddStatUnitModulesScaleWithTheCardLevel) {
    const Definitions defs = WithModules(R"(
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2},
        {"$type": "GlobalAddStatUnitBuildingUpgradeModule", "statType": "HP", "value": 10},
        {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE"})");
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& modules = ModulesOf(defs);
    const UnitStatMultipliers levels{{UnitStatType::DAMAGE, 0.5f}};
    EXPECT_EQ(modules[0]->GetLevelMultiplier(&levels), 0.5f);
    EXPECT_EQ(modules[0]->GetDescriptionScaled(modules[0]->GetLevelMultiplier(&levels)), "ATK: +3");
    EXPECT_EQ(modules[0]->GetLevelMultiplier(nullptr), 0.0f);
    // The map lacks HP, so the plain value applies.
    EXPECT_EQ(modules[1]->GetLevelMultiplier(&levels), 0.0f);
    EXPECT_EQ(modules[1]->LevelMultiplierStatType(), UnitStatType::HP);
    // DAMAGE is in the map, but a proportional module does not look it up. Its text stays at +10%
    // even when a multiplier is passed in directly.
    EXPECT_EQ(modules[2]->GetLevelMultiplier(&levels), 0.0f);
    EXPECT_EQ(modules[2]->GetDescriptionScaled(0.5f), "ATK: +10%");
}

TEST(BuildingUpgradeModules, JudgeFromACardsAuthoredDataWhetherTheyWouldChangeItsBuilding) {
    const Definitions defs = WithModules(
        R"(
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT"},
        {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT"},
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "HP"},
        {"$type": "GlobalAddCurrentStatUnitBuildingUpgradeModule", "statType": "HP"},
        {"$type": "UnitsAmountRangeBuildingUpgradeModule"},
        {"$type": "AddStatAbilityBuildingUpgradeModule", "statType": "DAMAGE"},
        {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "statType": "RADIUS", "percent": 0.1},
        {"$type": "GlobalAddCurrentStatAbilityBuildingUpgradeModule", "targetAbility": "DEATH",
         "statType": "RADIUS"},
        {"$type": "LevelUpBuildingUpgradeModule"})",
        {
            {"units/full.json", R"({"guid": "unit.full", "maxUnitsAmount": 3, "mainAbility": "a.full",
                "deathAbility": "a.blast", "stats": {"UNITS_AMOUNT": 3}})"},
            {"units/room.json", R"({"guid": "unit.room", "maxUnitsAmount": 4, "stats": {"UNITS_AMOUNT": 3,
                "DAMAGE": 5}})"},
            {"units/random.json", R"({"guid": "unit.random", "unitsAmountType": "RANDOM"})"},
            {"abilities/full.json", R"({"guid": "a.full", "floatStats": {"DAMAGE": 7}})"},
            {"abilities/blast.json", R"({"guid": "a.blast", "floatStats": {"RADIUS": 2}})"},
            {"abilities/bolt.json", R"({"guid": "a.bolt", "floatStats": {"RADIUS": 1}})"},
            {"towers/t.json", R"({"guid": "tower.t", "mainAbility": "a.bolt"})"},
            {"buildings/full.json",
             R"({"guid": "b.full", "$type": "UnitSpawnBuildingData", "spawnUnit": "unit.full"})"},
            {"buildings/room.json",
             R"({"guid": "b.room", "$type": "GraveyardBuildingData", "spawnUnit": "unit.room"})"},
            {"buildings/random.json",
             R"({"guid": "b.random", "$type": "UnitSpawnBuildingData", "spawnUnit": "unit.random"})"},
            {"buildings/tower.json",
             R"({"guid": "b.tower", "$type": "TowerBuildingData", "towerData": "tower.t"})"},
        });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& modules = ModulesOf(defs);
    // Rows follow the modules; columns are the full, roomy, random and tower cards.
    const std::vector<std::vector<bool>> expected{
        {false, true, false, false},  // units amount: only below the maximum of a fixed count
        {false, true, false, false},  // the same for a proportional change
        {true, true, true, true},     // any other unit stat, the tower's own stats included
        {true, true, true, false},    // a current unit value needs units
        {false, false, true, false},  // a units range needs a random count
        {false, true, false, false},  // main DAMAGE is the owner's authored DAMAGE, not the ability's
        {false, false, false, true},  // the tower's main ability has a radius
        {true, false, false, false},  // the death ability of a unit; a tower has none
        {true, true, true, true},
    };
    // The order must match the columns above. The loop runs over the modules and indexes expected
    // with the same row, so a module added above needs a row of its own.
    const char* cards[] = {"b.full", "b.room", "b.random", "b.tower"};
    for (std::size_t row = 0; row < modules.size(); ++row)
        for (std::size_t column = 0; column < 4; ++column)
            EXPECT_EQ(modules[row]->WouldHaveEffect(defs.Get<BaseBuildingData>(cards[column])),
                      expected[row][column])
                << "module " << row << " on " << cards[column];
}

// Leaving a list out and authoring an empty one mean different things: the first module gets the
// default stats, while the second has an empty unitStats and so buffs no unit stat. An authored
// list replaces the default entirely and keeps its own order, here RADIUS before DAMAGE.
TEST(BuildingUpgradeModules, AFightStartBuffBuffsHpDamageSpeedAndAttackSpeedUnlessToldOtherwise) {
    const Definitions defs = WithModules(R"(
        {"$type": "FightStartBuffBuildingUpgradeModule"},
        {"$type": "FightStartBuffBuildingUpgradeModule", "unitStats": [], "abilityStats": ["RADIUS", "DAMAGE"]})");
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    // A dynamic_cast to a reference throws when the type is wrong, so a module of another kind
    // fails the test here.
    const auto& plain = dynamic_cast<const FightStartBuffBuildingUpgradeModule&>(*ModulesOf(defs)[0]);
    EXPECT_THAT(plain.UnitStats(),
                ::testing::ElementsAre(UnitStatType::HP, UnitStatType::DAMAGE, UnitStatType::SPEED));
    EXPECT_THAT(plain.AbilityStats(), ::testing::ElementsAre(AbilityStatType::ATTACK_SPEED));
    EXPECT_EQ(plain.Duration(), 5.0f);
    EXPECT_EQ(plain.StatMultiplier(), 1.0f);
    // Asks at run time whether the module also implements the global interface; the pointer form
    // gives null if it does not.
    EXPECT_NE(dynamic_cast<const IGlobalBuildingUpgradeModule*>(&plain), nullptr);
    const auto& told = dynamic_cast<const FightStartBuffBuildingUpgradeModule&>(*ModulesOf(defs)[1]);
    EXPECT_THAT(told.UnitStats(), ::testing::IsEmpty());
    EXPECT_THAT(told.AbilityStats(),
                ::testing::ElementsAre(AbilityStatType::RADIUS, AbilityStatType::DAMAGE));
}

// The texts of the modules on a standing building: a level-up preview line and the current value with the
// value after the module.
TEST(BuildingUpgradeModules, DescribeWhatTheyWouldDoToAStandingBuilding) {
    const Definitions defs =
        WithModules(R"(
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2},
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT", "value": 2},
        {"$type": "AddStatBuildingUpgradeModule", "statType": "DAMAGE", "value": 1.6},
        {"$type": "MultiplyStatBuildingUpgradeModule", "statType": "DAMAGE", "multiplier": 0.125},
        {"$type": "MultiplyStatBuildingUpgradeModule", "statType": "DAMAGE", "sourceType": "CURRENT_STAT"},
        {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP", "multiplier": -0.2},
        {"$type": "GlobalAddCurrentStatUnitBuildingUpgradeModule", "multiplier": 1},
        {"$type": "GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE"},
        {"$type": "AddStatAbilityBuildingUpgradeModule", "statType": "DAMAGE_CRIT_CHANCE", "value": 0.1},
        {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "statType": "ATTACK_SPEED", "percent": 0.125,
         "sourceType": "CURRENT_STAT"},
        {"$type": "GlobalAddCurrentStatAbilityBuildingUpgradeModule", "statType": "RADIUS", "multiplier": 0.25},
        {"$type": "LevelUpBuildingUpgradeModule"},
        {"$type": "UnitsAmountRangeBuildingUpgradeModule", "minUnitsAmount": 2, "maxUnitsAmount": 4},
        {"$type": "FightStartBuffBuildingUpgradeModule", "description": "Fury"})",
                    {{"buildings/b.json", R"({"guid": "b", "$type": "CastleBuildingData"})"}});
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    // The castle card authors nothing that the previews could use, so the numbers in the expected
    // texts come from the values set here and from the modules.
    StandingBuilding building(defs.Get<BaseBuildingData>("b"));
    // Index 1 is level 2, so a level-up is shown as Lv. 2 -> Lv. 3.
    building.levelIndex = 1;
    // Caps the unit previews: 3 + 2 = 5 and 3 + 1 x 3 = 6 both show as 4.
    building.maxUnitsAmount = 4;
    // Units and the building itself hold separate stats. DAMAGE is 10 for the units and 110 for
    // the building, so each text reveals which of the two its module read.
    building.unitFinal = {
        {UnitStatType::DAMAGE, 10}, {UnitStatType::UNITS_AMOUNT, 3}, {UnitStatType::HP, 50}};
    // Base and final differ so that the source of a share is visible: -20% of the base 40 is -8,
    // and 50 - 8 = 42. A share of the final 50 would have given 40.
    building.unitBase = {{UnitStatType::HP, 40}};
    building.buildingFinal = {{UnitStatType::DAMAGE, 110}};
    // The same for the building: 0.125 x 100 is added to 110 for 122.5, while the module with
    // CURRENT_STAT takes 0.1 x 110 and reaches 121.
    building.buildingBase = {{UnitStatType::DAMAGE, 100}};
    // Says which ability the values below belong to. Modules aimed at the main ability can use
    // them: 0.05 + 0.1 = 15%, 4 + 0.125 x 4 = 4.5 and 2 + 0.25 x 2 = 2.5.
    building.ability = AbilityTargetType::MAIN;
    building.abilityFinal = {{AbilityStatType::DAMAGE_CRIT_CHANCE, 0.05f},
                             {AbilityStatType::ATTACK_SPEED, 4},
                             {AbilityStatType::RADIUS, 2}};
    // Holds the range text shown now and the bonus on top of a range. The module's range of 2-4
    // becomes 3-5 with the bonus of 1.
    building.randomUnitsAmount = RandomUnitsAmountText{"2-3", 1};

    std::vector<std::string> shortTexts;
    std::vector<std::string> longTexts;
    for (const auto& module : ModulesOf(defs)) {
        shortTexts.push_back(module->GetShortDescription(building));
        longTexts.push_back(module->GetLongDescription(building));
    }
    // Short texts show the module's own amount and keep one decimal, so 1.6 and 12.5% appear here
    // where the plain descriptions round to +2 and +13%. The level-up line is the exception that
    // needs the building, as it names the level to be reached.
    EXPECT_THAT(shortTexts, ::testing::ElementsAre(
                                "ATK: +2", "Units: +2", "ATK: +1.6", "ATK: +12.5%", "ATK: +10%", "HP: -20%",
                                "Units: +100%", "ATK per occupied adjacent slot: +10%", "Crit Chance: +10%",
                                "ATK Speed: +12.5%", "Ability Radius: +25%", "Lv. 3", "Units: 2-4", "Fury"));
    // Modules without a single value to compare, such as the one that counts occupied slots and
    // the fight start buff, repeat their short text and show no before and after.
    EXPECT_THAT(longTexts, ::testing::ElementsAre(
                               "ATK: 10 -> 12",
                               "Units: 3 -> 4",      // capped at the unit's maximum
                               "ATK: 110 -> 111.6",  // the building's own stats
                               "ATK: 110 -> 122.5",  // a share of the base
                               "ATK: 110 -> 121",    // a share of the current value
                               "HP: 50 -> 42",       // a share of the units' base
                               "Units: 3 -> 4",      // the current value added, within the maximum
                               "ATK per occupied adjacent slot: +10%", "Crit Chance: 5% -> 15%",
                               "ATK Speed: 4 -> 4.5", "Ability Radius: 2 -> 2.5", "Level Up: Lv. 2 -> Lv. 3",
                               "Units: 2-3 -> 3-5",  // the new range keeps the bonus
                               "Fury"));
    // Grown by a buff card's level multiplier.
    EXPECT_EQ(ModulesOf(defs)[0]->GetLongDescriptionScaled(building, 0.5f), "ATK: 10 -> 13");
    // A module on the building's own stats ignores the level multiplier, so its text is the same
    // as without one.
    EXPECT_EQ(ModulesOf(defs)[3]->GetLongDescriptionScaled(building, 0.5f), "ATK: 110 -> 122.5");
}

// Two kinds of fallback appear. Unit modules on a building without units use the building's own
// stats where they can, and modules whose ability or units are missing show their plain
// description, with no before and after.
TEST(BuildingUpgradeModules, FallBackToTheirPlainTextWhenWhatTheyWouldChangeIsMissing) {
    const Definitions defs =
        WithModules(R"(
        {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT", "value": 5},
        {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE"},
        {"$type": "GlobalAddCurrentStatUnitBuildingUpgradeModule", "multiplier": 1},
        {"$type": "AddStatAbilityBuildingUpgradeModule", "targetAbility": "DEATH", "statType": "RADIUS"},
        {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "targetAbility": "DEATH", "statType": "RADIUS"},
        {"$type": "GlobalAddCurrentStatAbilityBuildingUpgradeModule", "targetAbility": "DEATH"},
        {"$type": "UnitsAmountRangeBuildingUpgradeModule"})",
                    {{"buildings/b.json", R"({"guid": "b", "$type": "CastleBuildingData"})"}});
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    // A building without units or a death ability, with a fixed count.
    StandingBuilding building(defs.Get<BaseBuildingData>("b"));
    building.hasUnits = false;
    // A decoy: 999 in a text would mean that a module read unit stats although the building has no
    // units.
    building.unitFinal = {{UnitStatType::DAMAGE, 999}};
    // These are the values the unit modules fall back to: 1 + 5 = 6 for the count, and 20 + 0.1 x
    // 20 = 22 for DAMAGE.
    building.buildingFinal = {{UnitStatType::UNITS_AMOUNT, 1}, {UnitStatType::DAMAGE, 20}};
    building.buildingBase = {{UnitStatType::DAMAGE, 20}};
    // The building's values are for the main ability, while the modules below aim at DEATH, so
    // they find nothing to compare with and show their defaults.
    building.ability = AbilityTargetType::MAIN;
    std::vector<std::string> texts;
    for (const auto& module : ModulesOf(defs))
        texts.push_back(module->GetLongDescription(building));
    EXPECT_THAT(texts, ::testing::ElementsAre("Units: 1 -> 6",  // no units, so no maximum either
                                              "ATK: 20 -> 22", "Units: +100%", "Ability Radius: +1",
                                              "Ability Radius: 0%", "ATK Speed: +100%", "Units: 1-1"));
}

// Halves round away from zero, so 2.5 gives +3 and -1.5 gives -2. A value that rounds to zero
// loses its sign, which keeps "-0" out of card texts.
TEST(StatTexts, RoundAsCardTextsDo) {
    EXPECT_EQ(SignedWhole(0.4f), "0");
    EXPECT_EQ(SignedWhole(-0.4f), "0");
    EXPECT_EQ(SignedWhole(2.5f), "+3");
    EXPECT_EQ(SignedWhole(-1.5f), "-2");
    // Gives the sign to put in front of a number that prints its own minus: a plus for zero, and
    // nothing for a negative value, which would otherwise show two signs.
    EXPECT_EQ(PlainSign(0), "+");
    EXPECT_EQ(PlainSign(-1), "");
    // A decimal of zero is dropped, so 2 stays "2". The float 2.25 is exact, so it is a true half
    // and shows that halves go up to 2.3 and not to the even digit 2.2.
    EXPECT_EQ(OneDecimal(2), "2");
    EXPECT_EQ(OneDecimal(2.25f), "2.3");
    // Takes a fraction and gives percent with at most one decimal and no percent sign: 0.33333
    // becomes 33.3. Negative values keep their minus, positive ones get no plus.
    EXPECT_EQ(RoundedPercent(0.125f), "12.5");
    EXPECT_EQ(RoundedPercent(0.1f), "10");
    EXPECT_EQ(RoundedPercent(-0.2f), "-20");
    EXPECT_EQ(RoundedPercent(0.33333f), "33.3");
}

}  // namespace
}  // namespace quorvane::test
