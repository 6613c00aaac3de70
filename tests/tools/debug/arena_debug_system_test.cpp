/*
 * Checks the arena's debug switches twice over: acting on a match, and as a content record that is
 * read, checked against rules and bound. The match tests enter a match, let the debug system apply
 * its settings and only then begin it, so the overrides are in place when play starts. Whether
 * they act depends on the static development flag as well as on the settings' own debug mode. The
 * configuration tests build small content folders in memory and start no match.
 */
#include "tools/debug/arena_debug_system.h"

#include "battle/arena/opponent_match.h"
#include "battle/buildings/templates/template_board.h"
#include "core/time/time_service.h"
#include "defs/arena/arena_kinds.h"
#include "engine/base/clock.h"
#include "engine/content/content_folder.h"
#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/tween/tween_runner.h"
#include "meta/stats/stat_sheet_fixture.h"
#include "meta/stats/total_stat_modifiers.h"
#include "tools/debug/arena_debug_config.h"
#include "tools/debug/debug_tools_kinds.h"
#include "tools/debug/development_environment.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {
namespace {

// The shipped arena's opponent and a stat sheet with a unit and a tower modifier, under the debug switches.
class ArenaDebug : public StatSheetTest {
  protected:
    ArenaDebug()
        : match(Shipped<ArenaConfig>("arena.config"), Shipped<BuildingDataCollection>("buildings.all"),
                Shipped<GameplayInventoryCollection>("gameplay_inventory.run"),
                Shipped<SlotGridSpawnPatternsSettings>("spawn_patterns.slot_grid"),
                Shipped<CastleBuildingData>("building.castle")) {
        // One unit and one tower modifier give both totals something to lose; without them the
        // checks for an emptied sheet would pass even if the switch did nothing.
        talents.modifiers = {Make<UnitAddStatModifier>(UnitStatType::DAMAGE, 5.0f),
                             Make<GlobalTowerMultiplyStatModifier>(UnitStatType::DAMAGE, 0.5f)};
        sheet.RecalculatePlayerStats();
        // Joins the time service to this loop, so that a speed set by the debug system can be read
        // back from the loop's time scale.
        time.AttachEngine(loop, tweens);
    }
    // The flag is static and outlives the fixture. Left on, it would reach the next test in the
    // process, and the test outside a development run relies on finding it off.
    void TearDown() override { DevelopmentEnvironment::SetActive(false); }

    // The index is not checked. The tests use 0, the tier the match is entered in, and 4, the one
    // forced on it.
    const ArenaTierData& Tier(std::size_t index) {
        return *Shipped<ArenaConfig>("arena.config").Tiers()[index];
    }
    const ArenaEnemyStrategyData& Mages() { return Shipped<ArenaEnemyStrategyData>("arena_strategy.mages"); }
    // Every switch on, the champion tier and the mages' strategy fixed, at triple speed.
    ArenaDebugSettings AllOn(const ArenaTierData* tier) {
        // Each override is a switch followed by its value, so a value can be present while its
        // switch is off; the last three arguments are switches alone.
        return ArenaDebugSettings(true, 3, true, tier, true, &Mages(), true, true, true);
    }
    // The match entered in Bronze, the switches applied, the match begun.
    void Play(ArenaDebugSystem& debug) {
        // The order matters: Initialize follows Enter so that the entry does not overwrite the
        // tier and rating it sets, and precedes Begin so that the match starts with them.
        match.Enter(150, 10);
        debug.Initialize();
        match.Begin();
    }
    // Both totals must hold something, so a sheet restored only by half counts as not kept.
    bool PlayerModifiersKept() {
        return !unitStats.TotalUnitStats().empty() && !towerStats.TotalTowerStatsMultiplier().empty();
    }

    // Declared in the order they are built from each other: the clock and container before the
    // loop, the clock and zone before the time service.
    VirtualDeviceClock clock{0};
    di::Container project;
    Loop loop{clock, project};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TweenRunner tweens;
    TimeService time{clock, zone};
    OpponentMatch match;
};

TEST_F(ArenaDebug, InADevelopmentRunEverySwitchActsAndTheSheetComesBackAfterTheMatch) {
    DevelopmentEnvironment::SetActive(true);
    const ArenaDebugSettings settings = AllOn(&Tier(4));
    // Held by pointer so that the test can end the debug system while the match and the sheet are
    // still there to be looked at.
    auto debug =
        std::make_unique<ArenaDebugSystem>(settings, match.enemyStats, *match.controller, match.arena, sheet);
    Play(*debug);
    EXPECT_TRUE(debug->IsDebugMode());
    EXPECT_TRUE(debug->IsMatchRewardsSkipped());
    EXPECT_FLOAT_EQ(loop.TimeScale(), 3);
    // The rating moves to the forced tier's threshold, so that rating and tier agree.
    EXPECT_EQ(match.arena.Rating(), Tier(4).RequiredRating());
    EXPECT_EQ(match.enemyStats.ActiveTier(), &Tier(4));
    // With the multipliers switched off both read as a neutral 1, yet the castle's health below
    // still comes from the forced tier.
    EXPECT_FLOAT_EQ(match.enemyStats.HpMultiplier(), 1);
    EXPECT_FLOAT_EQ(match.enemyStats.DamageMultiplier(), 1);
    EXPECT_GE(match.enemyStats.CastleHp(), static_cast<float>(Tier(4).EnemyCastleHpMin()));
    EXPECT_EQ(match.controller->ActiveStrategy(), &Mages());
    // A strategy that was forced leaves no entry among the recent names.
    EXPECT_TRUE(match.arena.RecentStrategyNames().empty());
    EXPECT_TRUE(unitStats.TotalUnitStats().empty());
    EXPECT_TRUE(towerStats.TotalTowerStatsMultiplier().empty());
    // The destructor brings the player's modifiers back; nothing here recalculates the sheet by
    // hand.
    debug.reset();
    EXPECT_TRUE(PlayerModifiersKept());
}

TEST_F(ArenaDebug, OutsideADevelopmentRunNothingIsOverriddenAndTheRewardsAreGranted) {
    // The same settings as in the test before, but with the development flag off: their own debug
    // mode is not enough to make them act.
    const ArenaDebugSettings settings = AllOn(&Tier(4));
    ArenaDebugSystem debug(settings, match.enemyStats, *match.controller, match.arena, sheet);
    Play(debug);
    EXPECT_FALSE(debug.IsDebugMode());
    EXPECT_FALSE(debug.IsMatchRewardsSkipped());
    EXPECT_FLOAT_EQ(loop.TimeScale(), 1);
    EXPECT_EQ(match.enemyStats.ActiveTier(), &Tier(0));
    EXPECT_FLOAT_EQ(match.enemyStats.HpMultiplier(), Tier(0).EnemyHpMultiplier());
    // Which strategy the match picks is not fixed here, so the test asks only that there is one
    // and that it is not the forced one.
    EXPECT_NE(match.controller->ActiveStrategy(), nullptr);
    EXPECT_NE(match.controller->ActiveStrategy(), &Mages());
    EXPECT_TRUE(PlayerModifiersKept());
}

TEST_F(ArenaDebug, ATierOverrideWithoutATierChangesNeitherTheTierNorTheRating) {
    DevelopmentEnvironment::SetActive(true);
    // Each override has one half missing: the tier's switch is on with no tier, and the strategy
    // is given with its switch off.
    const ArenaDebugSettings settings(true, 1, true, nullptr, false, &Mages(), false, false, false);
    ArenaDebugSystem debug(settings, match.enemyStats, *match.controller, match.arena, sheet);
    match.Enter(150, 10);
    // Read between Enter and Initialize, which is why the steps of Play are written out here.
    const int rating = match.arena.Rating();
    debug.Initialize();
    match.Begin();
    EXPECT_EQ(match.arena.Rating(), rating);
    EXPECT_EQ(match.enemyStats.ActiveTier(), &Tier(0));
    // The strategy override's switch is off: the pool's strategy plays.
    EXPECT_NE(match.controller->ActiveStrategy(), &Mages());
    EXPECT_FALSE(debug.IsMatchRewardsSkipped());
    EXPECT_TRUE(PlayerModifiersKept());
}

class ArenaDebugContent : public ContentFolder {
  public:
    // Holds the least that lets a debug record resolve its references: an arena, the tier "low"
    // and the strategy "s". The tests add no debug record, one or several.
    explicit ArenaDebugContent(const ContentFiles& configs) {
        RegisterArenaKinds(kinds);
        RegisterDebugToolsKinds(kinds);
        ContentFiles files{
            {"arena/tiers/low.json", R"({"guid": "low"})"},
            {"arena/strategies/s.json", R"({"guid": "s"})"},
            {"arena/config/arena.json", R"({"guid": "arena", "tiers": ["low"]})"},
        };
        files.insert(files.end(), configs.begin(), configs.end());
        Load(files);
    }
};

TEST(ArenaDebugConfig, CopiesItsSwitchesAndShowsAnOverrideOnlyWithTheDebugModeAndItsSwitch) {
    struct Case {
        bool debug, tier, strategy;
    };
    // The second case is the telling one: both override switches are on, yet neither override is
    // shown, because the debug mode is off.
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        // The doubled braces come out single, and fmt writes a bool as true or false, just as JSON
        // spells it.
        const std::string config = fmt::format(
            R"({{"guid": "d", "isDebugMode": {}, "debugTimeScale": 4, "overrideTier": {}, "tierOverride": "low",
                "overrideStrategy": {}, "strategyOverride": "s", "skipMatchRewards": true}})",
            c.debug, c.tier, c.strategy);
        ArenaDebugContent content({{"arena_debug_configs/d.json", config}});
        ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
        const auto& record = content.Get<ArenaDebugConfig>("d");
        EXPECT_EQ(record.ShowTierOverride(), c.debug && c.tier);
        EXPECT_EQ(record.ShowStrategyOverride(), c.debug && c.strategy);
        const ArenaDebugSettings settings = record.GetArenaDebugSettings();
        EXPECT_EQ(settings.IsDebugMode(), c.debug);
        EXPECT_FLOAT_EQ(settings.DebugTimeScale(), 4);
        EXPECT_EQ(settings.OverrideTier(), c.tier);
        // The tier and the strategy are copied whether or not their switches are on, so these two
        // checks do not depend on the case.
        EXPECT_EQ(settings.TierOverride(), &content.Get<ArenaTierData>("low"));
        EXPECT_EQ(settings.StrategyOverride(), &content.Get<ArenaEnemyStrategyData>("s"));
        // The JSON does not name this switch, so its default is what is read.
        EXPECT_FALSE(settings.DisableEnemyStatMultipliers());
        EXPECT_TRUE(settings.SkipMatchRewards());
    }
}

TEST(ArenaDebugConfig, TheContentNeedsOneWithASpeedTheEngineRunsAndTheSceneSaysWhenThereIsNone) {
    struct Case {
        const char* name;
        ContentFiles configs;
        std::string error;
    };
    // Speeds of 0 and 50 are refused and 20 is accepted. Each error is a fragment to look for, not
    // the whole message.
    const std::vector<Case> cases{
        {"none", {}, "the arena needs its debug configuration"},
        {"two",
         {{"arena_debug_configs/a.json", R"({"guid": "a"})"},
          {"arena_debug_configs/b.json", R"({"guid": "b"})"}},
         "the arena has one debug configuration"},
        {"no speed",
         {{"arena_debug_configs/a.json", R"({"guid": "a", "debugTimeScale": 0})"}},
         "debugTimeScale"},
        {"too fast",
         {{"arena_debug_configs/a.json", R"({"guid": "a", "debugTimeScale": 50})"}},
         "debugTimeScale"},
        {"fine", {{"arena_debug_configs/a.json", R"({"guid": "a", "debugTimeScale": 20})"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaDebugContent content(c.configs);
        // Even the refused folders load: the number of records and the speed are judged by the
        // rules check afterwards, not by the loader.
        ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
        const std::string errors = ToString(CheckDebugToolsRules(content.database));
        // An empty fragment would be found in any text, so the accepted case compares the whole
        // string instead.
        if (c.error.empty())
            EXPECT_EQ(errors, "");
        else
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
    ArenaDebugContent none({});
    di::Container container;
    try {
        BindArenaDebug(container, none.database);
        // Reached only if nothing was thrown; without it the test would pass when the binding
        // succeeds.
        ADD_FAILURE() << "bound without a configuration";
    } catch (const di::Error& error) {
        EXPECT_NE(std::string(error.what()).find("0 records of ArenaDebugConfig"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvane::test
