/*
 * Checks arena content from two sides. The fixture loads the content folder behind
 * QUORVANE_TEST_CONTENT, turns load errors and rule breaks into failures, and lets its tests
 * question the tiers, strategy pools and weak card chances. The table test goes the other way: it
 * writes one small broken JSON file at a time to a temporary folder, loads it, and expects
 * CheckArenaRules to report an error at the broken field. An edit to the content alone can
 * therefore fail the first group.
 */
#include "defs/arena/arena_config.h"
#include "defs/arena/arena_kinds.h"
#include "defs/arena/arena_strategy_data.h"
#include "defs/buildings/base_building_data.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/game_definitions.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// The arena as shipped, seen from the match: the opponents of every tier.
class ArenaMatchContent : public ::testing::Test {
  protected:
    // Kinds are registered before Load, which needs them to read the files. Both loops report with
    // ADD_FAILURE, which does not stop the run, so one run can list several errors and not just
    // the first.
    ArenaMatchContent() : database(kinds) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterStagesKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterArenaKinds(kinds);
        database.Load(QUORVANE_TEST_CONTENT);
        // Placement configs are the battle's kind, so the strategies' references to them resolve above.
        for (const ContentError& error : test::ErrorsOfThisLayer(database))
            if (!test::NamesAbove(error, "\"placement_config."))
                ADD_FAILURE() << error.ToString();
        for (const ContentError& error : CheckArenaRules(database))
            ADD_FAILURE() << error.ToString();
        config = database.Find<ArenaConfig>("arena.config");
    }

    // Members are initialized in declaration order, so kinds must stay above database, whose
    // constructor takes it.
    KindRegistry kinds;
    ContentDatabase database;
    const ArenaConfig* config = nullptr;
};

TEST_F(ArenaMatchContent, FiveTiersEachPlayStrategiesOfTheirOwnAfterAWinAndAfterALoss) {
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Tiers().size(), 5u);
    ASSERT_FALSE(config->FirstFightStrategies().empty());
    ASSERT_NE(config->StakeTokenSettings(), nullptr);
    EXPECT_NE(config->StakeTokenSettings()->GetWaveDropModel(0), nullptr);
    // Zero lets the first tier pass with any count. After that each tier is held against the one
    // before it, so the order of Tiers() matters.
    std::size_t previousStrategies = 0;
    for (const Ref<ArenaTierData>& tier : config->Tiers()) {
        // Names the tier in failure messages. A failed ASSERT below ends the whole test, not just
        // the check of this tier.
        SCOPED_TRACE(tier->Guid());
        const ArenaStrategyPoolData* pool = tier->StrategyPool();
        ASSERT_NE(pool, nullptr);
        EXPECT_FALSE(pool->AfterWinStrategies().empty());
        EXPECT_FALSE(pool->AfterLoseStrategies().empty());
        // Higher tiers meet at least as many kinds of opponent.
        std::set<const ArenaEnemyStrategyData*> all;
        // The set counts a strategy listed for both wins and losses once: lists {A, B} and {B, C}
        // give 3, not 4.
        for (const auto* list : {&pool->AfterWinStrategies(), &pool->AfterLoseStrategies()})
            for (const Ref<ArenaEnemyStrategyData>& strategy : *list) {
                ASSERT_TRUE(strategy);
                all.insert(strategy.Get());
            }
        EXPECT_GE(all.size(), previousStrategies);
        previousStrategies = all.size();
    }
}

// With a start round of 5, a base chance of 0.2 and 0.1 more per round, the rule gives 0 in round
// 4, 0.2 in round 5, 0.3 in round 6, and 1 from the round where the sum would pass it.
TEST_F(ArenaMatchContent, TheWeakCardChanceStartsAtTheTiersRoundGrowsEachRoundAndNeverPassesOne) {
    ASSERT_NE(config, nullptr);
    const ArenaTierData* lowest = config->Tiers().front().Get();
    ASSERT_FALSE(lowest->EnemyWeakCards().empty());
    const int start = lowest->EnemyWeakCardsStartRound();
    EXPECT_FLOAT_EQ(lowest->GetEnemyWeakCardChance(start - 1), 0.0f);
    EXPECT_FLOAT_EQ(lowest->GetEnemyWeakCardChance(start), lowest->EnemyWeakCardChance());
    EXPECT_FLOAT_EQ(lowest->GetEnemyWeakCardChance(start + 1),
                    lowest->EnemyWeakCardChance() + lowest->EnemyWeakCardChancePerRound());
    // Holds as long as the growth per round is large enough to reach one within 1000 rounds.
    EXPECT_FLOAT_EQ(lowest->GetEnemyWeakCardChance(start + 1000), 1.0f);
    // The top tier hands out no weak cards, whatever its chances say.
    const ArenaTierData* top = config->Tiers().back().Get();
    EXPECT_TRUE(top->EnemyWeakCards().empty());
    EXPECT_FLOAT_EQ(top->GetEnemyWeakCardChance(40), 0.0f);
}

// With after-win strategies A, B and C, recent first holds A and B, which leaves C as the only
// candidate. Once C is recent too, nothing would be left, so the pool offers its full list again.
TEST_F(ArenaMatchContent, APoolAvoidsTheStrategiesMetLatelyUntilEveryOneOfThemWas) {
    ASSERT_NE(config, nullptr);
    const ArenaStrategyPoolData* pool = config->Tiers().back()->StrategyPool();
    ASSERT_NE(pool, nullptr);
    std::vector<std::string> recent;
    for (const Ref<ArenaEnemyStrategyData>& strategy : pool->AfterWinStrategies())
        recent.push_back(strategy->Guid());
    // A copy, because pop_back destroys the string that back() refers to.
    const std::string kept = recent.back();
    recent.pop_back();
    EXPECT_EQ(pool->GetCandidates(true, recent),
              (std::vector<const ArenaEnemyStrategyData*>{pool->AfterWinStrategies().back().Get()}));
    // One candidate is left, so the ten draws must agree whatever the generator yields. The fixed
    // seed keeps runs repeatable.
    UniformRandom random(3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pool->GetRandomStrategy(true, recent, random)->Guid(), kept);
    recent.push_back(kept);
    EXPECT_EQ(pool->GetCandidates(true, recent).size(), pool->AfterWinStrategies().size());
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// A case passes when at least one reported error has the field as its path. Other errors are
// tolerated, so a file may leave out whatever its case is not about.
TEST(ArenaOpponentRules, EachBrokenOpponentSettingIsNamedWithItsField) {
    struct Case {
        const char* file;
        const char* json;
        const char* field;
    };
    const std::vector<Case> cases{
        {"arena/strategies/s.json", R"({"guid": "s"})", "availableCards"},
        {"arena/strategies/s.json", R"({"guid": "s", "priorityChance": 1.5})", "priorityChance"},
        {"arena/strategies/s.json", R"({"guid": "s", "adaptiveRounds": -1})", "adaptiveRounds"},
        {"arena/strategies/s.json", R"({"guid": "s", "adaptiveHpGap": -0.1})", "adaptiveHpGap"},
        {"arena/tiers/bare.json", R"({"guid": "bare", "name": "Bare", "icon": "arena/tier-bronze"})",
         "strategyPool"},
        {"arena/tiers/bare.json", R"({"guid": "bare", "enemyWeakCardChance": 2})", "enemyWeakCardChance"},
        {"arena/config/arena.json", R"({"guid": "arena", "recentStrategiesToSkip": -1})",
         "recentStrategiesToSkip"},
        {"arena/strategy_pools/p.json", R"({"guid": "p", "afterWinStrategies": []})", "afterWinStrategies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(" ") + c.json);
        // Registry, folder and database are new for each case, so no file or error carries over
        // from the one before.
        KindRegistry kinds;
        RegisterArenaKinds(kinds);
        TempFolder folder;
        const std::filesystem::path file = std::filesystem::path(folder.Path()) / c.file;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load reads the file.
        std::ofstream(file) << c.json;
        ContentDatabase database(kinds);
        database.Load(folder.Path());
        bool named = false;
        for (const ContentError& error : CheckArenaRules(database))
            named = named || error.path == c.field;
        EXPECT_TRUE(named) << ToString(CheckArenaRules(database));
    }
}

}  // namespace
}  // namespace quorvane
