#pragma once
// The economy simulator's result pages in a landscape window: a row of tabs over the pages, the timeline of
// recorded attempts along the bottom, and above it the page's chart (or the collection columns), scrolled
// sideways with the timeline, with the value axis on its left and the legend on its right.

#include <functional>
#include <vector>

namespace quorvane {

class Scene;
class SimulationConfig;
namespace di {
class Container;
}

struct SimulationInterface {
    // Builds every chart, in the scene's order; called once the timeline has its columns laid out.
    std::function<void()> initializeGraphs;
};

// Binds the graph systems and the graph data factory; the pages are built by BuildSimulationInterface.
void InstallSimulationGraphs(di::Container& container);
SimulationInterface BuildSimulationInterface(Scene& scene, di::Container& container,
                                             const SimulationConfig& config);

}  // namespace quorvane
