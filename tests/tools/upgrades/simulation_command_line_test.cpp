/*
 * Exercises the parts that start simulation runs: reading the command line, scaling watchdog
 * waits, closing other instances of the program, and locating the bundle and the CSV file that
 * instances share. The parser keeps its arguments in static state, so the fixture clears them
 * after each of its tests. Processes are reached through a table handed to the launcher, which
 * lets a fake one record ids without ending anything. Bundle and CSV checks run in a temporary
 * folder under a hand-set clock.
 */
#include "tools/upgrades/command_line_args_parser.h"
#include "tools/upgrades/simulation_launcher_utils.h"
#include "tools/upgrades/upgrades_simulation_system.h"

#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
  protected:
    ~CommandLineTest() override { CommandLineArgsParser::SetArguments({}); }
};

TEST_F(CommandLineTest, TheInstanceIndexIsTheValueAfterItsExactKey) {
    // The first exact key decides, so "0" followed later by "5" gives 0. A result of 0 is a real
    // index, and -1 stands for none: no key, no value after it, or a value that is not wholly a
    // number, such as "2x".
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"quorvane", "-instanceIndex", "2"}, 2},
        {{"quorvane", "--scene", "X", "-instanceIndex", "0", "-instanceIndex", "5"}, 0},
        {{"quorvane", "-instanceIndex"}, -1},
        {{"quorvane", "-instanceIndex", "x"}, -1},
        {{"quorvane", "-instanceIndex", "2x"}, -1},
        {{"quorvane", "-instanceindex", "2"}, -1},
        {{"quorvane", "--instanceIndex", "2"}, -1},
        {{"quorvane"}, -1},
    };
    for (const auto& [arguments, index] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        CommandLineArgsParser::SetArguments(arguments);
        EXPECT_EQ(CommandLineArgsParser::GetInstanceIndex(), index);
    }
    // The last key has nothing after it, so its path is nullopt while the complete pair before it
    // is still read.
    CommandLineArgsParser::SetArguments({"quorvane", "-csvOutputPath", "/tmp/a.csv", "-skipWavesPath"});
    EXPECT_EQ(CommandLineArgsParser::GetCsvOutputPath(), std::optional<std::string>("/tmp/a.csv"));
    EXPECT_EQ(CommandLineArgsParser::GetSkipWavesPath(), std::nullopt);
}

TEST(UpgradesSimulationWatchdog, WaitsScaleWithTheGameSpeedAndNeverDivideByNothing) {
    EXPECT_DOUBLE_EQ(UpgradesSimulationSystem::ScaledSeconds(20, 40), 40);
    // The wait is stretched by 20 / speed: 40 seconds at speed 1 become 40 * 20 / 1 = 800.
    EXPECT_DOUBLE_EQ(UpgradesSimulationSystem::ScaledSeconds(1, 40), 800);
    EXPECT_DOUBLE_EQ(UpgradesSimulationSystem::ScaledSeconds(20, 45), 45);
    // Zero and negative speeds both give the result of speed 0.01, 40 * 20 / 0.01 = 80000. The
    // tolerance is there because 0.01 has no exact binary form.
    EXPECT_NEAR(UpgradesSimulationSystem::ScaledSeconds(0, 40), 80000, 0.01);
    EXPECT_NEAR(UpgradesSimulationSystem::ScaledSeconds(-3, 40), 80000, 0.01);
}

// A process table that ends nothing for real.
class FakeProcessTable final : public ProcessTable {
  public:
    int OwnId() const override { return 100; }
    std::string OwnExecutable() const override { return own; }
    std::vector<Process> List() const override { return processes; }
    // Records the id before deciding the result, so a refused attempt still appears in the list.
    bool Terminate(int id) override {
        ended.push_back(id);
        return id != refuses;
    }
    std::string own = "/opt/game/bin/quorvane";
    std::vector<Process> processes;
    std::vector<int> ended;
    // No listed process has id -1, so every termination succeeds until a test sets this.
    int refuses = -1;
};

TEST(SimulationLauncherUtils, OnlyOtherProcessesOfThisSameProgramAreEndedByTheirIds) {
    FakeProcessTable table;
    table.processes = {
        {1, "/sbin/init"},
        {100, "/opt/game/bin/quorvane"},  // this process
        {101, "/opt/game/bin/quorvane"},  // another instance
        {102, "/usr/bin/vim"},            // editing Quorvane.cpp: its command line names the game
        {103, "/home/dev/Quorvane/bin/quorvane-tests"},  // another program in a folder of that name
        {104, ""},                                       // unreadable
        {105, "/opt/game/bin/quorvane"},
    };
    // 105 runs the same program but cannot be ended. It is therefore in the list of attempts,
    // while the returned count holds only 101.
    table.refuses = 105;
    EXPECT_EQ(SimulationLauncherUtils::CloseAllInstances(table), 1);
    EXPECT_EQ(table.ended, (std::vector<int>{101, 105}));

    FakeProcessTable blind;
    blind.own = "";
    blind.processes = {{101, ""}};
    EXPECT_EQ(SimulationLauncherUtils::CloseAllInstances(blind), 0);
    EXPECT_TRUE(blind.ended.empty());
}

TEST(SimulationLauncherUtils, FindsTheBundledProgramAndNamesSharedFiles) {
    // The stamp 20260301_093005 expected further down is this clock's time, although no launcher
    // call is handed the service. Keep all three objects alive until the last call.
    ManualClock clock{*DateTime::FromDate(2026, 3, 1, 9, 30, 5)};
    FixedTimeZone zone;
    TimeService time{clock, zone};
    TempFolder folder;
    const fs::path app = fs::path(folder.Path()) / "Quorvane.app";
    EXPECT_EQ(SimulationLauncherUtils::FindExecutablePath(app.string()), std::nullopt);
    fs::create_directories(app / "Contents" / "MacOS");
    // A hidden file and a library do not count as the program, so a folder holding just these
    // still gives nullopt.
    for (const char* name : {".DS_Store", "libgame.dylib"})
        std::ofstream(app / "Contents" / "MacOS" / name) << "x";
    EXPECT_EQ(SimulationLauncherUtils::FindExecutablePath(app.string()), std::nullopt);
    std::ofstream(app / "Contents" / "MacOS" / "Quorvane") << "x";
    EXPECT_EQ(SimulationLauncherUtils::FindExecutablePath(app.string()),
              std::optional<std::string>((app / "Contents" / "MacOS" / "Quorvane").string()));

    // Text before "Stage_" is dropped; a name without that part comes back whole.
    EXPECT_EQ(SimulationLauncherUtils::ExtractStagePrefix("Config_Stage_12"), "Stage_12");
    EXPECT_EQ(SimulationLauncherUtils::ExtractStagePrefix("Endless"), "Endless");
    // Building the path also creates the missing csv folder, which the next check relies on.
    const fs::path shared =
        SimulationLauncherUtils::GenerateSharedCsvPath((fs::path(folder.Path()) / "csv").string(), "Stage_2");
    EXPECT_TRUE(fs::is_directory(fs::path(folder.Path()) / "csv"));
    EXPECT_EQ(shared.filename().string(), "Stage_2_SimulationResults_20260301_093005.csv");
    EXPECT_EQ(fs::path(SimulationLauncherUtils::GenerateSharedCsvPath(
                           (fs::path(folder.Path()) / "csv").string(), ""))
                  .filename()
                  .string()
                  .substr(0, 18),
              "SimulationResults_");
}

}  // namespace
}  // namespace quorvane::test
