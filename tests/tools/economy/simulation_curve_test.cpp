/*
 * Follows economy simulation records on their way to a chart: snapshots become the history of an
 * item or a bundle, the history becomes titled curves, and a layout step turns values into
 * positions under a shared ceiling. A history entry may be missing, and curves count it as zero,
 * so point indexes stay aligned with the records. The curve builders are static and need only a
 * history, while the factory keeps access to the records and reads them on request. Number
 * formatting for the axis and the points is checked separately at the end.
 */
#include "../../meta/economy/economy_fixture.h"
#include "defs/items/inventory_item_data.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_curve_data.h"
#include "tools/economy/simulation_graph_format.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

std::vector<float> Values(const SimulationCurveData& curve) {
    std::vector<float> values;
    for (const SimulationCurvePointData& point : curve.Points)
        values.push_back(point.Value);
    return values;
}

std::vector<std::string> Titles(const std::vector<SimulationCurveData>& curves) {
    std::vector<std::string> titles;
    for (const SimulationCurveData& curve : curves)
        titles.push_back(curve.Title);
    return titles;
}

// The balance is derived from the other two numbers, so they cannot disagree: Entry(15, 4) holds a
// balance of 11. The per-type maps are taken as given and not compared with the totals.
InventoryItemSnapshot Entry(int earned, int spent, OrderedMap<std::string, int> sources = {},
                            OrderedMap<std::string, int> sinks = {}) {
    return {earned - spent, earned, spent, std::move(sources), std::move(sinks)};
}

TEST(SimulationCurveTest, AnEmptyHistoryGivesCurvesWithoutPoints) {
    const InventoryItemHistory empty;
    const std::vector<SimulationSnapshot> none;
    const auto factory = SimulationGraphDataFactory::OverRecords(none);
    const SimulationCurveGraphData totals =
        factory.GetGraphData(empty, InventorySimulationMode::TOTALS, 100, 500);
    EXPECT_EQ(Titles(totals.CurveList),
              (std::vector<std::string>{"Total Earned", "Total Spend", "Current Balance"}));
    for (const SimulationCurveData& curve : totals.CurveList)
        EXPECT_TRUE(curve.Points.empty());
    EXPECT_EQ(totals.MaxValue, 0);
    EXPECT_EQ(Titles(factory.GetGraphData(empty, InventorySimulationMode::SOURCES, 100, 500).CurveList),
              std::vector<std::string>{"Total Earned"});
    EXPECT_EQ(Titles(factory.GetGraphData(empty, InventorySimulationMode::SINKS, 100, 500).CurveList),
              std::vector<std::string>{"Total Spend"});
    // A mode value that the switch of modes does not know gives no curves instead of falling back
    // to one of the others.
    EXPECT_TRUE(SimulationGraphDataFactory::GetCurveListByMode(static_cast<InventorySimulationMode>(7), empty)
                    .empty());
}

TEST(SimulationCurveTest, PerTypeCurvesFollowTheLastEntryAndCountMissingAsZero) {
    // Missing at first, then present; "Daily Reward" is gone from the last entry's map and gets no curve.
    const InventoryItemHistory history{
        std::nullopt,
        Entry(5, 0, {{"Daily Reward", 5}}),
        Entry(15, 4, {{"Stage Reward", 10}, {"Patrol Reward", 5}}, {{"Hero Level Up", 4}}),
    };
    const auto sources = SimulationGraphDataFactory::GetSourcesCurves(history);
    EXPECT_EQ(Titles(sources), (std::vector<std::string>{"Total Earned", "Stage Reward", "Patrol Reward"}));
    // The missing first entry becomes a point at 0, so each curve keeps three points. Stage Reward
    // is 0 at the second entry as well, because that entry's map lacks the key.
    EXPECT_EQ(Values(sources[0]), (std::vector<float>{0, 5, 15}));
    EXPECT_EQ(Values(sources[1]), (std::vector<float>{0, 0, 10}));
    const auto sinks = SimulationGraphDataFactory::GetSinkCurves(history);
    EXPECT_EQ(Titles(sinks), (std::vector<std::string>{"Total Spend", "Hero Level Up"}));
    const auto totals = SimulationGraphDataFactory::GetTotalsCurves(history);
    // The third totals curve is the balance: 0 for the missing entry, then 5 - 0 = 5 and 15 - 4 =
    // 11.
    EXPECT_EQ(Values(totals[2]), (std::vector<float>{0, 5, 11}));
    EXPECT_EQ(SimulationGraphDataFactory::GetMaxValue(history), 15);
    for (const SimulationCurveData& curve : sources) {
        // Curves built from a history carry no colour of their own, which leaves the choice to the
        // palette of the view that draws them.
        EXPECT_FALSE(curve.HasColor());
        EXPECT_FALSE(curve.IsOverlay);
    }

    // A missing last entry gives no per-type curve at all.
    InventoryItemHistory endsMissing = history;
    endsMissing.push_back(std::nullopt);
    EXPECT_EQ(Titles(SimulationGraphDataFactory::GetSourcesCurves(endsMissing)),
              std::vector<std::string>{"Total Earned"});
}

TEST(SimulationCurveTest, LayoutPutsPointsMidStepAtTheirShareOfTheTop) {
    SimulationCurveGraphData chart;
    chart.MaxValue = 200;
    SimulationCurveData curve;
    curve.Points = {{0}, {100}, {300}, {-50}};
    chart.CurveList.push_back(curve);
    // With a step of 40 and a height of 500, point i gets x = (i + 0.5) * 40 and y = value / 200 *
    // 500, so 100 at index 1 lands on (60, 250). Values are not clamped: 300 rises above the top
    // to 750, and -50 falls below the bottom to -125.
    SimulationCurveDataExtension::RecalculatePointPositions(chart, 40, 500);
    EXPECT_EQ(chart.CurveList[0].GetPositions(),
              (std::vector<glm::vec3>{{20, 0, 0}, {60, 250, 0}, {100, 750, 0}, {140, -125, 0}}));

    // An all-zero chart keeps its ceiling of 0 and lays every point on the bottom.
    SimulationCurveGraphData zero;
    zero.CurveList.push_back({"Flat", {0, 0, 0, 0}, false, {{0}, {0}}});
    // Heights are shares of the ceiling, so a ceiling of 0 needs its own case to avoid a division
    // by zero. The horizontal place is unaffected: 1.5 * 10 = 15.
    SimulationCurveDataExtension::RecalculatePointPositions(zero, 10, 500);
    EXPECT_EQ(zero.MaxValue, 0);
    EXPECT_EQ(zero.CurveList[0].Points[1].Position, glm::vec3(15, 0, 0));
}

TEST(SimulationCurveTest, HistoriesComeFromTheRecordsOfOneItemOrABundle) {
    const test::EconomyContent content;
    ASSERT_TRUE(content.loaded);
    const InventoryItemData& coins = *content.Item("item.coins");
    const InventoryItemData& gems = *content.Item("item.gems");
    // The first record stays without items, the second has coins only and the third has both,
    // which covers missing, partly missing and complete data.
    std::vector<SimulationSnapshot> records(3);
    records[1].InventoryItems[coins.Guid()] = Entry(10, 2, {{"Stage Reward", 10}});
    records[2].InventoryItems[coins.Guid()] = Entry(20, 2, {{"Stage Reward", 20}});
    records[2].InventoryItems[gems.Guid()] = Entry(3, 0, {{"Daily Reward", 3}});
    const auto factory = SimulationGraphDataFactory::OverRecords(records);

    const InventoryItemHistory coinHistory = factory.GetInventoryItemSnapshots(coins);
    // One slot per record, even where the record lacks the item; dropping such slots would shift
    // the later points to the left.
    ASSERT_EQ(coinHistory.size(), 3u);
    EXPECT_FALSE(coinHistory[0].has_value());
    EXPECT_EQ(coinHistory[2]->TotalEarned, 20);

    InventoryItemSimulationBundle bundle;
    bundle._title = "Currencies";
    for (const InventoryItemData* item : {&coins, &gems}) {
        Ref<InventoryItemData>& ref = bundle._items.emplace_back(item->Guid());
        // The bundle is built in code and not loaded, so each reference is bound to its item by
        // hand.
        ref.SetTarget(item);
    }
    const InventoryItemHistory combined = factory.GetInventoryItemBundleSnapshots(bundle);
    ASSERT_EQ(combined.size(), 3u);
    ASSERT_TRUE(combined[0].has_value());  // all items missing: a zero entry, never a missing one
    EXPECT_EQ(combined[0]->TotalEarned, 0);
    // Bundle entries are sums over the items, 20 coins + 3 gems = 23, and the source maps are
    // merged by type, so Daily Reward comes from the gems alone.
    EXPECT_EQ(combined[2]->TotalEarned, 23);
    EXPECT_EQ(combined[2]->SourceByType.at("Daily Reward"), 3);

    const SimulationCurveGraphData chart =
        factory.GetGraphData(InventorySimulationMode::SOURCES, bundle, 50, 230);
    EXPECT_EQ(chart.MaxValue, 23);
    EXPECT_EQ(Titles(chart.CurveList),
              (std::vector<std::string>{"Total Earned", "Stage Reward", "Daily Reward"}));
    // The third point stands at 2.5 * 50 = 125, and 23 out of a ceiling of 23 reaches the full
    // height of 230.
    EXPECT_EQ(chart.CurveList[0].Points[2].Position, glm::vec3(125, 230, 0));
    // The records are read when asked: one recorded later is in the next chart.
    records.push_back(records[2]);
    EXPECT_EQ(
        factory.GetGraphData(InventorySimulationMode::TOTALS, coins, 50, 230).CurveList[0].Points.size(), 4u);
}

TEST(SimulationGraphFormatTest, AxisAndPointNumbers) {
    // General prints no grouping commas and no trailing zeros, and it writes 2500000 out in full
    // where printf's plain %g would switch to an exponent.
    EXPECT_EQ(SimulationGraphFormat::General(1250), "1250");
    EXPECT_EQ(SimulationGraphFormat::General(625), "625");
    EXPECT_EQ(SimulationGraphFormat::General(0.5f), "0.5");
    EXPECT_EQ(SimulationGraphFormat::General(0), "0");
    EXPECT_EQ(SimulationGraphFormat::General(2500000), "2500000");
    // Grouped counts threes from the right and leaves the minus sign out of the count, so -1234567
    // gets two commas and 999 none.
    EXPECT_EQ(SimulationGraphFormat::Grouped(2500), "2,500");
    EXPECT_EQ(SimulationGraphFormat::Grouped(999), "999");
    EXPECT_EQ(SimulationGraphFormat::Grouped(-1234567), "-1,234,567");
    EXPECT_EQ(SimulationGraphFormat::Grouped(0), "0");
}

}  // namespace
}  // namespace quorvane
