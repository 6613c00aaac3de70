/*
 * Turns recorded inventory snapshots into line charts that are ready to draw. A factory first
 * reduces the records to a history with one slot per snapshot, for a single item or for a bundle
 * merged together. A builder then reads that history into curves, the mode deciding which ones,
 * and a layout step places the points last. Slot i of the history, point i of each curve and step
 * i of the x axis all stand for the same snapshot, so no stage may skip or reorder entries.
 */
#include "tools/economy/simulation_curve_data.h"

#include "defs/items/inventory_item_data.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_config.h"

#include <algorithm>

namespace quorvane {

std::vector<glm::vec3> SimulationCurveData::GetPositions() const {
    std::vector<glm::vec3> positions;
    positions.reserve(Points.size());
    for (const SimulationCurvePointData& point : Points)
        positions.push_back(point.Position);
    return positions;
}

bool SimulationCurveData::HasColor() const {
    // Alpha counts like the other channels: black with alpha 1 gives 1 and is a chosen colour,
    // while all zeros gives 0 and is not.
    const float squared = Color.r * Color.r + Color.g * Color.g + Color.b * Color.b + Color.a * Color.a;
    return squared >= kUnsetColorSquaredLength;
}

void SimulationCurveDataExtension::RecalculatePointPositions(SimulationCurveGraphData& graphData,
                                                             float stepWidth, float maxHeight) {
    // With MaxValue 50, a step width of 40 and a height of 200, a value of 25 at index 2 lands at
    // x = 2.5 * 40 = 100 and y = 25 / 50 * 200 = 100.
    const float top = std::max(graphData.MaxValue, 0.1f);
    for (SimulationCurveData& curve : graphData.CurveList)
        for (std::size_t i = 0; i < curve.Points.size(); ++i) {
            SimulationCurvePointData& point = curve.Points[i];
            point.Position = {(static_cast<float>(i) + 0.5f) * stepWidth, point.Value / top * maxHeight,
                              0.0f};
        }
}

// Binds a reference instead of copying, so the records must outlive the factory; snapshots added
// later appear at the next call.
SimulationGraphDataFactory::SimulationGraphDataFactory(const GameSimulationSystem& gameSimulationSystem)
    : _snapshotRecords(gameSimulationSystem.SnapshotRecords()) {}

// Shared by the three totals, with read picking the field. A missing entry still pushes a point,
// as dropping it would shift the later points one step to the left.
template <class Read>
void SimulationCurveDataBuilder::AddTotal(const char* title, Read read) {
    SimulationCurveData curve;
    curve.Title = title;
    curve.Points.reserve(_snapshots.size());
    for (const std::optional<InventoryItemSnapshot>& entry : _snapshots)
        curve.Points.push_back({entry ? static_cast<float>(read(*entry)) : 0.0f});
    _curveList.push_back(std::move(curve));
}

void SimulationCurveDataBuilder::AddTotalEarned() {
    AddTotal(TOTAL_EARNED, [](const InventoryItemSnapshot& entry) { return entry.TotalEarned; });
}

void SimulationCurveDataBuilder::AddTotalSpend() {
    AddTotal(TOTAL_SPEND, [](const InventoryItemSnapshot& entry) { return entry.TotalSpend; });
}

void SimulationCurveDataBuilder::AddCurrentBalance() {
    AddTotal(CURRENT_BALANCE, [](const InventoryItemSnapshot& entry) { return entry.CurrentBalance; });
}

// Takes the list of types from the last entry, then looks each one up in every entry. If the first
// entry holds {a: 5} and the last {a: 30, b: 10}, the curves are a = 5, 30 and b = 0, 10. A type
// found only in earlier entries gets no curve.
template <class Map>
void SimulationCurveDataBuilder::AddByType(Map map) {
    // The empty test must come first, because back() on an empty vector is undefined.
    if (_snapshots.empty() || !_snapshots.back())
        return;
    std::vector<SimulationCurveData> curves;
    for (const auto& [type, amount] : map(*_snapshots.back())) {
        SimulationCurveData curve;
        curve.Title = type;
        curve.Points.reserve(_snapshots.size());
        for (const std::optional<InventoryItemSnapshot>& entry : _snapshots) {
            float value = 0;
            if (entry) {
                const auto& types = map(*entry);
                if (auto found = types.find(type); found != types.end())
                    value = static_cast<float>(found->second);
            }
            curve.Points.push_back({value});
        }
        curves.push_back(std::move(curve));
    }
    for (SimulationCurveData& curve : curves)
        _curveList.push_back(std::move(curve));
}

void SimulationCurveDataBuilder::AddSourcesByType() {
    // The reference return type matters: without it the lambda would return the whole map by
    // value, copying it for every lookup.
    AddByType([](const InventoryItemSnapshot& entry) -> const auto& { return entry.SourceByType; });
}

void SimulationCurveDataBuilder::AddSinksByType() {
    AddByType([](const InventoryItemSnapshot& entry) -> const auto& { return entry.SinkByType; });
}

SimulationCurveGraphData SimulationGraphDataFactory::GetGraphData(InventorySimulationMode mode,
                                                                  const InventoryItemData& inventoryItemData,
                                                                  float snapshotWidth,
                                                                  float containerHeight) const {
    return GetGraphData(GetInventoryItemSnapshots(inventoryItemData), mode, snapshotWidth, containerHeight);
}

SimulationCurveGraphData SimulationGraphDataFactory::GetGraphData(
    InventorySimulationMode mode, const InventoryItemSimulationBundle& inventoryItemBundle,
    float snapshotWidth, float containerHeight) const {
    return GetGraphData(GetInventoryItemBundleSnapshots(inventoryItemBundle), mode, snapshotWidth,
                        containerHeight);
}

SimulationCurveGraphData SimulationGraphDataFactory::GetGraphData(
    const InventoryItemHistory& inventorySnapshots, InventorySimulationMode mode, float snapshotWidth,
    float containerHeight) const {
    SimulationCurveGraphData graphData;
    // MaxValue and the curves must both be set before the layout call, which divides by the one
    // and walks the other.
    graphData.MaxValue = static_cast<float>(GetMaxValue(inventorySnapshots));
    graphData.CurveList = GetCurveListByMode(mode, inventorySnapshots);
    SimulationCurveDataExtension::RecalculatePointPositions(graphData, snapshotWidth, containerHeight);
    return graphData;
}

InventoryItemHistory SimulationGraphDataFactory::GetInventoryItemSnapshots(
    const InventoryItemData& inventoryItemData) const {
    InventoryItemHistory history;
    const std::vector<SimulationSnapshot>& records = _snapshotRecords;
    history.reserve(records.size());
    for (const SimulationSnapshot& snapshot : records) {
        const InventoryItemSnapshot* entry = snapshot.FindItem(inventoryItemData.Guid());
        // An empty slot is stored where the item has no entry, which keeps the history as long as
        // the records.
        history.push_back(entry ? std::optional<InventoryItemSnapshot>(*entry) : std::nullopt);
    }
    return history;
}

InventoryItemHistory SimulationGraphDataFactory::GetInventoryItemBundleSnapshots(
    const InventoryItemSimulationBundle& itemBundle) const {
    InventoryItemHistory history;
    const std::vector<SimulationSnapshot>& records = _snapshotRecords;
    history.reserve(records.size());
    for (const SimulationSnapshot& snapshot : records) {
        // Starts afresh for each snapshot so that amounts don't carry over from one to the next.
        // Null item references are skipped, and an empty bundle still yields one slot per record.
        InventoryItemSnapshot combined;
        for (const Ref<InventoryItemData>& item : itemBundle.Items())
            if (item.Get() != nullptr)
                if (const InventoryItemSnapshot* entry = snapshot.FindItem(item.Get()->Guid()))
                    combined.Combine(*entry);
        history.push_back(std::move(combined));
    }
    return history;
}

int SimulationGraphDataFactory::GetMaxValue(const InventoryItemHistory& inventorySnapshots) {
    int maxValue = 0;
    for (const std::optional<InventoryItemSnapshot>& entry : inventorySnapshots)
        if (entry)
            maxValue = std::max(maxValue, entry->TotalEarned);
    return maxValue;
}

std::vector<SimulationCurveData> SimulationGraphDataFactory::GetCurveListByMode(
    InventorySimulationMode mode, const InventoryItemHistory& inventorySnapshots) {
    switch (mode) {
        case InventorySimulationMode::TOTALS:
            return GetTotalsCurves(inventorySnapshots);
        case InventorySimulationMode::SOURCES:
            return GetSourcesCurves(inventorySnapshots);
        case InventorySimulationMode::SINKS:
            return GetSinkCurves(inventorySnapshots);
    }
    // Reached by a value outside the three enumerators, which a cast from an integer can produce.
    return {};
}

std::vector<SimulationCurveData> SimulationGraphDataFactory::GetTotalsCurves(
    const InventoryItemHistory& inventorySnapshots) {
    SimulationCurveDataBuilder builder(inventorySnapshots);
    builder.AddTotalEarned();
    builder.AddTotalSpend();
    builder.AddCurrentBalance();
    // Moves the list out, so this has to be the builder's last use.
    return builder.TakeCurveList();
}

std::vector<SimulationCurveData> SimulationGraphDataFactory::GetSourcesCurves(
    const InventoryItemHistory& inventorySnapshots) {
    SimulationCurveDataBuilder builder(inventorySnapshots);
    builder.AddTotalEarned();
    builder.AddSourcesByType();
    return builder.TakeCurveList();
}

std::vector<SimulationCurveData> SimulationGraphDataFactory::GetSinkCurves(
    const InventoryItemHistory& inventorySnapshots) {
    SimulationCurveDataBuilder builder(inventorySnapshots);
    builder.AddTotalSpend();
    builder.AddSinksByType();
    return builder.TakeCurveList();
}

}  // namespace quorvane
