/*
 * Turns the simulation's wave logs into curves for two charts and builds them again when a run
 * ends or a choice changes. A graph system passes its strategy or stage index and the chosen
 * measurement to the factory, which finds the largest value, builds the curves and has the point
 * positions calculated for the given size. The system stores the result and then announces it
 * through OnGraphDataChanged. Inject has to come before the first build, because a build request
 * without geometry and factory is dropped. The free functions at the end supply names and counts
 * for labels.
 */
#include "tools/upgrades/upgrades_simulation_graphs.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "battle/waves/wave_spawn_patterns_data.h"
#include "battle/waves/wave_spawn_patterns_json_loader.h"
#include "defs/stages/stage_data.h"
#include "defs/units/unit_data.h"
#include "tools/upgrades/upgrades_simulation_system.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvane {
namespace {

// Health charts use this fixed top, so different strategies and stages share one scale even when
// no curve reaches 100.
constexpr float kHealthPercentCeiling = 100;
// Light, so that the reference curve and its legend entry read on the charts' dark panel.
const Color kReferenceColor{1, 1, 1, 1};

// The pointer refers to an entry in the simulation's own logs and holds only while that entry
// exists. Callers treat null, whether from a null strategy or a missing log, as nothing to draw.
const StrategyLog* LogOf(const UpgradesSimulationSystem& simulation,
                         const GameplaySimulationSettings* strategy) {
    if (strategy == nullptr)
        return nullptr;
    const auto found = simulation.StagesByStrategy().find(strategy);
    return found != simulation.StagesByStrategy().end() ? &found->second : nullptr;
}

const StageLog* StageOf(const StrategyLog& log, int stageIndex) {
    const auto found = log.StageByIndex.find(stageIndex);
    return found != log.StageByIndex.end() ? &found->second : nullptr;
}

}  // namespace

// --- the factory ---

SimulationCurveGraphData UpgradesSimulationGraphDataFactory::GetGraphData(
    const GameplaySimulationSettings* strategy, PowerLogType powerLogType, float snapshotWidth,
    float containerHeight) const {
    const float maxValue = GetMaxValueByStrategy(strategy, powerLogType);
    return BuildGraphData(maxValue, GetCurveListByStrategy(strategy, powerLogType), snapshotWidth,
                          containerHeight);
}

SimulationCurveGraphData UpgradesSimulationGraphDataFactory::GetGraphData(int stageIndex,
                                                                          PowerLogType powerLogType,
                                                                          float snapshotWidth,
                                                                          float containerHeight) const {
    const float maxValue = GetMaxValue(stageIndex, powerLogType);
    return BuildGraphData(maxValue, GetCurveListByStage(stageIndex, powerLogType), snapshotWidth,
                          containerHeight);
}

SimulationCurveGraphData UpgradesSimulationGraphDataFactory::BuildGraphData(
    float maxValue, std::vector<SimulationCurveData> curveList, float snapshotWidth, float containerHeight) {
    SimulationCurveGraphData data;
    data.MaxValue = maxValue;
    data.CurveList = std::move(curveList);
    // Has to follow both assignments: the call receives only data and the two sizes, so the
    // maximum and the points must already be in it.
    SimulationCurveDataExtension::RecalculatePointPositions(data, snapshotWidth, containerHeight);
    return data;
}

float UpgradesSimulationGraphDataFactory::GetMaxValueByStrategy(const GameplaySimulationSettings* strategy,
                                                                PowerLogType powerLogType) const {
    if (powerLogType == PowerLogType::UNITS_HEALTH_PERCENT)
        return kHealthPercentCeiling;
    // One running maximum over the waves of each stage the strategy has logged. It stays 0 for a
    // null strategy or one without a log.
    float maxValue = 0;
    if (const StrategyLog* log = LogOf(_upgradesSimulationSystem, strategy))
        for (const auto& [stageIndex, stageLog] : log->StageByIndex)
            maxValue = GetMaxFromWaveLogs(stageLog, powerLogType, maxValue);
    return maxValue;
}

float UpgradesSimulationGraphDataFactory::GetMaxValue(int stageIndex, PowerLogType powerLogType) const {
    if (powerLogType == PowerLogType::UNITS_HEALTH_PERCENT)
        return kHealthPercentCeiling;
    float maxValue = 0;
    for (const auto& [strategy, log] : _upgradesSimulationSystem.StagesByStrategy())
        if (const StageLog* stageLog = StageOf(log, stageIndex))
            maxValue = GetMaxFromWaveLogs(*stageLog, powerLogType, maxValue);
    // The enemy curve shares the scale, so its values count towards the maximum: with strategies
    // peaking at 300 and an enemy wave of 450 the result is 450. The condition has to match the
    // one in GetCurveListByStage that adds the curve, or the curve could rise above the maximum.
    if (powerLogType == PowerLogType::PLAYER_UNITS_POWER && HasStageData(stageIndex))
        for (const int power : CalculateEnemyPowerPerWave(stageIndex))
            maxValue = std::max(maxValue, static_cast<float>(power));
    return maxValue;
}

// The maximum so far goes in and comes back, which lets callers chain several logs: from 50, waves
// of 30 and 70 give 70. A log without waves returns currentMax unchanged.
float UpgradesSimulationGraphDataFactory::GetMaxFromWaveLogs(const StageLog& stageLog,
                                                             PowerLogType powerLogType, float currentMax) {
    for (const WaveLog& wave : stageLog.WaveLogs)
        currentMax = std::max(currentMax, wave.Value(powerLogType));
    return currentMax;
}

std::vector<SimulationCurveData> UpgradesSimulationGraphDataFactory::GetCurveListByStrategy(
    const GameplaySimulationSettings* strategy, PowerLogType powerLogType) const {
    std::vector<SimulationCurveData> curves;
    if (const StrategyLog* log = LogOf(_upgradesSimulationSystem, strategy))
        for (const auto& [stageIndex, stageLog] : log->StageByIndex)
            curves.push_back(BuildCurve(fmt::format("Stage {}", curves.size() + 1), Color{0, 0, 0, 0},
                                        stageLog, powerLogType));
    return curves;
}

std::vector<SimulationCurveData> UpgradesSimulationGraphDataFactory::GetCurveListByStage(
    int stageIndex, PowerLogType powerLogType) const {
    std::vector<SimulationCurveData> curves;
    for (const auto& [strategy, log] : _upgradesSimulationSystem.StagesByStrategy()) {
        const StageLog* stageLog = StageOf(log, stageIndex);
        if (stageLog == nullptr)
            continue;
        curves.push_back(BuildCurve(strategy != nullptr ? strategy->Title() : "Unknown",
                                    strategy != nullptr ? strategy->Color() : Color{0, 0, 0, 0}, *stageLog,
                                    powerLogType));
    }
    // The reference curve comes after the loop because the average needs the finished list of
    // strategy curves. Measurements other than these two get none. With no strategy curves the
    // average is still added, but has no points.
    if (powerLogType == PowerLogType::UNITS_HEALTH_PERCENT)
        curves.push_back(CreateAverageCurve(curves));
    else if (powerLogType == PowerLogType::PLAYER_UNITS_POWER && HasStageData(stageIndex))
        curves.push_back(CreateEnemyPowerCurve(stageIndex));
    return curves;
}

SimulationCurveData UpgradesSimulationGraphDataFactory::BuildCurve(std::string title, Color color,
                                                                   const StageLog& stageLog,
                                                                   PowerLogType powerLogType) {
    SimulationCurveData curve;
    curve.Title = std::move(title);
    curve.Color = color;
    // One point per logged wave, in log order, so a point's place in the list matches its wave
    // log. Only the value is set here; positions follow in BuildGraphData.
    for (const WaveLog& wave : stageLog.WaveLogs) {
        SimulationCurvePointData point;
        point.Value = wave.Value(powerLogType);
        curve.Points.push_back(point);
    }
    return curve;
}

SimulationCurveData UpgradesSimulationGraphDataFactory::CreateAverageCurve(
    const std::vector<SimulationCurveData>& strategyCurves) {
    SimulationCurveData average;
    average.Title = AVERAGE_TITLE;
    average.IsOverlay = true;
    average.Color = kReferenceColor;
    std::size_t longest = 0;
    for (const SimulationCurveData& curve : strategyCurves)
        longest = std::max(longest, curve.Points.size());
    // Curves can differ in length, and a shorter one does not count as 0 past its end: {100, 50}
    // and {60} give (100 + 60) / 2 = 80, then 50 / 1 = 50.
    for (std::size_t i = 0; i < longest; ++i) {
        float sum = 0;
        int count = 0;
        for (const SimulationCurveData& curve : strategyCurves)
            if (i < curve.Points.size()) {
                sum += curve.Points[i].Value;
                ++count;
            }
        SimulationCurvePointData point;
        // The count is at least 1 here, because i stays below longest and the longest curve
        // therefore has a point at i.
        point.Value = sum / static_cast<float>(count);
        average.Points.push_back(point);
    }
    return average;
}

SimulationCurveData UpgradesSimulationGraphDataFactory::CreateEnemyPowerCurve(int stageIndex) const {
    SimulationCurveData curve;
    curve.Title = ENEMY_POWER_TITLE;
    curve.IsOverlay = true;
    curve.Color = kReferenceColor;
    for (const int power : CalculateEnemyPowerPerWave(stageIndex)) {
        SimulationCurvePointData point;
        point.Value = static_cast<float>(power);
        curve.Points.push_back(point);
    }
    return curve;
}

// Loads the wave data again on each call; a stage chart of PLAYER_UNITS_POWER asks twice, once for
// the maximum and once for the curve. Missing stage data, a missing wave file and a failed load
// all give an empty list, which leaves the enemy curve without points.
std::vector<int> UpgradesSimulationGraphDataFactory::CalculateEnemyPowerPerWave(int stageIndex) const {
    std::vector<int> powers;
    if (!HasStageData(stageIndex))
        return powers;
    const StageData& stage =
        *_upgradesSimulationSystem.SimulatedStages()[static_cast<std::size_t>(stageIndex)];
    if (stage.WaveSpawnPatternsJson() == nullptr)
        return powers;
    const std::optional<WaveSpawnPatternsData> waves =
        WaveSpawnPatternsJsonLoader::Load(*stage.WaveSpawnPatternsJson(), _enemyConfig);
    if (!waves)
        return powers;
    for (const std::vector<WaveSpawnSlotData>& wave : waves->Waves()) {
        // Sums unit power times amount over the slots: 3 units of power 10 and 1 of power 50 give
        // 80. A wave without slots still adds a 0, so later waves keep their positions.
        int power = 0;
        for (const WaveSpawnSlotData& slot : wave)
            power += slot.UnitData().Power() * slot.UnitsAmount();
        powers.push_back(power);
    }
    return powers;
}

// Guards the indexing in CalculateEnemyPowerPerWave: a negative index, one past the end and a null
// entry all give false.
bool UpgradesSimulationGraphDataFactory::HasStageData(int stageIndex) const {
    const auto& stages = _upgradesSimulationSystem.SimulatedStages();
    return stageIndex >= 0 && stageIndex < static_cast<int>(stages.size()) &&
           stages[static_cast<std::size_t>(stageIndex)] != nullptr;
}

// --- the graph systems ---

void BaseUpgradesSimulationGraphSystem::BuildGraphData(const GameplaySimulationSettings* strategy,
                                                       quorvane::PowerLogType powerLogType) {
    // Before Inject the request is dropped without an event. The geometry is read at each build,
    // so a changed label width reaches the chart only with the next one.
    if (_waveGraphGeometry == nullptr || _upgradesGraphDataFactory == nullptr)
        return;
    Announce(_upgradesGraphDataFactory->GetGraphData(strategy, powerLogType, _waveGraphGeometry->StepWidth(),
                                                     _waveGraphGeometry->GraphHeight()));
}

void BaseUpgradesSimulationGraphSystem::BuildGraphData(int stageIndex, quorvane::PowerLogType powerLogType) {
    if (_waveGraphGeometry == nullptr || _upgradesGraphDataFactory == nullptr)
        return;
    Announce(_upgradesGraphDataFactory->GetGraphData(
        stageIndex, powerLogType, _waveGraphGeometry->StepWidth(), _waveGraphGeometry->GraphHeight()));
}

void BaseUpgradesSimulationGraphSystem::SetPowerLogType(quorvane::PowerLogType type) {
    if (type == _powerLogType)
        return;
    // Stored before Rebuild, because the overrides read the measurement back through
    // PowerLogType().
    _powerLogType = type;
    Rebuild();
}

// The data is stored before the event is raised, so a listener that calls CurveGraphData() gets
// the new chart. Listeners receive a reference to the stored member, which the next build
// overwrites.
void BaseUpgradesSimulationGraphSystem::Announce(SimulationCurveGraphData data) {
    _curveGraphData = std::move(data);
    _hasGraph = true;
    OnGraphDataChanged(_curveGraphData);
}

UpgradesSimulationStageByStrategyGraphSystem::UpgradesSimulationStageByStrategyGraphSystem(
    const UpgradesSimulationConfig& upgradesSimulationConfig,
    UpgradesSimulationSystem& upgradesSimulationSystem)
    : _upgradesSimulationConfig(upgradesSimulationConfig),
      _upgradesSimulationSystem(upgradesSimulationSystem) {
    // Each finished run builds the chart again with the strategy index chosen earlier.
    _finished = _upgradesSimulationSystem.OnSimulationFinished.Connect([this] { Initialize(); });
}

void UpgradesSimulationStageByStrategyGraphSystem::Initialize() {
    Rebuild();
}

void UpgradesSimulationStageByStrategyGraphSystem::SetStrategyIndex(int index) {
    if (index == _strategyIndex)
        return;
    // The index is stored without a range check. Where it has no strategy, Strategy() returns null
    // and the chart is built with no curves.
    _strategyIndex = index;
    Rebuild();
}

void UpgradesSimulationStageByStrategyGraphSystem::Rebuild() {
    BuildGraphData(Strategy(), PowerLogType());
}

const GameplaySimulationSettings* UpgradesSimulationStageByStrategyGraphSystem::Strategy() const {
    const std::vector<const GameplaySimulationSettings*> strategies = _upgradesSimulationSystem.Strategies();
    return _strategyIndex >= 0 && _strategyIndex < static_cast<int>(strategies.size())
               ? strategies[static_cast<std::size_t>(_strategyIndex)]
               : nullptr;
}

UpgradesSimulationWaveByStageGraphSystem::UpgradesSimulationWaveByStageGraphSystem(
    UpgradesSimulationSystem& upgradesSimulationSystem)
    : _upgradesSimulationSystem(upgradesSimulationSystem) {
    _finished = _upgradesSimulationSystem.OnSimulationFinished.Connect([this] { Initialize(); });
}

void UpgradesSimulationWaveByStageGraphSystem::Initialize() {
    // Set directly, not through SetStageIndex, which returns early when the index is already 0 and
    // would leave the finished run without a new chart. Unlike the strategy chart, this one goes
    // back to its first entry after each run.
    _stageIndex = 0;
    Rebuild();
}

void UpgradesSimulationWaveByStageGraphSystem::SetStageIndex(int index) {
    if (index == _stageIndex)
        return;
    _stageIndex = index;
    Rebuild();
}

void UpgradesSimulationWaveByStageGraphSystem::Rebuild() {
    BuildGraphData(_stageIndex, PowerLogType());
}

std::string SimulatedStageName(const UpgradesSimulationSystem& simulation, int stageIndex) {
    const auto& stages = simulation.SimulatedStages();
    const StageData* stage = stageIndex >= 0 && stageIndex < static_cast<int>(stages.size())
                                 ? stages[static_cast<std::size_t>(stageIndex)]
                                 : nullptr;
    if (stage == nullptr)
        return fmt::format("Stage {}", stageIndex + 1);
    const std::string& guid = stage->Guid();
    // Keeps the part after the last dot, such as intro from stage.intro. Without a dot rfind gives
    // npos, and npos + 1 wraps to 0, so the whole guid is returned.
    return guid.substr(guid.rfind('.') + 1);
}

int SimulatedWavesCount(const UpgradesSimulationSystem& simulation, int stageIndex) {
    const auto& stages = simulation.SimulatedStages();
    if (stageIndex >= 0 && stageIndex < static_cast<int>(stages.size()) &&
        stages[static_cast<std::size_t>(stageIndex)] != nullptr)
        return stages[static_cast<std::size_t>(stageIndex)]->GetWavesCount();
    // Without stage data the logs decide: if two strategies logged 4 and 7 waves the count is 7,
    // enough for the longest curve. It is 0 when no strategy has a log of the stage.
    int count = 0;
    for (const auto& [strategy, log] : simulation.StagesByStrategy())
        if (const StageLog* stageLog = StageOf(log, stageIndex))
            count = std::max(count, static_cast<int>(stageLog->WaveLogs.size()));
    return count;
}

std::string UpgradeRecordName(const std::string& upgradeName) {
    static constexpr std::string_view prefix = "Upgrade_AddBuilding_";
    std::string name = upgradeName;
    // The search resumes at the position just erased, where the following text has moved up, so
    // two prefixes in a row are both removed. "Upgrade_AddBuilding_Tower,
    // Upgrade_AddBuilding_Wall" becomes "Tower, Wall".
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
        name.erase(at, prefix.size());
    return name;
}

}  // namespace quorvane
