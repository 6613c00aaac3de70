/*
 * Plays the strategies of one group on each simulated stage, one battle at a time, as a chain of
 * coroutines that starts in Initialize. Each battle clears the shared completion flag, loads the
 * scene, gets its recorder and helper systems through the scene-loaded event and then waits for
 * the flag. The recorder's event or the watchdog routine raises that flag through
 * OnStageCompleted, which first stores the log under its strategy and stage and retires the
 * attached objects. A std::exception that leaves a stage ends the whole run, not just that stage.
 */
#include "tools/upgrades/upgrades_simulation_system.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/castle.h"
#include "battle/combat/battle_clock.h"
#include "battle/run/coins/stake_token_drop_system.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/units/player_units_health_tracker.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "defs/stages/stages_collection.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "meta/endless/endless_run_context.h"
#include "meta/stages/stage_system.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/upgrades/command_line_args_parser.h"
#include "tools/upgrades/gameplay_log_recorder.h"
#include "tools/upgrades/simulation_stage_controls.h"
#include "tools/upgrades/simulation_trackers.h"
#include "tools/upgrades/upgrades_simulation_config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace quorvane {
namespace {

// Base seconds that a forced skip gets to take effect before the watchdog ends the stage. With
// WAVE_FORCE_SKIP_SECONDS it makes 40 + 5 = 45, the WAVE_TIMEOUT_SECONDS that ForceUnstuck
// reports, so the three have to change together.
constexpr double kSkipSettleSeconds = 5;

}  // namespace

// The config and the systems are kept by reference and must outlive this object.
// _isStandaloneInstance is computed from _instanceIndex, so the index has to stay declared before
// it in the class. Index 0 already counts as standalone; only a negative one means an interactive
// run.
UpgradesSimulationSystem::UpgradesSimulationSystem(const UpgradesSimulationConfig& config,
                                                   StageSystem& stageSystem,
                                                   const StagesCollection& stagesCollection,
                                                   GameplayDebugSettings& debugSettings,
                                                   EndlessRunContext& endlessRunContext,
                                                   UpgradesSimulationHost host)
    : _config(config),
      _stageSystem(stageSystem),
      _stagesCollection(stagesCollection),
      _debugSettings(debugSettings),
      _endlessRunContext(endlessRunContext),
      _host(std::move(host)),
      _instanceIndex(CommandLineArgsParser::GetInstanceIndex()),
      _csvOutputPath(CommandLineArgsParser::GetCsvOutputPath()),
      _isStandaloneInstance(_instanceIndex >= 0) {}

// Matters when the run is dropped in mid-stage: the recorder's handler captures this and must be
// disconnected. After a finished stage there is nothing left to clean.
UpgradesSimulationSystem::~UpgradesSimulationSystem() {
    CleanupRecorder();
}

// Lists only strategies with at least one saved stage, because SaveStageResult is what creates the
// map's entries.
std::vector<const GameplaySimulationSettings*> UpgradesSimulationSystem::Strategies() const {
    std::vector<const GameplaySimulationSettings*> strategies;
    for (const auto& [strategy, log] : _stagesByStrategy)
        strategies.push_back(strategy);
    return strategies;
}

// At the reference scale of 20 a base duration keeps its length. 40 base seconds become 20 / 10 *
// 40 = 80 at scale 10 and 20 at scale 40. The floor of 0.01 prevents a division by zero when the
// scale is 0.
double UpgradesSimulationSystem::ScaledSeconds(float debugTimeScale, double baseSeconds) {
    return REFERENCE_TIME_SCALE / std::max(debugTimeScale, 0.01f) * baseSeconds;
}

Routine UpgradesSimulationSystem::Initialize() {
    std::string failure;
    try {
        LoadSkipWaves();
        PrepareSimulation();
        co_await RunAllStrategies();
        FinishSimulation();
    } catch (const std::exception& error) {
        // The text is copied because the exception object does not outlive the handler. Jumping
        // here from a stage also passes over FinishSimulation, so no CSV block is written and
        // OnSimulationFinished is not raised.
        failure = error.what();
    }
    if (!failure.empty()) {
        log::Error("Simulation failed: {}\nat stage {} of strategy {}", failure, _currentStageIndex,
                   SimulationCsvExporter::GetStrategyName(_currentStrategy));
        CleanupRecorder();
        Fail(1);
    }
}

// Interactively this only sets the flag behind HasFailed(), and the process stays open.
void UpgradesSimulationSystem::Fail(int status) {
    _failed = true;
    // A standalone instance that cannot finish its share says so and ends, so that its launcher never waits
    // for it.
    if (_isStandaloneInstance && _host.quit)
        _host.quit(status);
}

// The file is optional. Without a path, a regular file, the expected field or any index, the debug
// settings keep the skip set they had.
void UpgradesSimulationSystem::LoadSkipWaves() {
    const std::optional<std::string> path = CommandLineArgsParser::GetSkipWavesPath();
    // The overload with an error code reports a bad path as false instead of throwing, which
    // matters because this check stands outside the try block.
    std::error_code missing;
    if (!path || !std::filesystem::is_regular_file(*path, missing))
        return;
    try {
        std::ifstream file(*path);
        std::stringstream text;
        text << file.rdbuf();
        const nlohmann::json json = nlohmann::json::parse(text.str());
        if (!json.is_object() || !json.contains("waveIndices"))
            return;
        const SkipWavesData data{json.at("waveIndices").get<std::vector<int>>()};
        const std::vector<int>& indices = data.waveIndices;
        if (indices.empty())
            return;
        // The set drops duplicates while the logged count is that of the list: [3, 1, 3] sets {1,
        // 3} and logs 3.
        _debugSettings.SetSkipWaveIndices(std::set<std::int32_t>(indices.begin(), indices.end()));
        log::Info("[Simulation] Loaded {} skip wave indices from: {}", indices.size(), *path);
    } catch (const std::exception& error) {
        // Malformed JSON or a value of the wrong type ends up here, and the run goes on without
        // the skip list.
        log::Error("[Simulation] Failed to load skip waves from {}: {}", *path, error.what());
    }
}

// Fixes the stage list whose positions serve as stage indices for the rest of the run. It appends
// without clearing, so Initialize is to be run once per object.
void UpgradesSimulationSystem::PrepareSimulation() {
    if (_config.UseOverrideStages() && !_config.SimulateStages().empty()) {
        for (const Ref<StageData>& stage : _config.SimulateStages())
            _simulatedStages.push_back(stage.Get());
        // The highest index is one less than the count: three override stages allow indices 0 to
        // 2.
        _stageSystem.OverrideMaxAvailableIndex(static_cast<int>(_simulatedStages.size()) - 1);
        return;
    }
    for (const Ref<StageData>& stage : _stagesCollection.Stages())
        _simulatedStages.push_back(stage.Get());
}

std::vector<const GameplaySimulationSettings*> UpgradesSimulationSystem::GetStrategiesForCurrentInstance()
    const {
    // A group index past the last group gives an empty list, and the run then finishes without
    // playing a battle.
    const int group = _isStandaloneInstance ? _instanceIndex : 0;
    std::vector<const GameplaySimulationSettings*> strategies;
    if (group < static_cast<int>(_config.UpgradeStrategyGroups().size()))
        for (const Ref<GameplaySimulationSettings>& strategy :
             _config.UpgradeStrategyGroups()[group].Strategies())
            if (strategy.Get() != nullptr)
                strategies.push_back(strategy.Get());
    return strategies;
}

Routine UpgradesSimulationSystem::RunAllStrategies() {
    for (const GameplaySimulationSettings* strategy : GetStrategiesForCurrentInstance())
        co_await RunStrategyOnAllStages(*strategy);
}

Routine UpgradesSimulationSystem::RunStrategyOnAllStages(const GameplaySimulationSettings& strategy) {
    // The next stage starts only after RunSingleStage has unloaded the previous scene, so two
    // battles never overlap.
    for (int stage = 0; stage < static_cast<int>(_simulatedStages.size()); ++stage)
        co_await RunSingleStage(stage, strategy);
}

// The order matters: settings, stage selection and auto-play are in place before the scene loads,
// because the battle starts from them.
Routine UpgradesSimulationSystem::RunSingleStage(int stageIndex, const GameplaySimulationSettings& strategy) {
    _currentStrategy = &strategy;
    _currentStageIndex = stageIndex;
    // Cleared before loading, since the recorder that can raise it is attached while the scene
    // loads.
    _stageCompletionSource = false;
    SetupDebugSettings(stageIndex, strategy);
    SetupStageSystem(stageIndex);
    BeginEndlessRun();
    _host.autoPlay.Begin(strategy, stageIndex, false);
    // The recorder joins the battle as soon as its container stands, before the scene's objects start, so
    // that it hears the opening picks, which auto-play takes in the battle's first frame.
    Connection loaded = _host.scenes.SceneLoaded.Connect([this](Scene& scene, LoadMode) {
        // Other scenes may load meanwhile and are ignored. The null check keeps a second event
        // from replacing a recorder that is already attached.
        if (scene.Name() == GAMEPLAY_SCENE && _currentLogRecorder == nullptr)
            SetupSceneRecorder(scene);
    });
    co_await LoadGameplayScene();
    loaded.Disconnect();
    co_await WaitForStageCompletion();
    co_await UnloadGameplayScene();
    _host.autoPlay.End();
    _endlessRunContext.EndRun();
}

void UpgradesSimulationSystem::SetupDebugSettings(int stageIndex,
                                                  const GameplaySimulationSettings& strategy) {
    // The stage index can address the override list directly because PrepareSimulation copied that
    // list in the same order under the same condition.
    const StageData* stage = _config.UseOverrideStages() && !_config.SimulateStages().empty()
                                 ? _config.SimulateStages()[static_cast<std::size_t>(stageIndex)].Get()
                                 : nullptr;
    // The wave limit is passed on here only outside endless mode. An endless run gets it from
    // SetupEndlessWaveLimitSystem instead.
    _debugSettings.OverrideStrategySettings(
        _config.DebugTimeScale(), _config.UseOverrideStages(), stage, strategy,
        _config.UseMaxWaveOverride() && !_config.IsEndlessMode(), _config.MaxWaveIndex());
}

void UpgradesSimulationSystem::SetupStageSystem(int stageIndex) {
    _stageSystem.SetAvailableStageIndex(stageIndex);
    _stageSystem.SetSelectedStageIndex(stageIndex);
}

void UpgradesSimulationSystem::BeginEndlessRun() {
    if (_config.IsEndlessMode())
        _endlessRunContext.BeginRun(1, 1, 0);
}

Routine UpgradesSimulationSystem::LoadGameplayScene() {
    std::shared_ptr<const SceneOperation> load = _host.scenes.LoadAsync(GAMEPLAY_SCENE, LoadMode::Additive);
    co_await load;
    // Thrown so that Initialize ends the run, as there is no battle to wait for.
    if (load->HasFailed())
        throw std::runtime_error("the stage scene could not be loaded");
}

// Attaches everything the stage needs. When it returns early, no recorder exists to report
// completion, and the watchdog's timeout is what ends the stage, without a saved log.
void UpgradesSimulationSystem::SetupSceneRecorder(Scene& scene) {
    di::Container* container = _host.scenes.ContainerOf(scene);
    if (container == nullptr) {
        log::Error("[Simulation] The scene container was not found in the gameplay scene");
        return;
    }
    _currentLogRecorder = GetGameplayLogRecorder(*container);
    if (_currentLogRecorder == nullptr) {
        log::Error("GameplayLogRecorder could not be created");
        return;
    }
    SetupDefeatContinuationSystem(*container);
    SetupWaveForceSkipSystem(*container);
    if (_config.UseMaxWaveOverride() && _config.IsEndlessMode())
        SetupEndlessWaveLimitSystem(*container);
    // Connected last, so that a completion cannot clean up while the helper systems are still
    // being attached.
    _logRecorded = _currentLogRecorder->OnLogRecorded.Connect([this] { OnStageCompleted(); });
}

// A dependency that cannot be resolved, or a failing Initialize, gives null instead of ending the
// run. The caller then attaches nothing else.
std::unique_ptr<GameplayLogRecorder> UpgradesSimulationSystem::GetGameplayLogRecorder(di::Container& c) {
    try {
        auto recorder = std::make_unique<GameplayLogRecorder>(
            c.Resolve<WaveSystem>(), c.Resolve<StageSystem>(), c.Resolve<Castle>(),
            c.Resolve<GameplayUpgradesSystem>(), c.Resolve<PlayerUnitsHealthTracker>(),
            c.Resolve<EnemyUnitsDamageDealtTracker>(), c.Resolve<EnemySurvivalSnapshotTracker>(),
            c.Resolve<UnitPowerTracker>(),
            *c.Resolve<UnitLifeTimeTrackerFactory>().GetTracker(UnitType::ENEMY),
            c.Resolve<StakeTokenDropSystem>(), c.Resolve<BuildingSlotGrid>(),
            c.Resolve<BuildingPlacementHand>());
        recorder->Initialize();
        return recorder;
    } catch (const std::exception& error) {
        log::Error("Failed to create GameplayLogRecorder: {}", error.what());
        return nullptr;
    }
}

void UpgradesSimulationSystem::SetupDefeatContinuationSystem(di::Container& c) {
    try {
        _defeatContinuationSystem = std::make_unique<SimulationDefeatContinuationSystem>(
            c.Resolve<Castle>(), c.Resolve<WaveSystem>(), c.Resolve<StageSystem>(),
            c.Resolve<UnitRepositoryFactory>(), c.Resolve<BattleClock>(),
            _config.ContinueAfterCastleDefeat());
        _defeatContinuationSystem->Initialize();
    } catch (const std::exception& error) {
        // The pointer is assigned before Initialize runs, so a throw there would leave a
        // half-started system for CleanupRecorder to dispose of.
        _defeatContinuationSystem.reset();
        log::Error("Failed to create SimulationDefeatContinuationSystem: {}", error.what());
    }
}

// Needs no reset on failure: construction is the only step, and if it throws the pointer stays
// null. CurrentWaveIndex and the watchdog accept that null.
void UpgradesSimulationSystem::SetupWaveForceSkipSystem(di::Container& c) {
    try {
        _waveForceSkipSystem = std::make_unique<SimulationWaveForceSkipSystem>(
            c.Resolve<WaveSystem>(), c.Resolve<UnitRepositoryFactory>());
    } catch (const std::exception& error) {
        log::Error("Failed to create SimulationWaveForceSkipSystem: {}", error.what());
    }
}

void UpgradesSimulationSystem::SetupEndlessWaveLimitSystem(di::Container& c) {
    try {
        _endlessWaveLimitSystem = std::make_unique<SimulationEndlessWaveLimitSystem>(
            c.Resolve<WaveSystem>(), c.Resolve<StageSystem>(), c.Resolve<Castle>(), _config.MaxWaveIndex());
        _endlessWaveLimitSystem->Initialize();
    } catch (const std::exception& error) {
        _endlessWaveLimitSystem.reset();
        log::Error("Failed to create SimulationEndlessWaveLimitSystem: {}", error.what());
    }
}

// Runs the watchdog beside the battle and resumes once OnStageCompleted has set the flag,
// whichever of the two caused it.
Routine UpgradesSimulationSystem::WaitForStageCompletion() {
    _watchdogOwner = std::make_unique<Trackable>();
    _host.routines.Start(*_watchdogOwner, RunWaveTimeoutWatcher());
    co_await [this] { return _stageCompletionSource; };
    // Ending its owner cancels the watchdog: it never runs again.
    _watchdogOwner.reset();
}

// Gives -1 without a skip system. The watchdog then sees an index that never changes and ends the
// stage after one wait and one settle period.
int UpgradesSimulationSystem::CurrentWaveIndex() const {
    return _waveForceSkipSystem != nullptr ? _waveForceSkipSystem->CurrentWaveIndex() : -1;
}

// Watches one wave index per round: wait, skip the wave if it has not moved, settle, then end the
// stage if the skip did not help. The waits are in unscaled time, so ScaledSeconds has to adapt
// them to the game speed.
Routine UpgradesSimulationSystem::RunWaveTimeoutWatcher() {
    const double skipAfter = ScaledSeconds(_config.DebugTimeScale(), WAVE_FORCE_SKIP_SECONDS);
    const double settle = ScaledSeconds(_config.DebugTimeScale(), kSkipSettleSeconds);
    while (!_stageCompletionSource) {
        const int watched = CurrentWaveIndex();
        co_await UnscaledSeconds{skipAfter};
        if (_stageCompletionSource)
            co_return;
        // A changed index starts a full new wait. At scale 20, a wave that begins 1 second into a
        // round is skipped only after 39 + 40 = 79 seconds.
        if (CurrentWaveIndex() != watched)
            continue;
        // Marked before the skip, because clearing the wave may already lead to its log entry.
        if (_currentLogRecorder != nullptr)
            _currentLogRecorder->MarkNextWaveAsForceSkipped();
        const int skipped =
            _waveForceSkipSystem != nullptr ? _waveForceSkipSystem->ForceSkipCurrentWave() : -1;
        co_await UnscaledSeconds{settle};
        if (_stageCompletionSource)
            co_return;
        // Still on the index that the skip returned, so the battle is stuck. Any other index means
        // it moved on, and the loop watches the new wave.
        if (CurrentWaveIndex() == skipped) {
            ForceUnstuck();
            co_return;
        }
    }
}

// Reached from the recorder's event and from ForceUnstuck; the flag lets only the first call
// through. The log has to be saved before CleanupRecorder takes the recorder away, and the flag
// comes last because it releases the waiting stage routine.
void UpgradesSimulationSystem::OnStageCompleted() {
    if (_stageCompletionSource)
        return;
    SaveStageResult();
    CleanupRecorder();
    _stageCompletionSource = true;
}

void UpgradesSimulationSystem::ForceUnstuck() {
    if (_stageCompletionSource)
        return;
    if (_currentLogRecorder != nullptr) {
        // The unfinished wave is marked and logged first, so that the saved stage log includes it.
        _currentLogRecorder->MarkNextWaveAsForceSkipped();
        _currentLogRecorder->AddFinalWaveLog();
    }
    log::Warn("[Simulation] Timeout after {:.1f}s. Force-finishing stage. Stage: {}, Strategy: {}",
              ScaledSeconds(_config.DebugTimeScale(), WAVE_TIMEOUT_SECONDS), _currentStageIndex,
              SimulationCsvExporter::GetStrategyName(_currentStrategy));
    // Has no effect if adding the final wave log has already completed the stage through the
    // recorder's event.
    OnStageCompleted();
}

void UpgradesSimulationSystem::SaveStageResult() {
    if (_currentLogRecorder == nullptr) {
        log::Error("_currentLogRecorder is null in SaveStageResult");
        return;
    }
    // Stored by strategy pointer and stage index, so playing the same strategy on the same stage
    // again replaces the earlier log.
    _stagesByStrategy[_currentStrategy].StageByIndex[_currentStageIndex] = _currentLogRecorder->StageLog();
}

// Can be called repeatedly: moving each pointer out leaves it null, and the next call passes over
// it.
void UpgradesSimulationSystem::CleanupRecorder() {
    // Disposed at once, destroyed later: this may run inside an event that one of them is raising.
    if (_defeatContinuationSystem != nullptr) {
        _defeatContinuationSystem->Dispose();
        _retired.defeat.push_back(std::move(_defeatContinuationSystem));
    }
    if (_waveForceSkipSystem != nullptr)
        _retired.forceSkip.push_back(std::move(_waveForceSkipSystem));
    if (_endlessWaveLimitSystem != nullptr) {
        _endlessWaveLimitSystem->Dispose();
        _retired.endless.push_back(std::move(_endlessWaveLimitSystem));
    }
    _logRecorded.Disconnect();
    if (_currentLogRecorder != nullptr) {
        _currentLogRecorder->Dispose();
        _retired.recorders.push_back(std::move(_currentLogRecorder));
    }
}

Routine UpgradesSimulationSystem::UnloadGameplayScene() {
    // Destroyed ahead of the unload, because these objects were built on what the scene's
    // container resolved.
    _retired = {};
    std::shared_ptr<const SceneOperation> unload = _host.scenes.UnloadAsync(GAMEPLAY_SCENE);
    co_await unload;
}

bool UpgradesSimulationSystem::ExportResults() {
    if (!_isStandaloneInstance)
        return false;
    return SimulationCsvExporter::AppendToCsv(_csvOutputPath.value_or(std::string()), _stagesByStrategy);
}

void UpgradesSimulationSystem::FinishSimulation() {
    // Starts as true so that an interactive run, which writes no file, does not count as a lost
    // block.
    bool written = true;
    if (_isStandaloneInstance)
        written = ExportResults();
    // Set before the event, so that a page that starts during or after it finds the run finished
    // and does not wait for an event that has passed.
    IsSimulationFinished = true;
    OnSimulationFinished();
    if (!_isStandaloneInstance)
        return;
    // The event has been raised by now even though the block was lost; only the exit status tells
    // the launcher.
    if (!written) {
        log::Error("[Simulation] Instance {} ends without its results in the CSV file", _instanceIndex);
        Fail(1);
        return;
    }
    if (_host.quit)
        _host.quit(0);
}

}  // namespace quorvane
