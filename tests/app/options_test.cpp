/*
 * Gives argument lists to ParseOptions and date texts to ParseDeviceTime, and checks the values
 * and messages that come back. When the options can be used, exitStatus tests false; help and
 * version give 0 with text in output, and a mistake gives 2 with text in error. Successful cases
 * therefore check exitStatus before they read the options, and print the error if it is set.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(Options, EveryOptionIsRead) {
    // The seed's value begins with a dash and is still read as a value, not as another option.
    const ParsedOptions parsed = ParseOptions(
        {"--data-dir", "/tmp/d", "--scene", "MenuScene", "--size", "720x1280", "--cohort", "b", "--seed",
         "-7", "--now", "2026-03-01T09:30:00+01:00", "--headless", "--draw", "--strict"});
    ASSERT_FALSE(parsed.exitStatus) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "MenuScene");
    EXPECT_EQ(o.size, (Size{720, 1280}));
    EXPECT_EQ(o.cohort, "b");
    // A negative seed wraps around: -7 is kept as 2^64 - 7, which is 18446744073709551609.
    EXPECT_EQ(o.seed, static_cast<std::uint64_t>(-7));
    ASSERT_TRUE(o.now);
    EXPECT_EQ(o.now->utcOffset, std::chrono::minutes(60));
    EXPECT_TRUE(o.headless && o.draw && o.strict);
    // Nothing in this list implies developer mode, so it stays off.
    EXPECT_FALSE(o.dev);
}

TEST(Options, AutoplayAndDeveloperScenesImplyDev) {
    // The developer switch itself is not given in this test; it follows from auto-play here and
    // from the scene's name further down.
    EXPECT_TRUE(ParseOptions({"--autoplay", "default", "--stage", "3", "--hard"}).options.dev);
    // Auto-play is headless, so it may draw off screen without saying so.
    const ParsedOptions drawn = ParseOptions({"--autoplay", "default", "--stage", "3", "--draw"});
    // Without auto-play or --headless, --draw is a mistake, as the table of mistakes below has it.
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
    // Keys and values keep the order they were given in, and --headless, though it stands between
    // two pairs, is taken out as an option of its own.
    EXPECT_EQ(instance.options.simulatorArguments,
              (std::vector<std::string>{"-instanceIndex", "2", "-csvOutputPath", "/tmp/a.csv",
                                        "-skipWavesPath", "/tmp/skip.json"}));
    // With an instance index the scene gets this smaller size; without one, as in the next case,
    // it gets the landscape size.
    EXPECT_EQ(instance.options.size, (Size{800, 450}));
    // A key at the end keeps no value; the interactive scene opens landscape.
    const ParsedOptions panel = ParseOptions({"--scene", "UpgradesSimulationScene", "-skipWavesPath"});
    ASSERT_FALSE(panel.exitStatus) << panel.error;
    EXPECT_EQ(panel.options.simulatorArguments, (std::vector<std::string>{"-skipWavesPath"}));
    EXPECT_EQ(panel.options.size, kLandscapeSize);
    // A word that merely begins with a known key is refused rather than passed through.
    EXPECT_TRUE(ParseOptions({"-instanceIndexes", "2"}).exitStatus);
}

TEST(Options, HelpAndVersionGoToStandardOutput) {
    const ParsedOptions help = ParseOptions({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // Looks for two option names only, so the help text can be reworded freely.
    EXPECT_NE(help.output.find("--check-content"), std::string::npos);
    EXPECT_NE(help.output.find("--autoplay"), std::string::npos);
    const ParsedOptions version = ParseOptions({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_FALSE(version.output.empty());
    EXPECT_TRUE(version.error.empty());
}

// Each mistake stops with one message on standard error that names what is wrong.
TEST(Options, MistakesGiveOneClearMessage) {
    // Each case pairs the arguments with a text its message must contain. Several sit just past a
    // limit: 18446744073709551616 is 2^64, and -9223372036854775809 is one below -2^63. Others are
    // well formed but impossible, such as 30 February, or lack a partner, such as --stage without
    // --autoplay.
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
        {{"--seed", ""}, "--seed: '' is not a whole number"},
        {{"--seed", "18446744073709551616"}, "at most 64 bits"},
        {{"--seed", "-9223372036854775809"}, "at most 64 bits"},
        {{"--seed", "7x"}, "--seed"},
        {{"--now", "2300-01-01"},
         "--now: '2300-01-01' lies outside the clock's dates, 1677-09-22 to 2262-04-10"},
        {{"--now", "1600-01-01T00:00:00Z"}, "outside the clock's dates"},
        {{"--now", ""}, "--now"},
        {{"--size", ""}, "--size"},
        {{"--size", "16384x16384"}, "--size: '16384x16384' has a side outside 16 to 8192 pixels"},
        {{"--size", "540x99999999999"}, "--size"},
        {{"--size", "540x960x2"}, "--size"},
        {{"--size", "-540x960"}, "--size"},
        {{"--scene", "UpgradesSimulationScene", "-instanceIndex", "-1"}, "-instanceIndex: '-1'"},
        {{"--scene", "UpgradesSimulationScene", "-instanceIndex", "two"}, "-instanceIndex: 'two'"},
        {{"--scene", "UpgradesSimulationScene", "-instanceIndex", "99999999999"}, "-instanceIndex"},
        {{"--scene", "UpgradesSimulationScene", "-instanceIndex", ""}, "-instanceIndex"},
        {{"--scene", "UpgradesSimulationScene", "-instanceIndex"}, "-instanceIndex needs"},
        {{"--scene", "UpgradesSimulationScene", "--headless"}, "needs -instanceIndex N or --script"},
    };
    for (const auto& [arguments, mention] : cases) {
        // Names only the first argument, so cases that begin alike are told apart by the error
        // printed with a failure.
        SCOPED_TRACE(arguments[0]);
        const ParsedOptions parsed = ParseOptions(arguments);
        EXPECT_EQ(parsed.exitStatus, 2);
        // Standard output must stay empty on a mistake, so a caller reading it never takes a
        // message for a result.
        EXPECT_TRUE(parsed.output.empty());
        EXPECT_NE(parsed.error.find(mention), std::string::npos) << parsed.error;
        // Position 0 means that the message starts with the program's name, not merely that it
        // contains it.
        EXPECT_EQ(parsed.error.find("quorvane: "), 0u) << parsed.error;
    }
}

// Every 64-bit pattern can be given, unsigned or as its negative counterpart.
TEST(Options, SeedsTakeTheWholeOf64Bits) {
    // Negative seeds stand for their two's complement pattern, so -1 and 18446744073709551615 give
    // the same seed, and -2^63 gives the top bit alone. Together the two notations reach from
    // -2^63 to 2^64 - 1.
    const std::pair<const char*, std::uint64_t> seeds[] = {
        {"0", 0},
        {"18446744073709551615", ~std::uint64_t{0}},
        {"-1", ~std::uint64_t{0}},
        {"-9223372036854775808", std::uint64_t{1} << 63},
    };
    for (const auto& [text, value] : seeds) {
        const ParsedOptions parsed = ParseOptions({"--seed", text});
        ASSERT_FALSE(parsed.exitStatus) << text << ": " << parsed.error;
        EXPECT_EQ(parsed.options.seed, value) << text;
    }
    // A leading plus is accepted for the instance index, while a minus is refused.
    EXPECT_FALSE(ParseOptions({"--scene", "UpgradesSimulationScene", "-instanceIndex", "+3"}).exitStatus);
}

TEST(Options, DeviceTimes) {
    using namespace std::chrono;
    const auto utc = ParseDeviceTime("2026-03-01T09:30:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utc, sys_days(2026y / March / 1) + 9h + 30min);
    const auto shifted = ParseDeviceTime("2026-03-01T09:30:00.5-02:30");
    ASSERT_TRUE(shifted);
    // A zone behind UTC is added back: 09:30 plus 2:30 is 12:00, and the half second is kept.
    EXPECT_EQ(shifted->utc, sys_days(2026y / March / 1) + 12h + 500ms);
    // The sign covers the minutes as well as the hours: -(2 * 60 + 30) = -150.
    EXPECT_EQ(shifted->utcOffset, -150min);
    // A date alone means midnight in UTC.
    EXPECT_EQ(ParseDeviceTime("2026-03-01")->utc, sys_days(2026y / March / 1));
    // Fields need their full digits and a time needs its seconds. A point must be followed by at
    // least one digit, and the last two dates are well formed but out of range.
    for (const char* bad : {"2026-3-1", "2026-03-01T25:00:00", "2026-03-01T09:30", "2026-03-01T09:30:00+1",
                            "2026-03-01T09:30:00.Z", "2300-01-01", "1677-01-01"})
        EXPECT_FALSE(ParseDeviceTime(bad)) << bad;
    // The last whole day the clock holds is still a date.
    EXPECT_EQ(ParseDeviceTime("2262-04-10T23:59:59Z")->utc, sys_days(2262y / April / 10) + 86399s);
}

}  // namespace
}  // namespace quorvane
