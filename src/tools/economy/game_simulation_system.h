#pragma once
// The economy simulator's main loop: prepares a brand-new profile (every tutorial done, every feature
// unlocked, the assumed purchases granted), makes the run's modules, then plays one stage attempt per
// iteration until the played time reaches the run's duration, recording a deep copy of the live snapshot
// after every iteration. The reports and graphs read those records once OnSimulationFinished is raised.
//
// A run that could never end (no module plays the stages, or an attempt takes no time) or that lacks the
// plan or pattern it needs stops with a logged error and Problem() set; it never finishes.

#include "engine/base/event.h"
#include "tools/economy/simulation_module.h"
#include "tools/economy/simulation_snapshot.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class DebuggerSystem;
class FeatureUnlockSystem;
class MenuTutorialSystem;
class SimulationConfig;
class SimulationPurchaseSystem;
class SimulationTimeSystem;

class GameSimulationSystem {
  public:
    GameSimulationSystem(di::Container& diContainer, const SimulationConfig& simulationConfig,
                         SimulationTimeSystem& simulationTimeSystem, SimulationSnapshot& simulationSnapshot,
                         DebuggerSystem& debuggerSystem, MenuTutorialSystem& menuTutorialSystem,
                         FeatureUnlockSystem& featureUnlockSystem,
                         SimulationPurchaseSystem& simulationPurchaseSystem);

    // The whole run, before it returns.
    void Initialize();

    const std::vector<SimulationSnapshot>& SnapshotRecords() const { return _snapshotRecords; }
    bool IsSimulationFinished() const { return _isSimulationFinished; }
    // Why the run stopped without finishing; empty while it has not failed.
    const std::string& Problem() const { return _problem; }
    Event<> OnSimulationFinished;
    // Raised in each iteration once the clock has moved, just before the stage attempt is played.
    Event<const SimulationSnapshot&> OnAttemptStarting;

    void CompleteAllTutorials();
    void UnlockAllFeatures();
    void Simulate();
    void IterateModules();
    void IterateEndOfDayModules(SimulationSnapshot& simulationSnapshot);
    void RecordSnapshot();

  private:
    void Fail(std::string problem);

    di::Container& _diContainer;
    const SimulationConfig& _simulationConfig;
    std::vector<std::unique_ptr<ISimulationModule>> _simulationModules;
    std::vector<std::unique_ptr<ISimulationModule>> _endOfDaySimulationModules;
    SimulationTimeSystem& _simulationTimeSystem;
    SimulationSnapshot& _simulationSnapshot;
    DebuggerSystem& _debuggerSystem;
    MenuTutorialSystem& _menuTutorialSystem;
    FeatureUnlockSystem& _featureUnlockSystem;
    SimulationPurchaseSystem& _simulationPurchaseSystem;
    std::vector<SimulationSnapshot> _snapshotRecords;
    bool _isSimulationFinished = false;
    std::string _problem;
};

}  // namespace quorvane
