#pragma once
// The developer scene "UpgradesSimulationScene": the upgrades simulator, which plays stages by itself with
// each strategy of a group of content/upgrades_simulation_configs/default.json and records every wave.
// Interactively its panel's run button plays the first group and the scene then charts the logs; started
// with "-instanceIndex N" it plays group N at once without showing the panel, appends its results to the
// file of "-csvOutputPath" and quits (status 1 when the run failed or its results were lost). The start-up
// loads the profile and suspends every save write, so a simulation changes no player's progress.

#include "engine/di/hooks.h"

namespace quorvane {

class Scene;
namespace di {
class Container;
}

// The scene's composition on top of the project's: the simulator's settings and stages, the run and its
// chart systems.
class SimulationUpgradesSceneInstaller final : public di::Installer {
  public:
    void InstallBindings(di::Container& container) override;
};

void BuildUpgradesSimulationScene(Scene& scene, di::Container& container);

}  // namespace quorvane
