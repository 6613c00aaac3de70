/*
 * Checks how debug switches written as JSON become the settings a run reads, and how a simulation
 * strategy then replaces part of them. Each test loads a small content set around one config
 * record and compares the fields of the resulting settings. Those settings point at records inside
 * the content, so the content object has to outlive them.
 */
#include "tools/debug/gameplay_debug_config.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "tools/debug/debug_tools_content.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Loads the config under test beside the records it may name. The seeded strategy brings an
// override seed and a placement config, while the bare one has only its guid and shows the
// defaults. Load runs after the base constructor has registered the kinds.
class DebugContent : public DebugToolsContent {
  public:
    explicit DebugContent(const std::string& config) {
        Load({
            {"upgrades/rune.json", R"({"guid": "rune", "$type": "RewardUpgrade", "name": "rune"})"},
            {"placement_rules/any.json", R"({"guid": "rules"})"},
            {"placement_configs/any.json", R"({"guid": "placement", "defaultRules": "rules"})"},
            {"simulation_settings/seeded.json",
             R"({"guid": "simulation_settings.seeded", "useOverrideSeed": true, "seed": 42,
                 "buildingPlacementConfig": "placement"})"},
            {"simulation_settings/bare.json", R"({"guid": "simulation_settings.bare"})"},
            {"gameplay_debug_configs/main.json", config},
        });
    }
};

TEST(GameplayDebugConfig, BuildsTheSettingsAndCarriesTheRuneOnlyWhileItsAidIsOn) {
    DebugContent off(R"({"guid": "debug", "isDebugMode": true, "debugTimeScale": 4, "useOverrideSeed": true,
                         "seed": 9, "runeDebugTarget": "rune", "runeDebugMaxRerolls": 7})");
    ASSERT_TRUE(off.loaded) << ToString(off.database.Errors());
    const GameplayDebugSettings settings = off.Get<GameplayDebugConfig>("debug").GetGameplayDebugSettings();
    EXPECT_TRUE(settings.IsDebugMode);
    EXPECT_FLOAT_EQ(settings.DebugTimeScale, 4);
    EXPECT_TRUE(settings.UseOverrideSeed);
    EXPECT_EQ(settings.Seed, 9);
    // The record names a rune but leaves out useRuneDebug, so the pointer stays null; the reroll
    // limit of 7 is carried over regardless.
    EXPECT_EQ(settings.RuneDebugTarget, nullptr);
    EXPECT_EQ(settings.RuneDebugMaxRerolls, 7);
    EXPECT_EQ(settings.StageSettings(), nullptr);
    EXPECT_FALSE(settings.SkipAnimations);
    EXPECT_FALSE(settings.IsSimulationRunning);

    // The rune aid needs no isDebugMode in the record, and the target is the loaded record itself,
    // not a copy.
    DebugContent on(R"({"guid": "debug", "useRuneDebug": true, "runeDebugTarget": "rune"})");
    ASSERT_TRUE(on.loaded) << ToString(on.database.Errors());
    EXPECT_EQ(on.Get<GameplayDebugConfig>("debug").GetGameplayDebugSettings().RuneDebugTarget,
              &on.Get<BaseGameplayUpgrade>("rune"));
}

TEST(GameplayDebugSettingsTest, AStrategyRunBringsItsOwnSeedAndStaysASimulation) {
    DebugContent content(R"({"guid": "debug"})");
    ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
    const auto& seeded = content.Get<GameplaySimulationSettings>("simulation_settings.seeded");
    const auto& bare = content.Get<GameplaySimulationSettings>("simulation_settings.bare");
    EXPECT_EQ(seeded.Title(), "seeded");
    // Placement simulation follows from the strategy naming a placement config; there is no
    // separate switch in the record.
    EXPECT_TRUE(seeded.UseBuildingPlacementSimulation());
    EXPECT_FALSE(bare.UseBuildingPlacementSimulation());

    GameplayDebugSettings settings(false, false, nullptr, false, nullptr, true, 5, 1, nullptr, 50, false);
    // One call turns on debug mode, the simulation settings and the running flag, and takes seed
    // 42 from the strategy. The wave limit comes from the last two arguments, true and 4.
    settings.OverrideStrategySettings(3, false, nullptr, seeded, true, 4);
    EXPECT_TRUE(settings.IsDebugMode);
    EXPECT_TRUE(settings.UseSimulationSettings);
    EXPECT_TRUE(settings.IsSimulationRunning);
    EXPECT_EQ(settings.SimulationSettings, &seeded);
    EXPECT_TRUE(settings.UseOverrideSeed);
    EXPECT_EQ(settings.Seed, 42);
    EXPECT_TRUE(settings.UseMaxWaveOverride);
    EXPECT_EQ(settings.MaxWaveIndex, 4);

    // Overriding the same object again must clear what the first strategy left: the bare one has
    // no seed, so 42 goes back to 0 instead of lingering.
    settings.OverrideStrategySettings(1, false, nullptr, bare, false, 0);
    EXPECT_FALSE(settings.UseOverrideSeed);
    EXPECT_EQ(settings.Seed, 0);
    EXPECT_TRUE(settings.IsSimulationRunning);
}

}  // namespace
}  // namespace quorvane::test
