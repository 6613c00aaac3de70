/*
 * Runs the upgrades simulator scene to its end inside the test process and checks what it leaves
 * behind: wave logs, a CSV file and chart data. Each test calls Play first, which edits the
 * settings, sets the command line, then builds and runs the application; only after that do the
 * other helpers have results to read. The wave logs give the expected number of CSV rows, and the
 * chart averages and maxima are worked out again from the curves. The command line is set through
 * a static call and outlives a fixture, so the destructor empties it.
 */
#include "app/application.h"
#include "app/scenes/simulator_scene.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "defs/stages/stage_data.h"
#include "engine/di/container.h"
#include "tools/upgrades/command_line_args_parser.h"
#include "tools/upgrades/simulation_csv_exporter.h"
#include "tools/upgrades/upgrades_simulation_graphs.h"
#include "tools/upgrades/upgrades_simulation_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// A standalone simulator instance played in this process on the shipped content with its simulator settings
// changed, on a data folder of its own.
class UpgradesSimulationSceneTest : public testing::SimulatorScene {
  protected:
    UpgradesSimulationSceneTest() : SimulatorScene("UpgradesSimulationScene", "upgrades-simulation") {
        setup.options.dev = true;
    }
    ~UpgradesSimulationSceneTest() override {
        CommandLineArgsParser::SetArguments({});
        app.reset();
    }

    // The edit runs after the two override settings are written, so a test can replace them too.
    // The group is passed on as the instance index, which picks the strategies this run plays.
    void Play(const std::function<void(nlohmann::json&)>& edit, int group = 0) {
        EditContent("upgrades_simulation_configs", [&](nlohmann::json& settings) {
            settings["useOverrideStages"] = true;
            settings["simulateStages"] = {"stage.stage_00", "stage.stage_03"};
            edit(settings);
        });
        // Set before the application is built, so that the scene finds the instance index and the
        // output path when it starts.
        CommandLineArgsParser::SetArguments(
            {"quorvane", "-instanceIndex", std::to_string(group), "-csvOutputPath", csv.string()});
        app = std::make_unique<Application>(setup);
        std::ostringstream out;
        // The application stays alive after Run, since the tests read the simulation and the
        // charts from its active scene's container.
        status = app->Run(nullptr, out);
    }

    UpgradesSimulationSystem& Simulation() {
        return app->ActiveSceneContainer()->Resolve<UpgradesSimulationSystem>();
    }
    const UpgradesSimulationGraphDataFactory& Charts() {
        return app->ActiveSceneContainer()->Resolve<UpgradesSimulationGraphDataFactory>();
    }
    std::vector<std::string> CsvLines() const {
        std::ifstream file(csv);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Built from the base class's folder, which is ready by then because bases are constructed
    // before members. The fixture does not create the results folder itself.
    const fs::path csv = _root / "results" / "shared.csv";
    int status = -1;
};

TEST_F(UpgradesSimulationSceneTest, EveryStrategyPlaysEveryStageAndEachWaveIsRecordedAndCharted) {
    Play([](nlohmann::json&) {});
    ASSERT_EQ(status, 0);
    const UpgradesSimulationSystem& simulation = Simulation();
    ASSERT_TRUE(simulation.IsSimulationFinished);
    const std::vector<const GameplaySimulationSettings*> strategies = simulation.Strategies();
    ASSERT_EQ(strategies.size(), 2u);
    EXPECT_EQ(strategies[0]->Title(), "knights");
    EXPECT_EQ(strategies[1]->Title(), "archers");
    ASSERT_EQ(simulation.SimulatedStages().size(), 2u);

    // Counts the wave logs of all strategies and stages, to be compared with the lines of the CSV
    // file.
    std::size_t rows = 0;
    for (const auto& [strategy, log] : simulation.StagesByStrategy()) {
        SCOPED_TRACE(strategy->Title());
        ASSERT_EQ(log.StageByIndex.size(), 2u);
        EXPECT_EQ(log.StageByIndex.begin()->first, 0);
        for (const auto& [stageIndex, stage] : log.StageByIndex) {
            // The key is a place in the list of simulated stages, not the stage's own number: key
            // 1 stands for stage_03 here.
            const int waves =
                simulation.SimulatedStages()[static_cast<std::size_t>(stageIndex)]->GetWavesCount();
            ASSERT_FALSE(stage.WaveLogs.empty());
            // A lost stage ends early, so there may be fewer logs than waves but not more.
            EXPECT_LE(static_cast<int>(stage.WaveLogs.size()), waves);
            for (const WaveLog& wave : stage.WaveLogs) {
                EXPECT_GT(wave.Value(PowerLogType::WAVE_DURATION), 0);
                EXPECT_GT(wave.Value(PowerLogType::PLAYER_UNITS_POWER), 0);
                EXPECT_EQ(wave.Value(PowerLogType::WAS_FORCE_SKIPPED), 0);
                EXPECT_EQ(wave.AppliedUpgrades.size(), wave.AppliedUpgradeEntries.size());
            }
            // The opening picks belong to the first wave.
            EXPECT_FALSE(stage.WaveLogs.front().AppliedUpgradeEntries.empty());
            // Without continuation the castle's first damage ends the stage: only the last wave may show it.
            const float full = stage.WaveLogs.front().Value(PowerLogType::CASTLE_HEALTH);
            // With five logs this compares 0 to 3 and leaves out the last; with a single log it
            // compares nothing.
            for (std::size_t i = 0; i + 1 < stage.WaveLogs.size(); ++i)
                EXPECT_EQ(stage.WaveLogs[i].Value(PowerLogType::CASTLE_HEALTH), full) << "wave " << i;
            rows += stage.WaveLogs.size();
        }
    }
    // One header, a row per wave log, one marker.
    const std::vector<std::string> lines = CsvLines();
    // For example, two strategies over two stages with five logs each give 20 rows, so 22 lines.
    ASSERT_EQ(lines.size(), rows + 2);
    EXPECT_EQ(lines.back(), "##DONE");
    // A simulation writes no save of the profile it plays on.
    EXPECT_FALSE(fs::exists(_root / "data" / "Saves"));

    const UpgradesSimulationGraphDataFactory& charts = Charts();
    EXPECT_EQ(charts.GetMaxValue(0, PowerLogType::UNITS_HEALTH_PERCENT), 100);
    const std::vector<SimulationCurveData> health =
        charts.GetCurveListByStage(0, PowerLogType::UNITS_HEALTH_PERCENT);
    // One curve for each of the two strategies, in their order, and the average after them.
    ASSERT_EQ(health.size(), 3u);
    EXPECT_EQ(health[0].Title, "knights");
    EXPECT_EQ(health[2].Title, "Average");
    EXPECT_TRUE(health[2].IsOverlay);
    const std::size_t longest = std::max(health[0].Points.size(), health[1].Points.size());
    ASSERT_EQ(health[2].Points.size(), longest);
    // The average at a wave counts only the strategies that reached it. Values of 80 and 60 give
    // 70; where only one curve goes on, with 40, the average is 40 and not 20.
    for (std::size_t i = 0; i < longest; ++i) {
        float sum = 0;
        int count = 0;
        for (int curve = 0; curve < 2; ++curve)
            if (i < health[curve].Points.size())
                sum += health[curve].Points[i].Value, ++count;
        EXPECT_FLOAT_EQ(health[2].Points[i].Value, sum / static_cast<float>(count));
    }
    const std::vector<SimulationCurveData> power =
        charts.GetCurveListByStage(1, PowerLogType::PLAYER_UNITS_POWER);
    ASSERT_EQ(power.size(), 3u);
    EXPECT_EQ(power[2].Title, "Enemy Power");
    // The enemy curve covers every wave of the stage, even those that no strategy reached.
    ASSERT_EQ(static_cast<int>(power[2].Points.size()), simulation.SimulatedStages()[1]->GetWavesCount());
    // The highest point is sought over all three curves, so a strong enemy wave can set the
    // chart's maximum as well.
    float ceiling = 0;
    for (const SimulationCurveData& curve : power)
        for (const SimulationCurvePointData& point : curve.Points)
            ceiling = std::max(ceiling, point.Value);
    EXPECT_EQ(charts.GetMaxValue(1, PowerLogType::PLAYER_UNITS_POWER), ceiling);
    // One strategy over its stages: a curve per stage, named by its place.
    const std::vector<SimulationCurveData> byStrategy =
        charts.GetCurveListByStrategy(strategies[1], PowerLogType::CASTLE_HEALTH);
    ASSERT_EQ(byStrategy.size(), 2u);
    EXPECT_EQ(byStrategy[1].Title, "Stage 2");
    EXPECT_FALSE(charts.HasStageData(2));
    // Place 2 is past the two simulated stages, so the name falls back to the place counted from
    // one; a place in the list gives the stage's own name.
    EXPECT_EQ(SimulatedStageName(simulation, 2), "Stage 3");
    EXPECT_EQ(SimulatedStageName(simulation, 1), "stage_03");
}

TEST_F(UpgradesSimulationSceneTest, AnEndlessRunEndsEachStageAfterItsWaveLimitAndGoesOnAfterCastleDamage) {
    Play([](nlohmann::json& settings) {
        settings["useMaxWaveOverride"] = true;
        settings["isEndlessMode"] = true;
        settings["maxWaveIndex"] = 2;
        settings["continueAfterCastleDefeat"] = true;
    });
    ASSERT_EQ(status, 0);
    for (const auto& [strategy, log] : Simulation().StagesByStrategy())
        for (const auto& [stageIndex, stage] : log.StageByIndex) {
            SCOPED_TRACE(strategy->Title() + " " + std::to_string(stageIndex));
            // The wave limit is an index counted from zero and is itself played: a limit of 2
            // gives waves 0, 1 and 2.
            EXPECT_EQ(stage.WaveLogs.size(), 3u);
        }
}

TEST_F(UpgradesSimulationSceneTest, AGroupPastTheListPlaysNothingAndItsChartsAreEmpty) {
    Play([](nlohmann::json&) {}, 9);
    ASSERT_EQ(status, 0);
    UpgradesSimulationSystem& simulation = Simulation();
    EXPECT_TRUE(simulation.StagesByStrategy().empty());
    // CsvLines keeps the UTF-8 byte order mark, so the expected header starts with it. Header and
    // end marker are written even when no strategy has played.
    EXPECT_EQ(CsvLines(), (std::vector<std::string>{
                              "\xEF\xBB\xBF" + std::string(SimulationCsvExporter::CSV_HEADER), "##DONE"}));
    auto& byStrategy = app->ActiveSceneContainer()->Resolve<UpgradesSimulationStageByStrategyGraphSystem>();
    EXPECT_EQ(byStrategy.Strategy(), nullptr);
    // With no strategy to show, the null pointer goes straight into the chart call, which must
    // answer with an empty graph.
    const SimulationCurveGraphData empty =
        Charts().GetGraphData(byStrategy.Strategy(), PowerLogType::CASTLE_HEALTH, 100, 400);
    EXPECT_TRUE(empty.CurveList.empty());
    EXPECT_EQ(empty.MaxValue, 0);
    // Only the average, with no points, when no strategy played the stage.
    const std::vector<SimulationCurveData> health =
        Charts().GetCurveListByStage(0, PowerLogType::UNITS_HEALTH_PERCENT);
    ASSERT_EQ(health.size(), 1u);
    EXPECT_TRUE(health[0].Points.empty());
    EXPECT_EQ(SimulatedWavesCount(simulation, 0), simulation.SimulatedStages()[0]->GetWavesCount());
    // A place past the list counts as zero waves, while place 0 still has its count although
    // nothing was played.
    EXPECT_EQ(SimulatedWavesCount(simulation, 7), 0);
}

}  // namespace
}  // namespace quorvane
