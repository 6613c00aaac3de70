/*
 * Loads small simulator configs from JSON text and runs the rule check over them. Each bad config
 * breaks a single rule and has to give exactly one error naming its section, and a good one has to
 * give none and fall back to the default folders.
 */
#include "tools/upgrades/upgrades_simulation_config.h"

#include "tools/debug/debug_tools_content.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class SimulatorContent : public DebugToolsContent {
  public:
    explicit SimulatorContent(const std::string& config) {
        // The simulator's kinds have to be registered before Load, which reads a config file of
        // that kind.
        RegisterUpgradesSimulationKinds(kinds);
        Load({
            {"simulation_settings/a.json", R"({"guid": "simulation_settings.a"})"},
            {"upgrades_simulation_configs/main.json", config},
        });
    }
};

TEST(UpgradesSimulationConfig, SettingsThatCannotBePlayedAreNamedBySection) {
    // Groups are counted from 0, so the empty second one is "group 1". "Builds/../../up" goes into
    // Builds and out twice, ending at "../up", so looking at the start of a path is not enough.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"guid": "c", "debugTimeScale": 0})", "the game speed is above 0"},
        {R"({"guid": "c", "debugTimeScale": 21})", "the game speed is above 0"},
        {R"({"guid": "c", "maxWaveIndex": -1})", "Wave Override: the last wave index -1 is below 0"},
        {R"({"guid": "c", "upgradeStrategyGroups": [{"strategies": ["simulation_settings.a"]}, {"strategies": []}]})",
         "Strategy Groups: group 1 has no strategy"},
        {R"({"guid": "c", "csvExportFolderPath": "../elsewhere"})", "CSV Export: the folder stays inside"},
        {R"({"guid": "c", "csvExportFolderPath": "/tmp/elsewhere"})", "CSV Export: the folder stays inside"},
        {R"({"guid": "c", "buildFolderPath": "Builds/../../up"})", "Builds: the folder stays inside"},
    };
    for (const auto& [config, message] : cases) {
        SCOPED_TRACE(config);
        SimulatorContent content(config);
        // The bad values still load; it is the rule check afterwards that refuses them.
        ASSERT_TRUE(content.loaded);
        const std::vector<ContentError> errors = CheckUpgradesSimulationRules(content.database);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find(message), std::string::npos) << errors[0].message;
    }
    SimulatorContent fine(
        R"({"guid": "c", "upgradeStrategyGroups": [{"strategies": ["simulation_settings.a"]}]})");
    EXPECT_TRUE(CheckUpgradesSimulationRules(fine.database).empty());
    const auto& config = fine.Get<UpgradesSimulationConfig>("c");
    EXPECT_FALSE(config.IsEndlessMode());
    // The config names no folders, so these paths are the defaults placed under the given root.
    EXPECT_EQ(config.CsvExportFolderPath("/data"), "/data/Simulation/CSV");
    EXPECT_EQ(config.AppPath("/data"), "/data/Simulation/Builds/Quorvane.app");
}

}  // namespace
}  // namespace quorvane::test
