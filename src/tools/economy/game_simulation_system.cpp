/*
 * Plays a whole run synchronously inside Initialize, so the result or the problem is there as soon
 * as it returns. One live snapshot, held by reference, is the state the loop shares with the clock
 * and the modules, and its played time decides when to stop. Each pass copies it into the records.
 * A failure leaves the finished flag false and the event unraised, but keeps the records already
 * made.
 */
#include "tools/economy/game_simulation_system.h"

#include "defs/debug/debugger_system.h"
#include "engine/base/log.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/debug/unlock_every_feature.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_systems.h"

namespace quorvane {

GameSimulationSystem::GameSimulationSystem(
    di::Container& diContainer, const SimulationConfig& simulationConfig,
    SimulationTimeSystem& simulationTimeSystem, SimulationSnapshot& simulationSnapshot,
    DebuggerSystem& debuggerSystem, MenuTutorialSystem& menuTutorialSystem,
    FeatureUnlockSystem& featureUnlockSystem, SimulationPurchaseSystem& simulationPurchaseSystem)
    : _diContainer(diContainer),
      _simulationConfig(simulationConfig),
      _simulationTimeSystem(simulationTimeSystem),
      _simulationSnapshot(simulationSnapshot),
      _debuggerSystem(debuggerSystem),
      _menuTutorialSystem(menuTutorialSystem),
      _featureUnlockSystem(featureUnlockSystem),
      _simulationPurchaseSystem(simulationPurchaseSystem) {}

void GameSimulationSystem::Initialize() {
    // Checked before anything is changed, so rejected settings leave the profile as it was.
    if (std::string problem = _simulationConfig.Problem(); !problem.empty()) {
        Fail("the settings " + _simulationConfig.Guid() + " cannot be simulated: " + problem);
        return;
    }
    CompleteAllTutorials();
    UnlockAllFeatures();
    _simulationPurchaseSystem.ApplyPurchases(_simulationConfig.PreSimulationPurchases());
    // Holder order becomes the order in which the modules run on each pass.
    for (const auto& holder : _simulationConfig.SimulationModuleHolders())
        _simulationModules.push_back(holder->GetModule(_diContainer));
    for (const auto& holder : _simulationConfig.EndOfDaySimulationModuleHolders())
        _endOfDaySimulationModules.push_back(holder->GetModule(_diContainer));
    Simulate();
}

void GameSimulationSystem::CompleteAllTutorials() {
    // No feature unlock queues a menu tutorial from here on, and none queued before stays.
    _debuggerSystem.SetTutorialIgnore(true);
    _menuTutorialSystem.LoadData({});
}

void GameSimulationSystem::UnlockAllFeatures() {
    _debuggerSystem.SetFeatureUnlocked(true);
    UnlockEveryFeature(_featureUnlockSystem);
}

void GameSimulationSystem::Simulate() {
    const TimeSpan duration = _simulationConfig.SimulationDuration();
    // The test comes before an attempt, so the last one may overshoot: from zero, 25-minute
    // attempts against a 60-minute duration give records at 25, 50 and 75.
    while (_simulationSnapshot.Duration < duration) {
        const TimeSpan before = _simulationSnapshot.Duration;
        // Emptied on each pass so that unlocks from earlier passes do not carry over into this
        // record.
        _simulationSnapshot.UnlockedFeatures.clear();
        _simulationTimeSystem.Iterate(_simulationSnapshot);
        if (_simulationTimeSystem.DayEndedThisIteration())
            IterateEndOfDayModules(_simulationSnapshot);
        OnAttemptStarting.Raise(_simulationSnapshot);
        IterateModules();
        RecordSnapshot();
        // Played time grows only through the stage attempts: an attempt of no time would never end the run.
        if (_simulationSnapshot.Duration <= before) {
            Fail("the stage attempt on day " + std::to_string(_simulationSnapshot.Day + 1) +
                 " took no played time, so the run would never end");
            return;
        }
    }
    // Set before the event goes out, so a listener that asks IsSimulationFinished gets true.
    _isSimulationFinished = true;
    OnSimulationFinished.Raise();
}

void GameSimulationSystem::IterateModules() {
    for (const auto& module : _simulationModules)
        module->Iterate(_simulationSnapshot);
}

void GameSimulationSystem::IterateEndOfDayModules(SimulationSnapshot& simulationSnapshot) {
    for (const auto& module : _endOfDaySimulationModules)
        module->Iterate(simulationSnapshot);
}

void GameSimulationSystem::RecordSnapshot() {
    // The live snapshot holds its cards and heroes by shared pointer, so a shallow copy would let
    // later attempts alter earlier records.
    _snapshotRecords.push_back(_simulationSnapshot.GetCopy());
}

void GameSimulationSystem::Fail(std::string problem) {
    _problem = std::move(problem);
    log::Error("[Simulation] {}", _problem);
}

}  // namespace quorvane
