#pragma once
// The line charts of the developer simulators: plain data that the chart views draw without knowing where it
// came from, the layout step that turns values into places inside the chart area, and the builders of the
// economy simulator's inventory charts, over one item's (or a bundle's) ledger entry in every recorded
// snapshot.
//
// Charts are built whole on every request and never changed afterwards. Nothing here is saved.

#include "engine/gfx/color.h"
#include "tools/economy/simulation_snapshot.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class GameSimulationSystem;
class InventoryItemData;
class InventoryItemSimulationBundle;

class SimulationCurvePointData {
  public:
    float Value = 0;
    // Inside the chart area, in its units: x along the steps, y up from the bottom, z always 0. Only the
    // layout step fills it.
    glm::vec3 Position{0.0f};
};

class SimulationCurveData {
  public:
    // Below this squared length a colour counts as not chosen, and the view takes one from its palette.
    static constexpr float kUnsetColorSquaredLength = 1e-10f;

    // The legend entry, and what hovering a point names.
    std::string Title;
    // All zero: none chosen.
    quorvane::Color Color{0, 0, 0, 0};
    // A reference curve, drawn above the others, twice as wide and without hover; the legend's show-or-hide
    // all button leaves it alone.
    bool IsOverlay = false;
    // One per step of the x axis, in order.
    std::vector<SimulationCurvePointData> Points;

    std::vector<glm::vec3> GetPositions() const;
    bool HasColor() const;
};

class SimulationCurveGraphData {
  public:
    // Drawing order is list order.
    std::vector<SimulationCurveData> CurveList;
    // Drawn at the top of the chart area and written on the value axis.
    float MaxValue = 0;
};

namespace SimulationCurveDataExtension {

// Point i of every curve goes to the middle of the i-th step, at its value's share of the top value (the
// larger of MaxValue and 0.1, so an all-zero chart divides by nothing): ((i + 0.5) * stepWidth,
// value / top * maxHeight, 0). Values above MaxValue lie above the area, negative ones below it.
void RecalculatePointPositions(SimulationCurveGraphData& graphData, float stepWidth, float maxHeight);

}  // namespace SimulationCurveDataExtension

// What an inventory chart shows of its item.
enum class InventorySimulationMode { TOTALS = 0, SOURCES = 1, SINKS = 2 };

// One item's ledger entry per recorded snapshot, in record order; none where the snapshot had no entry.
using InventoryItemHistory = std::vector<std::optional<InventoryItemSnapshot>>;

// Curves over one history; every Add appends to CurveList. Curves built here leave their colour unset.
class SimulationCurveDataBuilder {
  public:
    explicit SimulationCurveDataBuilder(InventoryItemHistory snapshots) : _snapshots(std::move(snapshots)) {}

    static constexpr const char* TOTAL_EARNED = "Total Earned";
    static constexpr const char* TOTAL_SPEND = "Total Spend";
    static constexpr const char* CURRENT_BALANCE = "Current Balance";

    // A missing entry counts 0.
    void AddTotalEarned();
    void AddTotalSpend();
    void AddCurrentBalance();
    // One curve per type of the last entry's map, in its order, each with that type's amount per entry
    // (0 where an entry is missing or lacks the type); none when the last entry is missing or there is none.
    void AddSourcesByType();
    void AddSinksByType();

    const std::vector<SimulationCurveData>& CurveList() const { return _curveList; }
    std::vector<SimulationCurveData> TakeCurveList() { return std::move(_curveList); }

  private:
    template <class Read>
    void AddTotal(const char* title, Read read);
    template <class Map>
    void AddByType(Map map);

    InventoryItemHistory _snapshots;
    std::vector<SimulationCurveData> _curveList;
};

// The inventory charts over the simulation's records as they stand when asked.
class SimulationGraphDataFactory {
  public:
    explicit SimulationGraphDataFactory(const GameSimulationSystem& gameSimulationSystem);
    // Over records kept elsewhere, read at every call.
    static SimulationGraphDataFactory OverRecords(const std::vector<SimulationSnapshot>& snapshotRecords) {
        return SimulationGraphDataFactory(snapshotRecords, 0);
    }

    SimulationCurveGraphData GetGraphData(InventorySimulationMode mode,
                                          const InventoryItemData& inventoryItemData, float snapshotWidth,
                                          float containerHeight) const;
    SimulationCurveGraphData GetGraphData(InventorySimulationMode mode,
                                          const InventoryItemSimulationBundle& inventoryItemBundle,
                                          float snapshotWidth, float containerHeight) const;
    // MaxValue from GetMaxValue, the curves of the mode, then laid out.
    SimulationCurveGraphData GetGraphData(const InventoryItemHistory& inventorySnapshots,
                                          InventorySimulationMode mode, float snapshotWidth,
                                          float containerHeight) const;

    // The item's entry in every snapshot, none where it has no entry.
    InventoryItemHistory GetInventoryItemSnapshots(const InventoryItemData& inventoryItemData) const;
    // Per snapshot a fresh entry with every bundle item's entry combined into it, in bundle order; never
    // none.
    InventoryItemHistory GetInventoryItemBundleSnapshots(
        const InventoryItemSimulationBundle& itemBundle) const;

    // The largest TotalEarned, from 0; the same ceiling for every mode.
    static int GetMaxValue(const InventoryItemHistory& inventorySnapshots);
    // TOTALS: earned, spent, balance; SOURCES: earned, then each source; SINKS: spent, then each sink;
    // anything else none.
    static std::vector<SimulationCurveData> GetCurveListByMode(
        InventorySimulationMode mode, const InventoryItemHistory& inventorySnapshots);
    static std::vector<SimulationCurveData> GetTotalsCurves(const InventoryItemHistory& inventorySnapshots);
    static std::vector<SimulationCurveData> GetSourcesCurves(const InventoryItemHistory& inventorySnapshots);
    static std::vector<SimulationCurveData> GetSinkCurves(const InventoryItemHistory& inventorySnapshots);

  private:
    SimulationGraphDataFactory(const std::vector<SimulationSnapshot>& snapshotRecords, int)
        : _snapshotRecords(snapshotRecords) {}

    const std::vector<SimulationSnapshot>& _snapshotRecords;
};

}  // namespace quorvane
