/*
 * Loads the game's own content and holds it to rules that span many records: waves name only
 * enemies, each enemy theme has a full roster, each player unit and tower has a building card, and
 * upgrade texts promise real amounts. The fixture registers the kinds and loads the database anew
 * for each of its tests, which then walk all records of a kind or look up a known guid. The
 * closing test feeds hand-made faulty records to the same unit rules, to show that they report
 * each breach.
 */
#include "definitions_fixture.h"
#include "defs/abilities/ability_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/tower_data.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/game_definitions.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stage_rules.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/unit_data.h"
#include "defs/units/units_kinds.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "defs/upgrades/building_upgrades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace quorvane::test {
namespace {

class GameDefinitions : public ::testing::Test {
  protected:
    GameDefinitions() : database(kinds) {
        // The kinds are registered before Load, which needs them to read the records.
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterStagesKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterCardsKinds(kinds);
        database.Load(QUORVANE_TEST_CONTENT);
    }

    // Has to stay above the database: members are built in the order of declaration, and the
    // database's constructor is handed this registry.
    KindRegistry kinds;
    ContentDatabase database;
};

TEST_F(GameDefinitions, LoadWithEveryReferenceResolvedAndKeepTheRules) {
    EXPECT_THAT(ErrorsOfThisLayer(database), ::testing::IsEmpty()) << ToString(ErrorsOfThisLayer(database));
    // ADD_FAILURE does not end the test, so one run lists all the broken rules.
    for (const ContentError& error : CheckUnitsRules(database))
        ADD_FAILURE() << error.ToString();
}

TEST_F(GameDefinitions, EveryWaveEnemyIsAnEnemyUnitAndEveryUnitIsDrawnByARig) {
    for (const WaveSpawnPatternsJsonData* waves : database.All<WaveSpawnPatternsJsonData>())
        for (const WaveSpawnJsonWave& wave : waves->waves)
            for (const auto& cell : wave) {
                // A wave may leave cells empty, and those name no unit.
                if (!cell)
                    continue;
                const UnitData* unit = database.Find<UnitData>(cell->g);
                // Fatal, since the next line reads through the pointer. The message names the wave
                // record as well as the guid it asks for.
                ASSERT_NE(unit, nullptr) << waves->guid << " names " << cell->g;
                EXPECT_EQ(unit->UnitType(), UnitType::ENEMY) << cell->g;
            }
    int players = 0;
    // Per theme, how many enemies of each category it has.
    std::map<UnitTheme, std::map<EnemyCategory, int>> roster;
    for (const UnitData* unit : database.All<UnitData>()) {
        EXPECT_NE(unit->Rig(), nullptr) << unit->Guid();
        // The comparison counts as 1 or 0.
        players += unit->UnitType() == UnitType::PLAYER;
        // Indexing the map creates the theme's entry, so it is done for enemies alone; a theme
        // that only players use must not count as a roster.
        if (unit->UnitType() == UnitType::ENEMY)
            ++roster[unit->Theme()][unit->EnemyCategory()];
    }
    EXPECT_EQ(players, 14);
    // Every enemy theme is a whole roster: five regular enemies, a mini-boss and a boss.
    EXPECT_EQ(roster.size(), 4u);
    for (const auto& [theme, categories] : roster) {
        // Whole maps are compared, so a missing category, an extra one or a wrong count fails
        // alike.
        const std::map<EnemyCategory, int> whole{
            {EnemyCategory::REGULAR, 5}, {EnemyCategory::MINI_BOSS, 1}, {EnemyCategory::BOSS, 1}};
        EXPECT_EQ(categories, whole) << "theme " << static_cast<int>(theme);
    }
}

TEST_F(GameDefinitions, EveryPlayerUnitAndTowerHasABuildingCard) {
    const auto* all = database.Find<BuildingDataCollection>("buildings.all");
    ASSERT_NE(all, nullptr);
    // Units and towers are different types, so their addresses are kept as plain pointers in one
    // set. Two cards for the same unit leave one entry: the test asks whether a card exists, not
    // how many.
    std::set<const void*> placed;
    for (const Ref<BaseBuildingData>& card : all->BuildingDataList()) {
        placed.insert(BuildingDataStatResolver::GetUnitData(card.Get()));
        // Two kinds of building card lead to a tower, and each is asked through its own type.
        if (const auto* tower = dynamic_cast<const TowerBuildingData*>(card.Get()))
            placed.insert(tower->TowerData());
        if (const auto* caster = dynamic_cast<const AbilityCastBuildingData*>(card.Get()))
            placed.insert(caster->TowerData());
    }
    // Works in both directions: a player unit must be reached by a card, and any other unit must
    // not be.
    for (const UnitData* unit : database.All<UnitData>())
        EXPECT_EQ(placed.count(unit), unit->UnitType() == UnitType::PLAYER ? 1u : 0u) << unit->Guid();
    for (const TowerData* tower : database.All<TowerData>())
        EXPECT_EQ(placed.count(tower), 1u) << tower->Guid();
}

// A graveyard raises a unit for every DEATHS_REQUIRED allied deaths and none once the figure is below 1, so
// its unit's figure has to outlast every cut: its own levels' and each in-run pick as often as it is offered.
TEST_F(GameDefinitions, EveryGraveyardStillRaisesAfterEveryCutOfItsDeathCount) {
    const std::vector<const ModularBuildingUpgrade*> upgrades = database.All<ModularBuildingUpgrade>();
    const std::vector<const GraveyardBuildingData*> graveyards = database.All<GraveyardBuildingData>();
    // Without a graveyard the loop below would pass without checking anything.
    ASSERT_FALSE(graveyards.empty());
    for (const GraveyardBuildingData* graveyard : graveyards) {
        ASSERT_NE(graveyard->SpawnUnit(), nullptr) << graveyard->Guid();
        float deaths = graveyard->SpawnUnit()->GetStat(UnitStatType::DEATHS_REQUIRED);
        // Takes the worst case: only modules that lower DEATHS_REQUIRED count, and ones that raise
        // it are left out. With a figure of 10, two level-ups of -1 and a pick of -2 offered three
        // times, 10 - 2 - 6 = 2 still passes.
        auto cut = [&deaths](const BuildingUpgradeModules& modules, int times) {
            for (const auto& module : modules)
                if (const auto* add = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(module.get()))
                    if (add->StatType() == UnitStatType::DEATHS_REQUIRED && add->Value() < 0)
                        deaths += add->Value() * static_cast<float>(times);
        };
        // Level-ups run from 1 up to and including MaxLevelIndex, and each is taken once.
        for (int level = 1; level <= graveyard->MaxLevelIndex(); ++level)
            cut(graveyard->GetLevelUp(level)->UpgradeModuleHolder(), 1);
        // An upgrade that cannot target this graveyard does not touch its figure. One that can is
        // taken as often as it allows.
        for (const ModularBuildingUpgrade* upgrade : upgrades)
            if (upgrade->CanTargetBuilding(graveyard))
                cut(upgrade->Modules(), upgrade->MaxUpgradesAmount());
        EXPECT_GE(deaths, 1.0f) << graveyard->Guid() << " raises nothing once every cut is taken";
    }
}

TEST_F(GameDefinitions, BuffCardTextsGrowWithTheUnitCardLevel) {
    const auto* card = database.Find<AddBuildingUpgrade>("card.battle_cry");
    ASSERT_NE(card, nullptr);
    // The card's base amount is 5, so a level multiplier of 0.5 shows 5 x (1 + 0.5) = 7.5. A null
    // pointer means no level growth.
    const UnitStatMultipliers levels{{UnitStatType::DAMAGE, 0.5f}};
    EXPECT_THAT(card->GetDescription(&levels),
                ::testing::ElementsAre("ATK +7.5 for one building's units or tower."));
    EXPECT_THAT(card->GetDescription(nullptr),
                ::testing::ElementsAre("ATK +5 for one building's units or tower."));
}

// An offer that reads "Explosion Damage: 0" promises nothing: every stat line of the game's in-run
// upgrades carries the amount the upgrade gives.
TEST_F(GameDefinitions, NoUpgradeOfferPromisesABareZero) {
    // A known offer is checked first, to show that the amount does reach the text.
    const auto* blast = database.Find<BaseGameplayUpgrade>("upgrade.blasting_arrows");
    ASSERT_NE(blast, nullptr);
    EXPECT_THAT(blast->GetDescription(), ::testing::Contains("Explosion Damage: +30%"));
    for (const BaseGameplayUpgrade* upgrade : database.All<BaseGameplayUpgrade>())
        for (const std::string& line : upgrade->GetDescription()) {
            // The colon and space are part of the match, so that a line ending in ": 10" or ":
            // 30%" is not taken for a zero.
            const bool zero = line.ends_with(": 0") || line.ends_with(": 0%");
            EXPECT_FALSE(zero) << upgrade->Guid() << " offers \"" << line << "\"";
        }
}

TEST(UnitsRules, ReportEachBreach) {
    Definitions defs({
        {"units/ok.json", R"({"guid": "unit.ok", "unitType": "PLAYER", "mainAbility": "ability.ok",
            "stats": {"HP": 100, "DAMAGE": 10, "SPEED": 2, "AGRO_RANGE": 5}})"},
        {"units/shy.json", R"({"guid": "unit.shy", "unitType": "PLAYER", "mainAbility": "ability.ok",
            "castleDamage": 0, "minUnitsAmount": 5, "maxUnitsAmount": 4,
            "stats": {"HP": 900, "DAMAGE": 0.5, "AGRO_RANGE": 5}})"},
        {"units/bare.json", R"({"guid": "unit.bare", "mainAbility": "ability.far"})"},
        {"units/healer.json", R"({"guid": "unit.healer", "mainAbility": "ability.heal",
            "secondaryAbility": "ability.ok", "stats": {"AGRO_RANGE": 7}})"},
        {"units/mender.json", R"({"guid": "unit.mender", "mainAbility": "ability.mend",
            "secondaryAbility": "ability.far_hit", "stats": {"AGRO_RANGE": 7}})"},
        {"units/lone_healer.json", R"({"guid": "unit.lone_healer", "mainAbility": "ability.heal_alone",
            "stats": {"AGRO_RANGE": 7}})"},
        {"towers/t.json", R"({"guid": "tower.t"})"},
        {"abilities/heal.json",
         R"({"guid": "ability.heal", "damageType": "HEAL", "floatStats": {"CAST_RANGE": 6}})"},
        {"abilities/mend.json",
         R"({"guid": "ability.mend", "damageType": "HEAL", "floatStats": {"CAST_RANGE": 6}})"},
        {"abilities/heal_alone.json", R"({"guid": "ability.heal_alone", "damageType": "HEAL"})"},
        {"abilities/far_hit.json", R"({"guid": "ability.far_hit", "floatStats": {"CAST_RANGE": 6}})"},
        {"abilities/ok.json", R"({"guid": "ability.ok", "floatStats": {"CAST_RANGE": 5}})"},
        {"abilities/far.json", R"({"guid": "ability.far", "castOnHit": "ability.loop",
            "floatStats": {"CAST_RANGE": 25, "TICK_INTERVAL": 0}})"},
        {"abilities/loop.json", R"({"guid": "ability.loop", "castOnHit": "ability.loop"})"},
    });
    // The records are well formed and their references resolve, so loading succeeds. The breaches
    // are found only by the rules that run afterwards.
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    std::vector<std::string> found;
    // The file part is the kind's folder and the record's guid, not the name of the file it was
    // read from.
    for (const ContentError& error : CheckUnitsRules(defs.database))
        found.push_back(error.file + ": " + error.path);
    // The match is exact, so unit.ok and unit.mender must stay unreported. The mender passes
    // because its secondary ability reaches 6, as far as its heal; the healer's reaches 5 against
    // 6, and the lone healer has no secondary at all. On castOnHit, ability.loop casts itself and
    // ability.far leads into that loop, so both are named. A new breach among these records needs
    // its own entry here.
    EXPECT_THAT(
        found, ::testing::UnorderedElementsAre(
                   "units/unit.shy: mainAbility", "towers/tower.t: mainAbility", "units/unit.shy: stats.HP",
                   "units/unit.shy: stats.DAMAGE", "units/unit.shy: stats.SPEED",
                   "units/unit.shy: castleDamage", "units/unit.shy: minUnitsAmount", "units/unit.bare: stats",
                   "units/unit.bare: mainAbility.floatStats.CAST_RANGE", "abilities/ability.far: castOnHit",
                   "abilities/ability.loop: castOnHit", "abilities/ability.far: floatStats.TICK_INTERVAL",
                   "units/unit.healer: secondaryAbility.floatStats.CAST_RANGE",
                   "units/unit.lone_healer: secondaryAbility"));
}

}  // namespace
}  // namespace quorvane::test
