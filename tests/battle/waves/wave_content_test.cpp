/*
 * Applies the wave rules to the game's own content and to small contents written to break them.
 * The GameWaves tests load the whole game content afresh for each test, then check the roster
 * against the units and each stage's wave file against what the loader makes of it. The WaveRules
 * tests compare the reported file and field, or file and message, with the breaches planted in
 * their files.
 */
#include "battle/waves/wave_content.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/wave_spawn_patterns_json_loader.h"
#include "battle/waves/waves_kinds.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/game_definitions.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stage_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::test {
namespace {

class GameWaves : public ::testing::Test {
  protected:
    // The database is constructed on a registry that is still empty; the kinds must all be
    // registered before Load reads the files.
    GameWaves() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterWaveTestKinds(kinds);
        database.Load(QUORVANE_TEST_CONTENT);
        // Load errors are non-fatal failures, so all of them are listed and not just the first.
        for (const ContentError& error : ErrorsOfThisLayer(database))
            ADD_FAILURE() << error.ToString();
        roster = database.Find<EnemyConfig>("enemy_config.main");
    }

    // Declared before the database, whose constructor takes it.
    KindRegistry kinds;
    ContentDatabase database;
    // Stays null when the content has no such record, so the tests that use it assert it first.
    const EnemyConfig* roster = nullptr;
};

TEST_F(GameWaves, KeepTheWaveRules) {
    for (const ContentError& error : CheckWavesRules(database))
        ADD_FAILURE() << error.ToString();
}

TEST_F(GameWaves, TheRosterListsEveryEnemyUnit) {
    ASSERT_NE(roster, nullptr);
    // Comparing the two conditions checks both directions: an enemy left off the roster fails, and
    // so does a unit of another type that is on it.
    for (const UnitData* unit : database.All<UnitData>())
        EXPECT_EQ(roster->GetByGuid(unit->Guid()) != nullptr, unit->UnitType() == UnitType::ENEMY)
            << unit->Guid();
}

TEST_F(GameWaves, EveryStageLoadsEveryGroupOfItsWaveFile) {
    ASSERT_NE(roster, nullptr);
    for (const StageData* stage : database.All<StageData>()) {
        ASSERT_NE(stage->WaveSpawnPatternsJson(), nullptr) << stage->Guid();
        const WaveSpawnPatternsJsonData& file = *stage->WaveSpawnPatternsJson();
        // A capture per stage ties the text to one load. The loader logs a guid it cannot find and
        // carries on, so an empty log is needed as well as a result.
        log::Capture captured;
        const auto waves = WaveSpawnPatternsJsonLoader::Load(file, *roster);
        ASSERT_TRUE(waves) << captured.Text();
        EXPECT_EQ(captured.Text(), "");
        // Fatal on a mismatch, because the loop below uses the loaded wave count to index the
        // file's waves.
        ASSERT_EQ(waves->WavesAmount(), stage->GetWavesCount());
        for (int w = 0; w < waves->WavesAmount(); ++w) {
            // Only cells that are present with an amount above 0 become slots, so the expected
            // count leaves out the same cells as the loader.
            const auto groups = std::count_if(file.waves[w].begin(), file.waves[w].end(),
                                              [](const auto& cell) { return cell && cell->Amount() > 0; });
            EXPECT_EQ(static_cast<long>(waves->GetWaveSpawnSlots(w).size()), groups) << file.guid << " " << w;
            EXPECT_FALSE(waves->GetWaveSpawnSlots(w).empty()) << file.guid << " " << w;
        }
    }
}

TEST(WaveRules, NameTheFileAndFieldOfEachBreach) {
    WaveContent content({
        EnemyFile("goblin"),
        EnemyFile("skeleton", "CEMETERY"),
        {"units/knight.json", R"({"guid": "unit.knight", "unitType": "PLAYER", "maxUnitsAmount": 3})"},
        {"enemy_configs/r.json", R"({"guid": "roster", "enemies": ["enemy.goblin", "unit.knight"]})"},
        {"spawn_patterns/s.json", R"({"guid": "grid", "spawnPatterns": [{"positions": [[0, 0, 0]]},
            {"positions": [[0, 0, 0]]}], "enemyCellPositions": [[0, 0, 0]]})"},
        {"unit_theme_equivalents/t.json", R"({"guid": "themes", "groups": [
            {"default": "enemy.goblin", "jungle": "enemy.skeleton"}]})"},
        {"waves/w.json", R"({"guid": "waves.w", "waves": [[null, {"g": "enemy.goblin", "a": 2},
            {"g": "enemy.skeleton", "a": 1}, {"g": "", "a": 1}, {"g": "enemy.goblin", "a": 3},
            {"g": "enemy.nobody", "a": 0}]]})"},
    });
    // These files load without errors although they break the rules: loading and rule checking are
    // separate steps.
    ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
    std::vector<std::string> found;
    for (const ContentError& error : CheckWavesRules(content.database))
        found.push_back(error.file + ": " + error.path);
    // Two cells are absent from this list on purpose. Cell 1 is valid, with a rostered goblin and
    // an amount of 2, and cell 5 names an unknown unit but has amount 0, so its guid is not
    // reported.
    EXPECT_THAT(found,
                ::testing::UnorderedElementsAre(
                    "enemy_configs/r.json: enemies[1]", "spawn_patterns/s.json: enemyCellPositions",
                    "spawn_patterns/s.json: spawnPatterns[1].positions", "units/knight.json: maxUnitsAmount",
                    "unit_theme_equivalents/t.json: groups[0].jungle", "waves/w.json: waves[0][2].g",
                    "waves/w.json: waves[0][3].g", "waves/w.json: waves[0][4].a"));
}

// Without a roster or a grid the battle has nothing to bind.
TEST(WaveRules, NeedTheRosterAndTheGrid) {
    WaveContent bare({EnemyFile("goblin")});
    std::vector<std::string> missing;
    for (const ContentError& error : CheckWavesRules(bare.database))
        missing.push_back(error.file + ": " + error.message);
    // The order is part of the expectation here: the missing roster is reported before the missing
    // grid.
    EXPECT_THAT(missing, ::testing::ElementsAre("enemy_configs: expected one file, found 0",
                                                "spawn_patterns: expected one file, found 0"));
}

}  // namespace
}  // namespace quorvane::test
