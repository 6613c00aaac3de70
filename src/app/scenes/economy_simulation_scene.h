#pragma once
// The developer scene "EconomySimulationScene": the meta game of a brand-new player played over simulated
// days without a battle, through the project's own systems, by the run settings of
// content/simulation_configs/ ("default"). The whole run happens in the scene's first frame; the three
// CSV reports are written when it finishes, and a headless run then quits, with status 1 when the run
// could not be played. The start-up has already cleared the saves, and the scene's data folder is its own.
// With --save-profiles the player's saves are also kept at the first attempt of each stage, under
// "Profiles/" of the data folder (SimulationProfileExport).

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildEconomySimulationScene(Scene& scene, di::Container& container);

}  // namespace quorvane
