#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(Options, EveryOptionIsRead) {
    const ParsedOptions parsed = ParseOptions(
        {"--data-dir", "/tmp/d", "--scene", "MenuScene", "--size", "720x1280", "--cohort", "b", "--seed",
         "-7", "--now", "2026-03-01T09:30:00+01:00", "--headless", "--draw", "--strict"});
    ASSERT_FALSE(parsed.exitStatus) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "MenuScene");
    EXPECT_EQ(o.size, (Size{720, 1280}));
    EXPECT_EQ(o.cohort, "b");
    EXPECT_EQ(o.seed, -7);
    ASSERT_TRUE(o.now);
    EXPECT_EQ(o.now->utcOffset, std::chrono::minutes(60));
    EXPECT_TRUE(o.headless && o.draw && o.strict);
    EXPECT_FALSE(o.dev);
}

TEST(Options, AutoplayAndDeveloperScenesImplyDev) {
    EXPECT_TRUE(ParseOptions({"--autoplay", "default", "--stage", "3", "--hard"}).options.dev);
    // Auto-play is headless, so it may draw off screen without saying so.
    const ParsedOptions drawn = ParseOptions({"--autoplay", "default", "--stage", "3", "--draw"});
    EXPECT_FALSE(drawn.exitStatus);
    EXPECT_TRUE(drawn.options.headless);
    EXPECT_TRUE(ParseOptions({"--scene", "BattleSimulationScene"}).options.dev);
    EXPECT_EQ(ParseOptions({"--autoplay", "default", "--stage", "3"}).options.stage, 3);
}

TEST(Options, TheUpgradesSimulatorsOneDashKeysPassThroughWithTheirValues) {
    const ParsedOptions instance =
        ParseOptions({"--scene", "UpgradesSimulationScene", "-instanceIndex", "2", "--headless",
                      "-csvOutputPath", "/tmp/a.csv", "-skipWavesPath", "/tmp/skip.json"});
    ASSERT_FALSE(instance.exitStatus) << instance.error;
    EXPECT_TRUE(instance.options.headless);
    EXPECT_EQ(instance.options.simulatorArguments,
              (std::vector<std::string>{"-instanceIndex", "2", "-csvOutputPath", "/tmp/a.csv",
                                        "-skipWavesPath", "/tmp/skip.json"}));
    EXPECT_EQ(instance.options.size, (Size{800, 450}));
    // A key at the end keeps no value; the interactive scene opens landscape.
    const ParsedOptions panel = ParseOptions({"--scene", "UpgradesSimulationScene", "-skipWavesPath"});
    ASSERT_FALSE(panel.exitStatus) << panel.error;
    EXPECT_EQ(panel.options.simulatorArguments, (std::vector<std::string>{"-skipWavesPath"}));
    EXPECT_EQ(panel.options.size, kLandscapeSize);
    EXPECT_TRUE(ParseOptions({"-instanceIndexes", "2"}).exitStatus);
}

TEST(Options, HelpAndVersionGoToStandardOutput) {
    const ParsedOptions help = ParseOptions({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.output.find("--check-content"), std::string::npos);
    EXPECT_NE(help.output.find("--autoplay"), std::string::npos);
    const ParsedOptions version = ParseOptions({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_FALSE(version.output.empty());
    EXPECT_TRUE(version.error.empty());
}

// Each mistake stops with one message on standard error that names what is wrong.
TEST(Options, MistakesGiveOneClearMessage) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--cohort", "c"}, "--cohort"},
        {{"--seed", "seven"}, "--seed"},
        {{"--now", "2026-02-30T00:00:00Z"}, "--now"},
        {{"--now", "yesterday"}, "--now"},
        {{"--draw"}, "--draw needs --headless"},
        {{"--autoplay", "default"}, "--stage"},
        {{"--stage", "2"}, "--autoplay"},
        {{"--autoplay", "default", "--stage", "0"}, "from 1"},
        {{"--script", "/no/such/script.txt"}, "--script"},
        {{"--content", "/no/such/folder"}, "--content"},
        {{"--data-dir"}, "--data-dir"},
        {{"--save-spawn-patterns", "--check-content"}, "--save-spawn-patterns runs alone"},
        {{"--save-profiles", "--scene", "MenuScene"}, "--save-profiles needs --scene EconomySimulationScene"},
    };
    for (const auto& [arguments, mention] : cases) {
        SCOPED_TRACE(arguments[0]);
        const ParsedOptions parsed = ParseOptions(arguments);
        EXPECT_EQ(parsed.exitStatus, 2);
        EXPECT_TRUE(parsed.output.empty());
        EXPECT_NE(parsed.error.find(mention), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("quorvane: "), 0u) << parsed.error;
    }
}

TEST(Options, DeviceTimes) {
    using namespace std::chrono;
    const auto utc = ParseDeviceTime("2026-03-01T09:30:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utc, sys_days(2026y / March / 1) + 9h + 30min);
    const auto shifted = ParseDeviceTime("2026-03-01T09:30:00.5-02:30");
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->utc, sys_days(2026y / March / 1) + 12h + 500ms);
    EXPECT_EQ(shifted->utcOffset, -150min);
    EXPECT_EQ(ParseDeviceTime("2026-03-01")->utc, sys_days(2026y / March / 1));
    for (const char* bad : {"2026-3-1", "2026-03-01T25:00:00", "2026-03-01T09:30", "2026-03-01T09:30:00+1",
                            "2026-03-01T09:30:00.Z"})
        EXPECT_FALSE(ParseDeviceTime(bad)) << bad;
}

}  // namespace
}  // namespace quorvane
