/*
 * Builds a chart for one inventory selection, keeps it and announces it. Both BuildGraphData
 * overloads ask the data factory for the chart, sized from the column template and the timeline
 * view, and pass it to Store. Inject has to run before any build, because the pointers used here
 * start out null.
 */
#include "tools/economy/simulation_graph_system.h"

#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_timeline_views.h"

namespace quorvane {

// Only addresses are kept, so the four objects must outlive this system.
void BaseSimulationGraphSystem::Inject(const quorvane::SimulationConfig& simulationConfig,
                                       const SimulationGraphDataFactory& graphDataFactory,
                                       const UISimulationGraphElementTemplate& simulationGraphElement,
                                       const UISimulationGraphView& uiSimulationGraphView) {
    _simulationConfig = &simulationConfig;
    _graphDataFactory = &graphDataFactory;
    _uiSimulationGraphElement = &simulationGraphElement;
    _uiSimulationGraphView = &uiSimulationGraphView;
}

float BaseSimulationGraphSystem::SnapshotWidth() const {
    return _uiSimulationGraphElement->size.x;
}

float BaseSimulationGraphSystem::ContainerHeight() const {
    return _uiSimulationGraphView->GraphHeight();
}

void BaseSimulationGraphSystem::BuildGraphData(InventorySimulationMode mode,
                                               const InventoryItemSimulationBundle& itemBundle) {
    Store(_graphDataFactory->GetGraphData(mode, itemBundle, SnapshotWidth(), ContainerHeight()));
}

void BaseSimulationGraphSystem::BuildGraphData(InventorySimulationMode mode,
                                               const InventoryItemData& inventoryItemData) {
    Store(_graphDataFactory->GetGraphData(mode, inventoryItemData, SnapshotWidth(), ContainerHeight()));
}

// The chart is stored before the event is raised, so a listener that calls CurveGraphData()
// already finds the new one. The reference passed on is to the stored chart, which the next build
// overwrites.
void BaseSimulationGraphSystem::Store(SimulationCurveGraphData graphData) {
    _curveGraphData = std::move(graphData);
    OnGraphDataChanged.Raise(*_curveGraphData);
}

}  // namespace quorvane
