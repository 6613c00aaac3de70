/*
 * Builds wave logs by hand and compares the CSV text made from them, first as rows in memory and
 * then as files on disk. Logs are nested by strategy, stage index and wave, and each wave becomes
 * one row. Two ways of writing are covered: appending to a file that several instances share,
 * where a lock guards the write and a "##DONE" line ends each block, and exporting a separate file
 * without that line. The fixture supplies the strategies, upgrades and a fixed time.
 */
#include "tools/upgrades/simulation_csv_exporter.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "core/time/time_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "tools/debug/debug_tools_content.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

// Loads two upgrades and two strategies. The guid of the second strategy holds quotes and a comma,
// so writing its name forces CSV quoting.
class StrategyContent : public DebugToolsContent {
  public:
    StrategyContent() {
        Load({
            {"upgrades/knights.json",
             R"({"guid": "card.knights", "$type": "RewardUpgrade", "name": "Knights"})"},
            {"upgrades/coins.json",
             R"({"guid": "upgrade.coins", "$type": "RewardUpgrade", "name": "Coins"})"},
            {"simulation_settings/plain.json", R"({"guid": "simulation_settings.plain"})"},
            {"simulation_settings/odd.json", R"({"guid": "simulation_settings.say \"hi\", then"})"},
        });
    }
};

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the leading byte mark and the line ends exactly as they were written.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A newline at the very end adds no empty last line, so the size is the number of rows. A quoted
// field with a newline inside would be split in two here.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class SimulationCsvExporterTest : public ::testing::Test {
  protected:
    // Has to stay the first member: the references below and the file path are taken from it while
    // the fixture is being built.
    StrategyContent content;
    const GameplaySimulationSettings& plain =
        content.Get<GameplaySimulationSettings>("simulation_settings.plain");
    const GameplaySimulationSettings& odd =
        content.Get<GameplaySimulationSettings>("simulation_settings.say \"hi\", then");
    const BaseGameplayUpgrade& knights = content.Get<BaseGameplayUpgrade>("card.knights");
    const BaseGameplayUpgrade& coins = content.Get<BaseGameplayUpgrade>("upgrade.coins");

    // Sets just two values, so every other column of the row shows what is written for a value
    // that was never recorded.
    static WaveLog Wave(float duration, float health) {
        WaveLog wave;
        wave.ValueByType[PowerLogType::WAVE_DURATION] = duration;
        wave.ValueByType[PowerLogType::UNITS_HEALTH_PERCENT] = health;
        return wave;
    }

    ManualClock clock{*DateTime::FromDate(2026, 3, 1, 9, 30, 5)};
    FixedTimeZone zone;
    TimeService time{clock, zone};
    // The "out" folder does not exist yet; appending has to create it.
    fs::path file = fs::path(content.folder.Path()) / "out" / "shared.csv";
};

TEST_F(SimulationCsvExporterTest, RowsFollowTheColumnsAndFormatsOfTheHeader) {
    StagesByStrategyMap logs;
    StageLog& stage = logs[&plain].StageByIndex[4];
    // The position in this list is the wave index in the third column, here 0 to 2, while the
    // stage column shows the map key 4.
    stage.WaveLogs = {Wave(1, 100), Wave(2, 90), Wave(12.5f, 80)};
    WaveLog& third = stage.WaveLogs[2];
    third.ValueByType[PowerLogType::CASTLE_HEALTH] = 940;
    third.ValueByType[PowerLogType::WAS_FORCE_SKIPPED] = 1;
    third.ValueByType[PowerLogType::PLAYER_UNITS_POWER] = 77;  // recorded, never written
    third.ValueByType[PowerLogType::ENEMY_SURVIVAL_PERCENT] = 37.5f;
    third.ValueByType[PowerLogType::STAKE_TOKENS_PROVIDED] = 6;
    third.ValueByType[PowerLogType::UNLOCKED_GRID_SLOTS] = 11;
    third.ValueByType[PowerLogType::CARDS_IN_HAND] = 2;
    third.AppliedUpgradeEntries = {{&knights, UpgradeSource::Default}, {&coins, UpgradeSource::MysteryShop}};
    // The number in brackets is the sample count. The float nearest 2.345 lies slightly above it,
    // so two decimals give 2.35.
    third.UnitLifetimes = {{"enemy.goblin", 2.345f, 3}, {"enemy.orc", 10, 1}};
    third.EnemyUnitDamages = {{"enemy.goblin", 1.5f, 4}};
    // Upgrades without their sources are written as taken from an offer.
    stage.WaveLogs[1].AppliedUpgrades = {&coins};

    const std::vector<std::string> rows = Lines(SimulationCsvExporter::BuildDataRows(logs));
    ASSERT_EQ(rows.size(), 3u);
    // Unrecorded numbers are written as zero, but lists and the enemy survival share stay blank,
    // which keeps "not measured" apart from a measured 0.
    EXPECT_EQ(rows[0], "plain,4,0,1.00,100,0.00,0,,,0.00,0.00,0.00,,,0,0,0");
    EXPECT_EQ(rows[1], "plain,4,1,2.00,90,0.00,0,upgrade.coins:Default,,0.00,0.00,0.00,,,0,0,0");
    EXPECT_EQ(rows[2],
              "plain,4,2,12.50,80,940.00,1,card.knights:Default|upgrade.coins:MysteryShop,"
              "enemy.goblin:2.35s(3)|enemy.orc:10.00s(1),0.00,0.00,0.00,enemy.goblin:1.50(4),37.50,6,11,2");
}

TEST_F(SimulationCsvExporterTest, TextFieldsAreQuotedOnlyWhenTheyNeedItAndOrderFollowsPlay) {
    EXPECT_EQ(SimulationCsvExporter::EscapeCsvField("plain"), "plain");
    EXPECT_EQ(SimulationCsvExporter::EscapeCsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(SimulationCsvExporter::EscapeCsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(SimulationCsvExporter::EscapeCsvField("two\nlines"), "\"two\nlines\"");

    StagesByStrategyMap logs;
    // Stage 2 is added before stage 0 and has to stay first in the output: rows keep the order of
    // insertion and are not sorted by index.
    logs[&odd].StageByIndex[2].WaveLogs = {Wave(1, 1)};
    logs[&odd].StageByIndex[0].WaveLogs = {Wave(2, 2)};
    logs[&plain].StageByIndex[1].WaveLogs = {Wave(3, 3)};
    // A negative survival share is no share.
    logs[&plain].StageByIndex[1].WaveLogs[0].ValueByType[PowerLogType::ENEMY_SURVIVAL_PERCENT] = -1;
    // A log without a strategy is still written, under the name "Unknown".
    logs[nullptr].StageByIndex[0].WaveLogs = {Wave(4, 4)};
    const std::vector<std::string> rows = Lines(SimulationCsvExporter::BuildDataRows(logs));
    ASSERT_EQ(rows.size(), 4u);
    // 22 characters reach just past the wave index, so this compares the quoted name, the stage
    // and the wave.
    EXPECT_EQ(rows[0].substr(0, 22), "\"say \"\"hi\"\", then\",2,0");
    EXPECT_EQ(rows[1].substr(0, 22), "\"say \"\"hi\"\", then\",0,0");
    EXPECT_EQ(rows[2], "plain,1,0,3.00,3,0.00,0,,,0.00,0.00,0.00,,,0,0,0");
    EXPECT_EQ(rows[3].substr(0, 12), "Unknown,0,0,");
}

TEST_F(SimulationCsvExporterTest, AppendsMakeOneHeaderWithTheMarkAndAMarkerPerBlock) {
    StagesByStrategyMap logs;
    logs[&plain].StageByIndex[0].WaveLogs = {Wave(1, 100), Wave(2, 50)};
    ASSERT_TRUE(SimulationCsvExporter::AppendToCsv(file.string(), logs));
    // An instance without results still appends its marker, so counting markers tells how many
    // instances have finished.
    ASSERT_TRUE(SimulationCsvExporter::AppendToCsv(file.string(), {}));
    ASSERT_TRUE(SimulationCsvExporter::AppendToCsv(file.string(), logs));

    const std::string text = ReadFile(file);
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    const std::vector<std::string> lines = Lines(text.substr(3));
    // One header, two rows with a marker, a lone marker, then two rows with a marker: 8 lines.
    ASSERT_EQ(lines.size(), 1u + 3 + 1 + 3);
    EXPECT_EQ(lines[0], SimulationCsvExporter::CSV_HEADER);
    EXPECT_EQ(lines[3], "##DONE");
    EXPECT_EQ(lines[4], "##DONE");  // an instance with no results
    EXPECT_EQ(lines[7], "##DONE");
    // The search starts after the first mark, so a second one from a later append would be found.
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 3), std::string::npos);
}

TEST_F(SimulationCsvExporterTest, AHeldFileIsRetriedAndABlockThatNeverGetsInIsReportedLost) {
    fs::create_directories(file.parent_path());
    // flock belongs to the open file, not to the process, so this descriptor blocks the exporter's
    // own one even inside the same test.
    const int holder = ::open(file.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    StagesByStrategyMap logs;
    logs[&plain].StageByIndex[0].WaveLogs = {Wave(1, 100)};
    {
        log::Capture capture;
        // The last argument is the delay in milliseconds. Ten attempts have nine waits between
        // them, so the last retry message is 9/10 and the tenth failure goes straight to the final
        // error.
        EXPECT_FALSE(SimulationCsvExporter::AppendToCsv(file.string(), logs, 1));
        EXPECT_TRUE(capture.Contains("CSV file locked, retrying in 1ms (attempt 9/10)"));
        EXPECT_FALSE(capture.Contains("attempt 10/10"));
        EXPECT_TRUE(capture.Contains("Failed to write to CSV after 10 attempts: " + file.string()));
    }
    // Nothing may be written without the lock, not even the header.
    EXPECT_EQ(fs::file_size(file), 0u);
    ::close(holder);
    // Closing the holder released its lock, and the same block now goes in.
    EXPECT_TRUE(SimulationCsvExporter::AppendToCsv(file.string(), logs, 1));

    log::Capture capture;
    EXPECT_FALSE(SimulationCsvExporter::AppendToCsv("", logs, 1));
    EXPECT_TRUE(capture.Contains("CSV output path is not configured. Skipping export."));
}

TEST_F(SimulationCsvExporterTest, AnExportIsAWholeFileOfItsOwnWithoutAMarker) {
    StagesByStrategyMap logs;
    logs[&plain].StageByIndex[0].WaveLogs = {Wave(1, 100)};
    const std::string path = SimulationCsvExporter::ExportToCsv(
        (fs::path(content.folder.Path()) / "exports").string(), logs, "Stage_3");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).filename().string().substr(0, 27), "Stage_3_SimulationResults_2");
    EXPECT_EQ(fs::path(path).filename().string(), "Stage_3_SimulationResults_20260301_093005.csv");
    // Skips the three bytes of the mark. What remains is the header and one row, with no marker
    // line.
    const std::vector<std::string> lines = Lines(ReadFile(path).substr(3));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], SimulationCsvExporter::CSV_HEADER);
    EXPECT_EQ(SimulationCsvExporter::ExportToCsv("", logs, "x"), "");
    EXPECT_EQ(StringExtensions::ToAnalyticsParameter("Knight Barracks Level"), "knight_barracks_level");
}

}  // namespace
}  // namespace quorvane::test
