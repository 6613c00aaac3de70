/*
 * Checks the numbers behind the economy simulation: the ledger of receipts and spends, the plans
 * for stages and sessions, the CSV text and the rules for report paths. Ledger tests fill a
 * SimulationSnapshot through AddReward and RemoveInventoryItem and read it back by item guid, and
 * the report test builds its text from a row of such snapshots. The config test sets the plan
 * lists directly and compares the addresses of the patterns it gets back. The locale test changes
 * a setting of the whole process, so it has to put the old one back before it ends.
 */
#include "tools/economy/simulation_snapshot.h"
#include "../../meta/economy/economy_fixture.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/content_error.h"
#include "engine/content/content_folder.h"
#include "engine/platform/uniform_random.h"
#include "tools/economy/economy_simulation_kinds.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_csv_export.h"
#include "tools/economy/upgrade_simulation_modules.h"

#include <gtest/gtest.h>

#include <locale>

namespace quorvane {
namespace {

using namespace SimulationSnapshotExtensions;

TEST(SimulationLedgerTest, ReceiptsAndSpendsKeepTheirReasonsAndTheBalance) {
    const test::EconomyContent content;
    ASSERT_TRUE(content.loaded);
    const InventoryItemData& coins = *content.Item("item.coins");
    SimulationSnapshot snapshot;
    AddReward(snapshot, "Stage Reward", Reward(&coins, 5));
    AddReward(snapshot, "Daily Reward", Reward(&coins, 3));
    RemoveInventoryItem(snapshot, "Hero Level Up", PriceData(&coins, 4));
    const InventoryItemSnapshot& entry = *snapshot.FindItem(coins.Guid());
    // The balance is receipts less spends, 5 + 3 - 4 = 4, while TotalEarned stays at 8 after the
    // spend.
    EXPECT_EQ(entry.CurrentBalance, 4);
    EXPECT_EQ(entry.TotalEarned, 8);
    EXPECT_EQ(entry.TotalSpend, 4);
    EXPECT_EQ(entry.SourceByType.at("Stage Reward"), 5);
    EXPECT_EQ(entry.SourceByType.at("Daily Reward"), 3);
    EXPECT_EQ(entry.SinkByType.at("Hero Level Up"), 4);

    // A spend of an item never received is dropped; a later change of the live snapshot misses the copy.
    SimulationSnapshot copy = snapshot.GetCopy();
    RemoveInventoryItem(snapshot, "Talent Draw", PriceData(content.Item("item.gems"), 2));
    EXPECT_EQ(snapshot.FindItem("item.gems"), nullptr);
    AddReward(snapshot, "Stage Reward", Reward(&coins, 10));
    // The live snapshot now stands at 18 earned, so 8 here shows that the copy shares no entry
    // with it.
    EXPECT_EQ(copy.FindItem(coins.Guid())->TotalEarned, 8);
}

TEST(SimulationLedgerTest, CombineAddsNumbersAndMergesLabels) {
    // The fields run balance, earned, spend, sources, sinks. The second entry has no sinks, so the
    // "Hero Level Up" label has to survive a merge with an empty map.
    InventoryItemSnapshot a{2, 5, 3, {{"Stage Reward", 5}}, {{"Hero Level Up", 3}}};
    const InventoryItemSnapshot b{1, 1, 0, {{"Stage Reward", 1}}, {}};
    a.Combine(b);
    EXPECT_EQ(a.CurrentBalance, 3);
    EXPECT_EQ(a.TotalEarned, 6);
    EXPECT_EQ(a.TotalSpend, 3);
    EXPECT_EQ(a.SourceByType.at("Stage Reward"), 6);
    EXPECT_EQ(a.SinkByType.at("Hero Level Up"), 3);
}

// Only the order of the statuses matters to the tests; the 0.5 is the same for every attempt.
StageCompletionPattern Pattern(std::vector<StageCompletionStatus> statuses) {
    StageCompletionPattern pattern;
    for (StageCompletionStatus status : statuses)
        pattern._attemptPattern.push_back({0.5f, status});
    return pattern;
}

TEST(SimulationConfigTest, PatternsAndPlansRepeatAsAuthored) {
    SimulationConfig config;
    using S = StageCompletionStatus;
    config._initialStageCompletionPattern = {Pattern({S::VICTORY}), Pattern({S::DEFEAT}),
                                             Pattern({S::VICTORY})};
    config._loopStageCompletionPattern = {Pattern({S::DEFEAT, S::VICTORY}), Pattern({S::VICTORY})};
    EXPECT_EQ(config.GetPattern(2), &config._initialStageCompletionPattern[2]);
    // Past the three initial patterns the stage wraps around the loop list: (5 - 3) % 2 = 0 and (6
    // - 3) % 2 = 1. Addresses are compared because several patterns have the same content, so
    // equal values would not tell which one was picked.
    for (const auto& [stage, loop] : {std::pair{3, 0}, {4, 1}, {5, 0}, {6, 1}})
        EXPECT_EQ(config.GetPattern(stage),
                  &config._loopStageCompletionPattern[static_cast<std::size_t>(loop)]);
    // The last attempt repeats.
    EXPECT_TRUE(config.GetPattern(3)->GetAttempt(7)->IsVictory());

    config._dailySessionConfigs = {DailySessionConfig{3, 30}, DailySessionConfig{2.5f, 30}};
    // Day 9 is past the two plans, so the last plan goes on applying.
    EXPECT_EQ(config.GetDailySessionConfig(9), &config._dailySessionConfigs[1]);
    const DailySessionConfig& day = config._dailySessionConfigs[1];
    // The day's playtime is 2.5 * 30 = 75 minutes, shared out over the sessions really played: 75
    // / 2 = 37.5 and 75 / 3 = 25. A count of zero gives a zero duration.
    EXPECT_EQ(day.GetSessionDuration(2), TimeSpan::FromMinutes(37.5));
    EXPECT_EQ(day.GetSessionDuration(3), TimeSpan::FromMinutes(25));
    EXPECT_EQ(day.GetSessionDuration(0), TimeSpan{});
    // A fixed seed makes the draws the same on each run. A plan of 2.5 sessions resolves to 2 or
    // 3, about half the time each, so some 100 of the 200 draws should be 3 and the bounds of 60
    // and 140 leave wide room.
    UniformRandom random(7);
    int three = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const int count = day.GetResolvedSessionCount(random);
        ASSERT_TRUE(count == 2 || count == 3);
        three += count == 3 ? 1 : 0;
    }
    EXPECT_GT(three, 60);
    EXPECT_LT(three, 140);
    // A whole number of sessions has no fraction to draw for.
    EXPECT_EQ(config._dailySessionConfigs[0].GetResolvedSessionCount(random), 3);

    // Past the initial patterns with no loop pattern there is none, and the settings say what is missing.
    config._loopStageCompletionPattern.clear();
    EXPECT_EQ(config.GetPattern(3), nullptr);
    // The reference day points into this vector and is dead after the clear, so nothing below may
    // use it.
    config._dailySessionConfigs.clear();
    EXPECT_NE(config.Problem().find("session plan"), std::string::npos);
}

// A locale whose decimal separator is a comma would shift every later column.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SimulationCsvTest, NumbersAlwaysUseAPointAndRoundHalvesAwayFromZero) {
    // The new locale owns the facet and deletes it. The checks before the restore are EXPECT,
    // which carries on after a failure; an ASSERT would return early and leave the comma locale to
    // later tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // 2.25 and 0.5 are exact in binary, so these are true halves. Rounding halves to even would
    // give "2.2" and "0" instead.
    EXPECT_EQ(SimulationCsv::FormatFixed(2.25, 1), "2.3");
    EXPECT_EQ(SimulationCsv::FormatFixed(-2.25, 1), "-2.3");
    EXPECT_EQ(SimulationCsv::FormatFixed(0.5, 0), "1");
    EXPECT_EQ(SimulationUnitCardStats::FormatStatBonus(0.125f), "12.5%");
    EXPECT_EQ(SimulationCsv::FormatPercentage(1, 3), "33%");
    // A total of zero gives "0%" and no division.
    EXPECT_EQ(SimulationCsv::FormatPercentage(5, 0), "0%");
    std::locale::global(previous);

    EXPECT_EQ(SimulationCsv::EscapeCsvField("Coins, big"), "\"Coins, big\"");
    // Inner quotes are doubled and the whole field is quoted; a field without commas or quotes
    // stays bare.
    EXPECT_EQ(SimulationCsv::EscapeCsvField("The \"best\""), "\"The \"\"best\"\"\"");
    EXPECT_EQ(SimulationCsv::EscapeCsvField("Coins"), "Coins");
    EXPECT_EQ(SimulationExportNaming::BuildFileName("StageSimulation", CardPackVariant::CohortB),
              "StageSimulation_cohort_b");
}

TEST(SimulationCsvTest, TheEconomyReportTakesTheLastSnapshotOfTheFirstSevenDays) {
    const test::EconomyContent content;
    const InventoryItemData& coins = *content.Item("item.coins");
    std::vector<SimulationSnapshot> records(4);
    // Days count from 0 here and from 1 in the report. Day 0 has two records, and the later one,
    // with 25 earned, stands for the day.
    const int days[] = {0, 0, 1, 3};
    const int earned[] = {10, 25, 40, 100};
    for (std::size_t index = 0; index < records.size(); ++index) {
        records[index].Day = days[index];
        AddReward(records[index], "Stage Reward", Reward(&coins, earned[index]));
    }
    const std::string text = SimulationCsvExportSystem::BuildCsvContent(
        {&coins}, SimulationCsvExportSystem::GetSnapshotsByDay(records));
    const std::string title = coins.Title();
    // Day 4 holds the change since Day 2, the day before it that has a snapshot.
    EXPECT_EQ(text, "Label,Day 1,Day 2,Day 4,Total\n" + title + " - Daily Earned,25,15,60,100\n" + title +
                        " - Daily Spend,0,0,0,0\n" + title + " Source - Stage Reward,100%,100%,100%,100%\n");
}

TEST(UpgradeStrategyTest, UnitsUpgradePowerIsTheMeanOfTheFiveStrongestWithHalvesToEven) {
    // Only the top five count: (100 + 90 + 80 + 70 + 60) / 5 = 80. With fewer values the mean is
    // over those present, so 3.5 goes to 4 and 2.5 to 2.
    EXPECT_EQ(UpgradeSimulationModule::MeanOfStrongest({100, 90, 80, 70, 60, 50}), 80);
    EXPECT_EQ(UpgradeSimulationModule::MeanOfStrongest({3, 4}), 4);
    EXPECT_EQ(UpgradeSimulationModule::MeanOfStrongest({2, 3}), 2);
    EXPECT_EQ(UpgradeSimulationModule::MeanOfStrongest({}), 0);
}

// Content names where the simulators write; a folder that climbs out of the data folder, or a file name that
// is a path, is refused before any run.
TEST(EconomySimulationRules, ReportsStayInsideTheDataFolder) {
    test::ContentFolder content;
    // The kinds have to be known before Load reads files of those kinds.
    RegisterEconomySimulationKinds(content.kinds);
    content.Load({
        {"simulation_configs/a.json",
         R"({"guid": "simulation_config.a", "csvExportConfig": {"exportFolderPath": "Simulation"},
             "progressCsvExportConfig": {"exportFolderPath": "/tmp/elsewhere"}})"},
        {"economy_exports/a.json",
         R"({"guid": "economy_export.a", "exportFolderPath": "Economy/../../up", "fileName": "sub/Economy"})"},
    });
    // Bad paths do not fail the load itself; the rules check below is what refuses them.
    ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
    // Comparing the whole text also proves that the relative folder "Simulation" raises nothing.
    // "Economy/../../up" is refused because its second ".." steps above the data folder.
    EXPECT_EQ(
        ToString(CheckEconomySimulationRules(content.database)),
        "simulation_configs/a.json: progressCsvExportConfig.exportFolderPath: \"/tmp/elsewhere\" leaves the "
        "data folder; \"..\" and absolute paths are not allowed\n"
        "economy_exports/a.json: exportFolderPath: \"Economy/../../up\" leaves the data folder; \"..\" and "
        "absolute paths are not allowed\n"
        "economy_exports/a.json: fileName: \"sub/Economy\" is not a file name alone\n");
}

}  // namespace
}  // namespace quorvane
