#pragma once
// The base of the economy simulator's inventory-style graph systems: builds a chart over the simulation's
// records, keeps it and announces it. Charts are laid out for the timeline under them: one step per column
// (the column template's width), as high as the timeline view's chart area.

#include "engine/base/event.h"
#include "tools/economy/simulation_curve_data.h"

#include <optional>

namespace quorvane {

class InventoryItemData;
class InventoryItemSimulationBundle;
class SimulationConfig;
class UISimulationGraphView;
struct UISimulationGraphElementTemplate;

class BaseSimulationGraphSystem {
  public:
    virtual ~BaseSimulationGraphSystem() = default;

    void Inject(const quorvane::SimulationConfig& simulationConfig,
                const SimulationGraphDataFactory& graphDataFactory,
                const UISimulationGraphElementTemplate& simulationGraphElement,
                const UISimulationGraphView& uiSimulationGraphView);

    // Called once by the scene one frame after the simulation.
    virtual void Initialize() = 0;

    void BuildGraphData(InventorySimulationMode mode, const InventoryItemSimulationBundle& itemBundle);
    void BuildGraphData(InventorySimulationMode mode, const InventoryItemData& inventoryItemData);

    // The chart built last; none before the first build.
    const SimulationCurveGraphData* CurveGraphData() const {
        return _curveGraphData ? &*_curveGraphData : nullptr;
    }
    Event<const SimulationCurveGraphData&> OnGraphDataChanged;

  protected:
    const quorvane::SimulationConfig& SimulationConfig() const { return *_simulationConfig; }

  private:
    float SnapshotWidth() const;
    float ContainerHeight() const;
    void Store(SimulationCurveGraphData graphData);

    const quorvane::SimulationConfig* _simulationConfig = nullptr;
    const SimulationGraphDataFactory* _graphDataFactory = nullptr;
    const UISimulationGraphElementTemplate* _uiSimulationGraphElement = nullptr;
    const UISimulationGraphView* _uiSimulationGraphView = nullptr;
    std::optional<SimulationCurveGraphData> _curveGraphData;
};

}  // namespace quorvane
