#pragma once
// The upgrades simulator's chart pages, in the scene's canvas: a tab per page (a strategy over its stages,
// a stage over its strategies), each with its dropdowns, chart, legend and value axis, the row of wave
// labels under them and, on the stage page, the popup of a hovered strategy's upgrades. They wait hidden
// and show when the run has finished.

namespace quorvane {

class Node;
class UpgradesSimulationSystem;
namespace di {
class Container;
}

// Binds the graph systems and their data factory into the scene's container.
void InstallUpgradesSimulationGraphs(di::Container& container);
// Made under the canvas's safe area once the container has started; shown at the run's end.
void BuildUpgradesSimulationCharts(Node& safe, di::Container& container,
                                   UpgradesSimulationSystem& simulation);

}  // namespace quorvane
