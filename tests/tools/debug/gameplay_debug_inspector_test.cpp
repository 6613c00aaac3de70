// The switches' inspector: a dependent key shows only while its switches are on, a hero's level only
// where levels apply, and a strategy's colour is drawn anew, opaque.

#include "tools/debug/gameplay_debug_inspector.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "defs/debug/gameplay_debug_settings.h"
#include "defs/stages/stage_data.h"
#include "tools/debug/debug_tools_content.h"
#include "tools/debug/gameplay_debug_config.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::test {
namespace {

// The two debug configs differ only in isDebugMode: both switch on the stage override and the seed
// override. Whatever the inspector shows for one and not for the other therefore comes from the
// debug mode. The stage record overrides one hero and gives it level 3.
class InspectedContent : public DebugToolsContent {
  public:
    InspectedContent() {
        Load({
            {"gameplay_debug_configs/off.json",
             R"({"guid": "off", "overrideStage": true, "useOverrideSeed": true})"},
            {"gameplay_debug_configs/on.json",
             R"({"guid": "on", "isDebugMode": true, "overrideStage": true, "useOverrideSeed": true})"},
            {"simulation_settings/bare.json", R"({"guid": "simulation_settings.bare"})"},
            {"items/captain.json", R"({"guid": "hero.captain", "$type": "HeroItemData"})"},
            {"stages/debug.json",
             R"({"guid": "stage.debug", "debugStageSettings": {"useUnitPowerMultipliersAndPlayerUpgrades": true,
                 "unitOverrides": [{"unitCollectibleData": "hero.captain", "level": 3}]}})"},
        });
    }
};

// Returns the keys under a header by reference, either into the given sections or to a static
// empty list, so a missing section and one without keys look the same. When the sections are a
// temporary, the result is valid only within the same full expression, as in the checks that call
// the inspector inline.
const std::vector<std::string>& KeysOf(const std::vector<DebugInspectorSection>& sections,
                                       const char* header) {
    static const std::vector<std::string> none;
    auto found = std::find_if(sections.begin(), sections.end(),
                              [header](const DebugInspectorSection& s) { return s.header == header; });
    return found != sections.end() ? found->keys : none;
}

TEST(GameplayDebugInspector, DependentKeysShowOnlyWithTheDebugModeAndTheirOwnSwitch) {
    InspectedContent content;
    ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
    const auto& off = content.Get<GameplayDebugConfig>("off");
    // This record sets overrideStage, yet without the debug mode the dependent stageData stays
    // hidden. The switch's own key is still listed, so it can be seen and changed.
    EXPECT_FALSE(off.ShowStageOverride());
    EXPECT_EQ(KeysOf(InspectGameplayDebugConfig(off), "Stage Override"),
              std::vector<std::string>{"overrideStage"});
    EXPECT_EQ(KeysOf(InspectGameplayDebugConfig(off), "Random Seed"),
              std::vector<std::string>{"useOverrideSeed"});

    const auto& on = content.Get<GameplayDebugConfig>("on");
    EXPECT_TRUE(on.ShowStageOverride());
    EXPECT_TRUE(on.ShowOverrideSeed());
    // The debug mode alone is not enough: this record leaves useSimulationSettings out, so that
    // section lists just the switch.
    EXPECT_FALSE(on.ShowSimulationSettings());
    const auto sections = InspectGameplayDebugConfig(on);
    EXPECT_EQ(KeysOf(sections, "Stage Override"), (std::vector<std::string>{"overrideStage", "stageData"}));
    EXPECT_EQ(KeysOf(sections, "Random Seed"), (std::vector<std::string>{"useOverrideSeed", "seed"}));
    EXPECT_EQ(KeysOf(sections, "Simulation Settings"), std::vector<std::string>{"useSimulationSettings"});
}

TEST(GameplayDebugInspector, AHeroLevelShowsOnceLevelsApplyAndAStrategyDrawsAnOpaqueColour) {
    InspectedContent content;
    ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
    // The content hands out const records; the casts let the test update the loaded stage and its
    // settings in place, and the inspector then reads the same objects.
    auto& stage = const_cast<StageData&>(content.Get<StageData>("stage.debug"));
    ASSERT_NE(stage.DebugStageSettings(), nullptr);
    auto& settings = const_cast<GameplayDebugStageSettings&>(*stage.DebugStageSettings());
    // Level visibility is stored state that loading does not refresh. The record already gives
    // level 3 and switches the multipliers on, but the key is missing until
    // UpdateUnitLevelVisibility has run.
    EXPECT_EQ(KeysOf(InspectStageSettings(settings), "Unit Settings"),
              std::vector<std::string>{"unitOverrides[0].unitCollectibleData"});
    settings.UpdateUnitLevelVisibility();
    EXPECT_TRUE(settings.UnitOverrides()[0].ShowLevel());
    EXPECT_EQ(KeysOf(InspectStageSettings(settings), "Unit Settings"),
              (std::vector<std::string>{"unitOverrides[0].unitCollectibleData", "unitOverrides[0].level"}));
    EXPECT_EQ(KeysOf(InspectStageSettings(settings), "Multipliers Settings"),
              std::vector<std::string>{"useUnitPowerMultipliersAndPlayerUpgrades"});

    auto& strategy = const_cast<GameplaySimulationSettings&>(
        content.Get<GameplaySimulationSettings>("simulation_settings.bare"));
    // Two generators with the same seed produce the same sequence, so the second replays the draws
    // of the first. Each check below takes one value, which fixes the drawing order as red, green,
    // blue; reordering the checks would break the match. Alpha is set to 1 and not drawn.
    UniformRandom random(5), same(5);
    strategy.RandomizeColor(random);
    EXPECT_FLOAT_EQ(strategy.Color().r, same.Value());
    EXPECT_FLOAT_EQ(strategy.Color().g, same.Value());
    EXPECT_FLOAT_EQ(strategy.Color().b, same.Value());
    EXPECT_FLOAT_EQ(strategy.Color().a, 1);
    // The key is listed even though this strategy names no placement config.
    EXPECT_EQ(KeysOf(InspectSimulationSettings(strategy), "Building Placement"),
              std::vector<std::string>{"buildingPlacementConfig"});
}

}  // namespace
}  // namespace quorvane::test
