/*
 * Runs the whole economy simulation inside its scene and compares what the pages draw with the
 * records the simulation left behind. Open starts the application and requires a finished
 * simulation; after that the tests read the snapshot records as the truth and hold charts,
 * timeline columns and collection columns against them, index by index. Collection pages are made
 * active and given a few frames before their columns are read. Changes to the content have to be
 * made before Open, since the application loads it on its way up.
 */
#include "app/application.h"
#include "app/scenes/simulator_scene.h"
#include "defs/player/player_upgrades_config.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "meta/cards/unit_card_item.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_collection_pages.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_graph_pages.h"
#include "tools/economy/simulation_timeline_views.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The simulator scene kept open, as a script keeps it, until its pages have their charts.
class EconomySimulationPagesTest : public testing::SimulatorScene {
  protected:
    // The script option is what keeps the scene open after the simulation has finished, so the
    // pages can still be examined.
    EconomySimulationPagesTest() : SimulatorScene("EconomySimulationScene", "economy-pages") {
        setup.options.script = "-";
    }

    // The count is raised at each check, so the wait ends at the sixth one. These frames give the
    // pages time to build, and the assertion then makes sure the records are complete.
    void Open() {
        app = std::make_unique<Application>(setup);
        int frames = 0;
        ASSERT_TRUE(app->RunUntil([&] { return ++frames > 5; }));
        ASSERT_TRUE(Simulation().IsSimulationFinished());
    }
    template <class T>
    T& Resolve() {
        return app->ActiveSceneContainer()->Resolve<T>();
    }
    GameSimulationSystem& Simulation() { return Resolve<GameSimulationSystem>(); }
    // A reference into the running simulation system, valid as long as the app is.
    const std::vector<SimulationSnapshot>& Records() { return Simulation().SnapshotRecords(); }
    Node& Page(const std::string& name) {
        Node* page = app->ActiveScene().Find("UISimulation/Safe/Pages/" + name);
        EXPECT_NE(page, nullptr) << name;
        return *page;
    }
    // Activating a page is not enough by itself: the few frames after it let the page build its
    // content before a test reads it.
    void Show(const std::string& page) {
        Page(page).SetActive(true);
        int frames = 0;
        app->RunUntil([&] { return ++frames > 3; });
    }
};

// Keeps the order of the curves, so comparing titles also checks which curve comes first.
std::vector<std::string> Titles(const SimulationCurveGraphData& chart) {
    std::vector<std::string> titles;
    for (const SimulationCurveData& curve : chart.CurveList)
        titles.push_back(curve.Title);
    return titles;
}

TEST_F(EconomySimulationPagesTest, EveryChartHasAPointPerAttemptLinedUpWithTheTimeline) {
    Open();
    const std::vector<SimulationSnapshot>& records = Records();
    // Guarantees that index 7, used for the position check below, exists.
    ASSERT_GT(records.size(), 10u);

    const SimulationCurveGraphData* inventory = Resolve<SimulationInventoryGraphSystem>().CurveGraphData();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(Titles(*inventory),
              (std::vector<std::string>{"Total Earned", "Total Spend", "Current Balance"}));
    EXPECT_GT(inventory->MaxValue, 0);
    const SimulationCurveGraphData* experience = Resolve<SimulationExperienceGraphSystem>().CurveGraphData();
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->CurveList.front().Title, "Total Earned");
    // Beyond the total there must be at least one curve more.
    EXPECT_GT(experience->CurveList.size(), 1u);

    const SimulationCurveGraphData* upgrades =
        Resolve<SimulationPlayerUpgradesGraphSystem>().CurveGraphData();
    ASSERT_NE(upgrades, nullptr);
    // The scale ends at the last index and not at the count: 30 upgrades would give a maximum of
    // 29.
    EXPECT_EQ(upgrades->MaxValue, static_cast<float>(Resolve<PlayerUpgradesConfig>().Upgrades().size() - 1));
    EXPECT_EQ(Titles(*upgrades), (std::vector<std::string>{"Unlocked upgrades", "Purchased upgrades"}));

    const SimulationCurveGraphData* energy = Resolve<SimulationEnergyGraphSystem>().CurveGraphData();
    ASSERT_NE(energy, nullptr);
    // The highest energy is worked out from the records on its own, so the chart's maximum is not
    // checked against its own points.
    int highest = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(energy->CurveList[0].Points[i].Value, static_cast<float>(records[i].Energy));
        highest = std::max(highest, records[i].Energy);
    }
    EXPECT_EQ(energy->MaxValue, static_cast<float>(highest));

    // Every chart's point i sits over the middle of timeline column i.
    const UISimulationGraphView* timeline = app->ActiveScene()
                                                .Find("UISimulation/Safe/Timeline/Content/Columns")
                                                ->GetComponent<UISimulationGraphView>();
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(timeline->Elements().size(), records.size());
    for (const SimulationCurveGraphData* chart : {inventory, upgrades, energy})
        for (const SimulationCurveData& curve : chart->CurveList) {
            ASSERT_EQ(curve.Points.size(), records.size());
            // The point is measured from the left edge of column 0. If columns were 40 wide and
            // set edge to edge, column 7 would start 280 further on and its point would belong at
            // 300. Column 0 would prove little, because there the distance is zero and wrong
            // spacing would go unnoticed.
            const float column = RectOf(*timeline->Elements()[7]).CanvasPosition().x;
            EXPECT_NEAR(curve.Points[7].Position.x,
                        column - RectOf(*timeline->Elements()[0]).CanvasPosition().x +
                            RectOf(*timeline->Elements()[0]).Size().x * 0.5f,
                        0.01f);
        }
}

TEST_F(EconomySimulationPagesTest, TimelineColumnsMarkNewDaysSessionsAndLevels) {
    Open();
    const std::vector<SimulationSnapshot>& records = Records();
    const UISimulationGraphView& timeline = *app->ActiveScene()
                                                 .Find("UISimulation/Safe/Timeline/Content/Columns")
                                                 ->GetComponent<UISimulationGraphView>();
    // These hold the state of the previous column. The level starts at -1 so that a first record
    // at level 0 already counts as a new level.
    int day = 0, session = 0, level = -1, days = 0, sessions = 0, levels = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const SimulationSnapshot& record = records[i];
        const UISimulationGraphElement::Parts& parts = timeline.Elements()[i]->GetParts();
        const bool newDay = record.Day != day;
        // A new day takes precedence over a new session. Going from day 1 session 0 to day 1
        // session 1 marks a session, while going on to day 2 session 0 marks only the day,
        // although the session number changed as well.
        const bool newSession = !newDay && record.SessionIndex != session;
        EXPECT_EQ(parts.dayShift.IsActiveSelf(), newDay);
        EXPECT_EQ(parts.sessionShift.IsActiveSelf(), newSession);
        // The booleans add as 0 or 1, so these count the marked columns.
        days += newDay, sessions += newSession;
        day = record.Day, session = record.SessionIndex;
        EXPECT_EQ(parts.dayText.GetText(),
                  "D" + std::to_string(record.Day) + "_S" + std::to_string(record.SessionIndex));
        EXPECT_EQ(parts.indexText.GetText(), std::to_string(i));
        EXPECT_EQ(parts.stageText.GetColor(), record.IsVictory ? parts.victoryColor : parts.defeatColor);
        EXPECT_EQ(timeline.Elements()[i]->GetNode().Name(), "Column" + std::to_string(i));
        // The marker node exists only on columns where the level rises above the highest seen so
        // far; elsewhere the search must give null.
        const Node* marker = timeline.Elements()[i]->GetNode().Find("Level");
        EXPECT_EQ(marker != nullptr, record.PlayerLevel > level);
        if (record.PlayerLevel > level) {
            // Levels are stored from 0 and shown from 1, so a stored level 0 reads "Lv. 1".
            EXPECT_EQ(marker->GetComponent<UISimulationLevelElement>()->LevelText().GetText(),
                      "Lv. " + std::to_string(record.PlayerLevel + 1));
            level = record.PlayerLevel;
            ++levels;
        }
    }
    // Without these totals the loop could pass on records that never change day, session or level.
    EXPECT_GE(days, 29);
    EXPECT_GT(sessions, 0);
    EXPECT_GT(levels, 1);
}

TEST_F(EconomySimulationPagesTest, StatsAndInventoryChoicesRebuildTheirCharts) {
    Open();
    const std::vector<SimulationSnapshot>& records = Records();
    auto& stats = Resolve<SimulationPlayerStatsGraphSystem>();
    stats.BuildHpMultiplierGraphData();
    const SimulationCurveGraphData& chart = *stats.CurveGraphData();
    // The set drops repeated names and sorts them, which is also the order expected of the curves
    // after the total.
    std::set<std::string> names;
    for (const SimulationSnapshot& record : records)
        for (const auto& [name, value] : record.HeroHpMultipliersBySource)
            names.insert(name);
    std::vector<std::string> expected{"Total Multiplier"};
    expected.insert(expected.end(), names.begin(), names.end());
    ASSERT_EQ(Titles(chart), expected);
    bool missingSomewhere = false;
    // Starts at 1 because curve 0 is the total and has no source of its own in the records.
    for (std::size_t c = 1; c < chart.CurveList.size(); ++c)
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& map = records[i].HeroHpMultipliersBySource;
            const auto found = map.find(chart.CurveList[c].Title);
            missingSomewhere |= found == map.end();
            // Multipliers are kept as factors and drawn as percent: 1.5 in the record is 150 on
            // the chart. A source the record lacks is drawn at 0 and not left out, so each curve
            // keeps its points lined up with the attempts.
            EXPECT_FLOAT_EQ(chart.CurveList[c].Points[i].Value,
                            found == map.end() ? 0.0f : found->second * 100);
        }
    EXPECT_TRUE(missingSomewhere);  // a source that came later is drawn at 0 before it
    stats.BuildPlayerStatGraphData(PlayerStatType::HEALTH_POINT);
    // The chart is fetched again after the rebuild instead of going through the earlier reference,
    // which may no longer describe the current one.
    EXPECT_EQ(Titles(*stats.CurveGraphData()), std::vector<std::string>{"Castle HP"});

    // The same mode again rebuilds nothing; another one rebuilds with the bundle kept.
    auto& inventory = Resolve<SimulationInventoryGraphSystem>();
    int builds = 0;
    // Connected after Open, so the first build is not counted and the number tells only of
    // rebuilds caused below.
    Connection counted =
        inventory.OnGraphDataChanged.Connect([&](const SimulationCurveGraphData&) { ++builds; });
    // Totals is the mode already chosen at the start, and the bundle is handed back as it was, so
    // neither call is a change.
    inventory.SetSelectedMode(InventorySimulationMode::TOTALS);
    inventory.SetSelectedInventoryItemBundle(inventory.SelectedInventoryItemBundle());
    EXPECT_EQ(builds, 0);
    Dropdown& mode = *Page("InventoryPage").Find("Header/ModeDropdown")->GetComponent<Dropdown>();
    EXPECT_EQ(mode.Options(), (std::vector<std::string>{"Total", "Sources", "Sinks"}));
    // Index 2 is "Sinks". The choice goes through the widget and not straight to the system, so
    // the link between the two is tested as well, and one choice must cause exactly one rebuild.
    mode.SetValue(2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(inventory.CurveGraphData()->CurveList.front().Title, "Total Spend");
    EXPECT_EQ(inventory.SelectedInventoryItemBundle()->Title(), "Card materials");
}

TEST_F(EconomySimulationPagesTest, CollectionColumnsFollowTheRecords) {
    Open();
    const std::vector<SimulationSnapshot>& records = Records();
    Show("CardsPage");
    Node& columns = *Page("CardsPage").Find("Body/Content/Columns");
    ASSERT_EQ(columns.ChildCount(), records.size());
    // Built here from the same records, independently of the page, to check the ranking itself.
    const SimulationItemOrder order = UISimulationUnitCardGraphView::BuildCardOrder(records);
    // Every 25th attempt is enough of a sample, from the first column on.
    for (std::size_t i = 0; i < records.size(); i += 25) {
        SCOPED_TRACE(i);
        const auto& column = *columns.Child(i).GetComponent<UISimulationUnitCardUpgradeSnapshot>();
        int unlocked = 0, levels = 0;
        for (const auto& card : records[i].UnitCardItems)
            if (card->IsUnlocked())
                ++unlocked, levels += card->Level();
        ASSERT_EQ(column.Items().size(), static_cast<std::size_t>(unlocked));
        // Locked cards count neither in the sum nor in the divisor. Unlocked cards at levels 1, 2
        // and 2 give 5 / 3, shown as "Avg.1.7"; with none unlocked the division is avoided and the
        // text is "Avg.0.0".
        const double average = unlocked == 0 ? 0 : static_cast<double>(levels) / unlocked;
        EXPECT_EQ(column.AverageLevelText().GetText(), fmt::format("Avg.{:.1f}", average));
    }
    // Cards are ranked by the attempt that first unlocked them: the first column's cards rank first.
    int firstUnlocked = 0;
    for (const auto& card : records.front().UnitCardItems)
        if (card->IsUnlocked()) {
            // A card unlocked from the first attempt must get a rank below the number of cards in
            // that record.
            EXPECT_LT(order.at(card->Data().Guid()), static_cast<int>(records.front().UnitCardItems.size()));
            ++firstUnlocked;
        }
    // The ranking must also hold cards that were unlocked later, or the check on the first column
    // would say nothing about order over time.
    EXPECT_GT(order.size(), static_cast<std::size_t>(firstUnlocked));

    Show("HeroesPage");
    Node& heroes = *Page("HeroesPage").Find("Body/Content/Columns");
    ASSERT_EQ(heroes.ChildCount(), records.size());
    // The first column stands for the first record, with its power written as a whole number of
    // percent.
    EXPECT_EQ(
        heroes.Child(0).GetComponent<UISimulationHeroUpgradeSnapshot>()->UnitsUpgradePowerText().GetText(),
        std::to_string(records.front().UnitsUpgradePower) + "%");
    Show("EquipmentPage");
    EXPECT_EQ(Page("EquipmentPage").Find("Body/Content/Columns")->ChildCount(), records.size());
}

// Settings without an item bundle leave the inventory page an empty chart; the other pages draw as ever.
TEST_F(EconomySimulationPagesTest, NoItemBundleGivesAnEmptyInventoryChart) {
    // Done before Open, because the application reads the content while it starts and a later edit
    // would not reach the simulation.
    EditContent("simulation_configs",
                [](nlohmann::json& s) { s["simulationItemBundles"] = nlohmann::json::array(); });
    Open();
    const SimulationCurveGraphData* inventory = Resolve<SimulationInventoryGraphSystem>().CurveGraphData();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->MaxValue, 0);
    // Both forms of an empty chart are accepted: curves without points, or with a point per
    // attempt that stays at 0.
    for (const SimulationCurveData& curve : inventory->CurveList)
        EXPECT_TRUE(curve.Points.empty() || std::all_of(curve.Points.begin(), curve.Points.end(),
                                                        [](const auto& p) { return p.Value == 0; }));
    // With no bundles there is nothing to choose from, so the dropdown must be empty as well.
    EXPECT_TRUE(
        Page("InventoryPage").Find("Header/ItemsDropdown")->GetComponent<Dropdown>()->Options().empty());
    // The energy chart does not depend on bundles and shows that the missing ones did not stop the
    // other pages.
    EXPECT_NE(Resolve<SimulationEnergyGraphSystem>().CurveGraphData(), nullptr);
}

}  // namespace
}  // namespace quorvane
