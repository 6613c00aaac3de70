#pragma once
// The upgrades simulator's run: for every strategy of its group and every stage to simulate, it rewrites
// the battle's debug settings so that auto-play plays that strategy, loads the stage scene additively,
// attaches the log recorder and the stage control systems to the loaded battle, waits until the stage is
// finished (a watchdog clears a wave that hangs and, failing that, ends the stage), keeps the stage's log
// and unloads the scene. Interactively it plays group 0 and keeps the logs for the graph pages; as a
// standalone instance ("-instanceIndex N") it plays group N, appends its block to the shared CSV file
// ("-csvOutputPath") and quits: with status 0 when its block was written, 1 when the run failed or its
// block was lost.
//
// It never writes a player's save: the scene that runs it suspends every save write of the process.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/loop/routine.h"
#include "tools/upgrades/gameplay_logs.h"
#include "tools/upgrades/simulation_csv_exporter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class AutoPlaySessionSlot;
class EndlessRunContext;
class GameplayLogRecorder;
class GameplaySimulationSettings;
class RoutineRunner;
class Scene;
class SceneManager;
class SimulationDefeatContinuationSystem;
class SimulationEndlessWaveLimitSystem;
class SimulationWaveForceSkipSystem;
class StageData;
class StageSystem;
class StagesCollection;
class UpgradesSimulationConfig;
struct GameplayDebugSettings;

namespace di {
class Container;
}

// The skip-waves file: {"waveIndices": [int, ...]}, read by field name.
struct SkipWavesData {
    std::vector<int> waveIndices;
};

// What the run needs of the application beyond the game's systems.
struct UpgradesSimulationHost {
    SceneManager& scenes;
    RoutineRunner& routines;
    // Plays each stage's battle through auto-play.
    AutoPlaySessionSlot& autoPlay;
    // Ends the process with this status.
    std::function<void(int)> quit;
};

class UpgradesSimulationSystem : public Trackable {
  public:
    static constexpr float WAVE_FORCE_SKIP_SECONDS = 40;
    static constexpr float WAVE_TIMEOUT_SECONDS = 45;
    static constexpr float REFERENCE_TIME_SCALE = 20;
    static constexpr const char* GAMEPLAY_SCENE = "GameplayScene";

    UpgradesSimulationSystem(const UpgradesSimulationConfig& config, StageSystem& stageSystem,
                             const StagesCollection& stagesCollection, GameplayDebugSettings& debugSettings,
                             EndlessRunContext& endlessRunContext, UpgradesSimulationHost host);
    ~UpgradesSimulationSystem() override;
    UpgradesSimulationSystem(const UpgradesSimulationSystem&) = delete;
    UpgradesSimulationSystem& operator=(const UpgradesSimulationSystem&) = delete;

    Event<> OnSimulationFinished;

    // The whole run.
    Routine Initialize();

    const StagesByStrategyMap& StagesByStrategy() const { return _stagesByStrategy; }
    std::vector<const GameplaySimulationSettings*> Strategies() const;
    const std::vector<const StageData*>& SimulatedStages() const { return _simulatedStages; }
    bool IsSimulationFinished = false;
    // Nothing sets it: loading an earlier report is not built.
    bool IsLoadedFromCsv = false;
    bool IsStandaloneInstance() const { return _isStandaloneInstance; }
    int InstanceIndex() const { return _instanceIndex; }
    // True while a failure has ended the run.
    bool HasFailed() const { return _failed; }

    // Appends the logs to the shared file when standalone; false when the block was lost or not written.
    bool ExportResults();
    // Wall-clock seconds that a base duration lasts at the configured game speed.
    static double ScaledSeconds(float debugTimeScale, double baseSeconds);

  private:
    void LoadSkipWaves();
    void PrepareSimulation();
    Routine RunAllStrategies();
    Routine RunStrategyOnAllStages(const GameplaySimulationSettings& strategy);
    Routine RunSingleStage(int stageIndex, const GameplaySimulationSettings& strategy);
    void FinishSimulation();
    std::vector<const GameplaySimulationSettings*> GetStrategiesForCurrentInstance() const;

    void SetupDebugSettings(int stageIndex, const GameplaySimulationSettings& strategy);
    void SetupStageSystem(int stageIndex);
    void BeginEndlessRun();
    Routine LoadGameplayScene();
    void SetupSceneRecorder(Scene& scene);
    Routine WaitForStageCompletion();
    Routine UnloadGameplayScene();
    std::unique_ptr<GameplayLogRecorder> GetGameplayLogRecorder(di::Container& scene);
    void SetupDefeatContinuationSystem(di::Container& scene);
    void SetupWaveForceSkipSystem(di::Container& scene);
    void SetupEndlessWaveLimitSystem(di::Container& scene);
    Routine RunWaveTimeoutWatcher();
    int CurrentWaveIndex() const;

    void OnStageCompleted();
    void SaveStageResult();
    void CleanupRecorder();
    void ForceUnstuck();
    void CompleteStage();
    void Fail(int status);

    const UpgradesSimulationConfig& _config;
    StageSystem& _stageSystem;
    const StagesCollection& _stagesCollection;
    GameplayDebugSettings& _debugSettings;
    EndlessRunContext& _endlessRunContext;
    UpgradesSimulationHost _host;

    int _instanceIndex = -1;
    std::optional<std::string> _csvOutputPath;
    bool _isStandaloneInstance = false;

    StagesByStrategyMap _stagesByStrategy;
    std::vector<const StageData*> _simulatedStages;
    const GameplaySimulationSettings* _currentStrategy = nullptr;
    int _currentStageIndex = 0;
    std::unique_ptr<GameplayLogRecorder> _currentLogRecorder;
    std::unique_ptr<SimulationDefeatContinuationSystem> _defeatContinuationSystem;
    std::unique_ptr<SimulationWaveForceSkipSystem> _waveForceSkipSystem;
    std::unique_ptr<SimulationEndlessWaveLimitSystem> _endlessWaveLimitSystem;
    Connection _logRecorded;
    // What a finished stage attached to its battle, kept until its scene unloads.
    struct Retired {
        std::vector<std::unique_ptr<GameplayLogRecorder>> recorders;
        std::vector<std::unique_ptr<SimulationDefeatContinuationSystem>> defeat;
        std::vector<std::unique_ptr<SimulationWaveForceSkipSystem>> forceSkip;
        std::vector<std::unique_ptr<SimulationEndlessWaveLimitSystem>> endless;
    } _retired;
    // The stage's one-shot completion signal: set once, by the recorder or the watchdog.
    bool _stageCompletionSource = false;
    // The watchdog of the current stage; it ends with its owner.
    std::unique_ptr<Trackable> _watchdogOwner;
    bool _failed = false;
};

}  // namespace quorvane
