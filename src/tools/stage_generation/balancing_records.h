#pragma once
// The records of balancing a stage's waves against play: each wave's simulated result with its verdict and
// the versions of it tried so far (WaveBalancingData), and what the three balancing modes keep between
// uses of their tool (AISimulationBalancingData, held by the stage generation asset; the data assets
// StageAlgorithmicBalancingData and StageManualBalancingData, content/stage_algorithmic_balancings/ and
// content/stage_manual_balancings/). Health values are percentages from 0 to 100.
//
// A record's status grid has a row per wave and a column per balancing iteration. It is kept as flat
// lists, row after row (wave 0's columns first), which OnAfterDeserialize turns back into the grid and
// OnBeforeSerialize writes from it.

#include "engine/content/ref.h"
#include "tools/stage_generation/stage_proposal.h"
#include "tools/upgrades/upgrades_simulation_config.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace quorvane {

class AIStageGenerationData;
class KindRegistry;

enum class WaveBalancingStatus { None = 0, Best = 1, Normal = 2, Easy = 3, Hard = 4 };
BOOST_DESCRIBE_ENUM(WaveBalancingStatus, None, Best, Normal, Easy, Hard)

struct UnitLifetimeBalancingEntry {
    std::string UnitGuid;
    float AvgLifetime = 0;
};
BOOST_DESCRIBE_STRUCT(UnitLifetimeBalancingEntry, (), (UnitGuid, AvgLifetime))

struct UnitDamageBalancingEntry {
    std::string UnitGuid;
    float AvgDamage = 0;
};
BOOST_DESCRIBE_STRUCT(UnitDamageBalancingEntry, (), (UnitGuid, AvgDamage))

// One wave's result over the simulated runs.
struct WaveBalancingData {
    int WaveIndex = 0;
    float AvgUnitsHealthPercent = 0;
    float AvgWaveDuration = 0;
    int DefeatCount = 0;  // runs in which the castle fell
    int StuckCount = 0;
    int SampleCount = 0;  // runs simulated
    bool IsTooEasy = false;
    bool IsTooHard = false;
    bool IsNormal = false;
    bool IsBest = false;
    bool HasPlayerDamageMetrics = false;
    float AvgPlayerUnitsInitialHp = 0;
    float AvgPlayerUnitsRemainingHp = 0;
    float AvgPlayerUnitsDamageTaken = 0;
    bool HasEnemySurvivalMetric = false;
    float AvgEnemySurvivalPercent = 0;
    int EnemySurvivalSampleCount = 0;
    std::vector<UnitLifetimeBalancingEntry> UnitLifetimes;
    std::vector<UnitDamageBalancingEntry> EnemyUnitDamages;
    // The versions of this wave tried so far, with the verdict of each.
    std::vector<AIWaveData> BalancingHistory;
    std::vector<WaveBalancingStatus> BalancingStatusHistory;

    // More than two runs lost the castle.
    bool HasCriticalDefeats() const { return DefeatCount > 2; }
    // The last two verdicts were too easy and too hard, in either order: the wave swings.
    bool IsNeedAveraging() const;
    // The last version tried; null before the first.
    const AIWaveData* GetPreviousWaveSnapshot() const;
    // Keeps a copy of the wave that shares nothing with it, and its verdict.
    void SaveWaveSnapshot(const AIWaveData& wave, WaveBalancingStatus status);
    void ClearHistory();
    // "DEFEAT", "TOO HARD", "TOO EASY", "NORMAL", "BEST" or "BEST (n defeats)", in that precedence.
    std::string GetStatus() const;
};
BOOST_DESCRIBE_STRUCT(WaveBalancingData, (),
                      (WaveIndex, AvgUnitsHealthPercent, AvgWaveDuration, DefeatCount, StuckCount,
                       SampleCount, IsTooEasy, IsTooHard, IsNormal, IsBest, HasPlayerDamageMetrics,
                       AvgPlayerUnitsInitialHp, AvgPlayerUnitsRemainingHp, AvgPlayerUnitsDamageTaken,
                       HasEnemySurvivalMetric, AvgEnemySurvivalPercent, EnemySurvivalSampleCount,
                       UnitLifetimes, EnemyUnitDamages, BalancingHistory, BalancingStatusHistory))

class SimulationBalancingResult {
  public:
    const std::vector<WaveBalancingData>& WaveData() const { return _waveData; }
    std::vector<WaveBalancingData>& WaveData() { return _waveData; }
    bool AllWavesBalanced = false;

  private:
    std::vector<WaveBalancingData> _waveData;
};

struct WaveIterationHistory {
    std::vector<AIWaveData> Waves;
    std::vector<WaveBalancingStatus> Statuses;
};
BOOST_DESCRIBE_STRUCT(WaveIterationHistory, (), (Waves, Statuses))

// A wave version stored as the best found.
struct LockedBestWaveSnapshot {
    int WaveIndex = 0;
    std::string WaveJson;
    float AvgUnitsHealthPercent = 0;
    int DefeatCount = 0;
};
BOOST_DESCRIBE_STRUCT(LockedBestWaveSnapshot, (), (WaveIndex, WaveJson, AvgUnitsHealthPercent, DefeatCount))

struct IterationPromptEntry {
    IterationPromptEntry() = default;
    // Titled "Iteration n".
    IterationPromptEntry(int iteration, std::string prompt);
    std::string Title;
    std::string Prompt;
};
BOOST_DESCRIBE_STRUCT(IterationPromptEntry, (), (Title, Prompt))

struct BalancingCellData {
    BalancingCellData() = default;
    BalancingCellData(WaveBalancingStatus status, float healthPercent)
        : Status(status), HealthPercent(healthPercent) {}
    WaveBalancingStatus Status = WaveBalancingStatus::None;
    float HealthPercent = 0;
    bool operator==(const BalancingCellData&) const = default;
};

struct SerializedStringFloatPair {
    std::string Key;
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedStringFloatPair, (), (Key, Value))

// The damage figures of one wave in one algorithmic balancing iteration; the lists are keyed by unit guid.
struct SerializedWaveDpsBalancingSnapshot {
    int WaveIndex = 0;
    float SimulatedTotalDamage = 0;
    float CalculatedTotalDamage = 0;
    float EstimatedTotalDamage = 0;
    float TargetEnemyTotalDamage = 0;
    float BalancedTotalDamage = 0;
    int SimulatedTotalAmount = 0;
    std::string AdjustmentType;
    std::vector<SerializedStringFloatPair> SimulatedLifetimeByUnit;
    std::vector<SerializedStringFloatPair> SimulatedDamageByUnit;
    std::vector<SerializedStringFloatPair> SimulatedDamagePerUnit;
    std::vector<SerializedStringFloatPair> BalancedLifetimeByUnit;
    std::vector<SerializedStringFloatPair> BalancedDamageByUnit;
};
BOOST_DESCRIBE_STRUCT(SerializedWaveDpsBalancingSnapshot, (),
                      (WaveIndex, SimulatedTotalDamage, CalculatedTotalDamage, EstimatedTotalDamage,
                       TargetEnemyTotalDamage, BalancedTotalDamage, SimulatedTotalAmount, AdjustmentType,
                       SimulatedLifetimeByUnit, SimulatedDamageByUnit, SimulatedDamagePerUnit,
                       BalancedLifetimeByUnit, BalancedDamageByUnit))

// One grid column's damage snapshots, a wave each.
struct BalancingColumnDpsSnapshots {
    std::vector<SerializedWaveDpsBalancingSnapshot> Waves;
};
BOOST_DESCRIBE_STRUCT(BalancingColumnDpsSnapshots, (), (Waves))

// A row per wave, a column per iteration.
class BalancingGrid {
  public:
    BalancingGrid() = default;
    BalancingGrid(int waveCount, int columnCount);
    int WaveCount() const { return _waveCount; }
    int ColumnCount() const { return _columnCount; }
    // Throws std::out_of_range outside the grid.
    BalancingCellData& At(int wave, int column);
    const BalancingCellData& At(int wave, int column) const;
    bool operator==(const BalancingGrid&) const = default;

    // The flat lists, row after row.
    void Store(std::vector<WaveBalancingStatus>& statuses, std::vector<float>& health, int& waveCount,
               int& columnCount) const;
    // From the flat lists; a grid whose lists do not fill its size is empty.
    static BalancingGrid Restore(const std::vector<WaveBalancingStatus>& statuses,
                                 const std::vector<float>& health, int waveCount, int columnCount);

  private:
    int _waveCount = 0;
    int _columnCount = 0;
    std::vector<BalancingCellData> _cells;
};

// What the three balancing modes share: the simulation they run, the band of health a wave should end
// in, the grid of verdicts and the log of the iterations. Each mode lists the keys it writes itself, these
// among its own, so that its records keep their order of keys; this class is therefore not described.
class BalancingRecord {
  public:
    // Null while unset.
    const UpgradesSimulationConfig* SimulationConfig() const { return _simulationConfig.Get(); }
    float MinHpPercent() const { return _minHpPercent; }
    float PreferredMinHpPercent() const { return _preferredMinHpPercent; }
    float TargetHpPercent() const { return _targetHpPercent; }
    float PreferredMaxHpPercent() const { return _preferredMaxHpPercent; }
    float MaxHpPercent() const { return _maxHpPercent; }
    BalancingGrid& Grid() { return _balancingGrid; }
    const BalancingGrid& Grid() const { return _balancingGrid; }
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    Ref<UpgradesSimulationConfig> _simulationConfig;
    float _minHpPercent = 20;
    float _preferredMinHpPercent = 25;
    float _targetHpPercent = 35;
    float _preferredMaxHpPercent = 45;
    float _maxHpPercent = 50;
    std::string _generationStatus = "Idle";
    BalancingGrid _balancingGrid;
    std::vector<WaveBalancingStatus> _serializedGrid;
    std::vector<float> _serializedHealthGrid;
    int _gridWaveCount = 0;
    int _gridColumnCount = 0;
    std::vector<std::string> _iterationLogs;
    std::string _lastBalancingJson;

  protected:
    BalancingRecord() = default;
    BalancingRecord(float minHpPercent, float maxHpPercent)
        : _minHpPercent(minHpPercent), _maxHpPercent(maxHpPercent) {}
};

class AISimulationBalancingData : public BalancingRecord {
  public:
    int MaxIterations() const { return _maxIterations; }

    int _maxIterations = 3;
    int _currentIteration = 0;
    std::vector<std::string> _iterationChanges;  // one change summary per iteration
    std::vector<IterationPromptEntry> _promptHistory;
    BOOST_DESCRIBE_CLASS(AISimulationBalancingData, (),
                         (_simulationConfig, _maxIterations, _minHpPercent, _preferredMinHpPercent,
                          _targetHpPercent, _preferredMaxHpPercent, _maxHpPercent, _generationStatus,
                          _currentIteration, _serializedGrid, _serializedHealthGrid, _gridWaveCount,
                          _gridColumnCount, _iterationLogs, _iterationChanges, _promptHistory,
                          _lastBalancingJson),
                         (), ())
};

// A balancing asset of one stage: the stage generation whose waves it balances, the waves kept as the best
// found, and each iteration's waves, report and damage figures.
class StageBalancingRecord : public BalancingRecord {
  public:
    const std::string& Guid() const { return _guid; }
    const AIStageGenerationData* StageGenerationData() const { return _stageGenerationData.Get(); }

    std::string _guid;
    Ref<AIStageGenerationData> _stageGenerationData;
    bool _skipBestWaves = false;
    std::vector<LockedBestWaveSnapshot> _lockedBestWaveSnapshots;
    std::vector<int> _serializedDefeatGrid;
    std::vector<std::string> _iterationJsonSnapshots;
    std::vector<std::string> _iterationCsvPaths;
    std::vector<BalancingColumnDpsSnapshots> _iterationDpsSnapshots;  // one per grid column

  protected:
    using BalancingRecord::BalancingRecord;
};

class StageAlgorithmicBalancingData : public StageBalancingRecord {
  public:
    StageAlgorithmicBalancingData() : StageBalancingRecord(15, 55) {}

    int _maxIterations = 3;
    int _currentIteration = 0;
    std::vector<std::string> _iterationChanges;
    BOOST_DESCRIBE_CLASS(StageAlgorithmicBalancingData, (),
                         (_guid, _stageGenerationData, _simulationConfig, _maxIterations, _skipBestWaves,
                          _lockedBestWaveSnapshots, _minHpPercent, _preferredMinHpPercent, _targetHpPercent,
                          _preferredMaxHpPercent, _maxHpPercent, _generationStatus, _currentIteration,
                          _serializedGrid, _serializedHealthGrid, _serializedDefeatGrid, _gridWaveCount,
                          _gridColumnCount, _iterationLogs, _iterationChanges, _lastBalancingJson,
                          _iterationJsonSnapshots, _iterationCsvPaths, _iterationDpsSnapshots),
                         (), ())
};

class StageManualBalancingData : public StageBalancingRecord {
  public:
    bool _autoBalance = false;
    std::string _pendingBalancedJson;
    std::string _rebalanceBaselineJson;
    std::vector<WaveBalancingData> _lastSimulationResult;
    std::vector<int> _rebalancedWaveIndices;
    BOOST_DESCRIBE_CLASS(StageManualBalancingData, (),
                         (_guid, _stageGenerationData, _simulationConfig, _autoBalance, _skipBestWaves,
                          _lockedBestWaveSnapshots, _minHpPercent, _preferredMinHpPercent, _targetHpPercent,
                          _preferredMaxHpPercent, _maxHpPercent, _generationStatus, _serializedGrid,
                          _serializedHealthGrid, _serializedDefeatGrid, _gridWaveCount, _gridColumnCount,
                          _iterationLogs, _lastBalancingJson, _iterationJsonSnapshots, _pendingBalancedJson,
                          _rebalanceBaselineJson, _lastSimulationResult, _rebalancedWaveIndices,
                          _iterationCsvPaths, _iterationDpsSnapshots),
                         (), ())
};

// The two balancing assets and their folders, and the records they hold.
void RegisterBalancingKinds(KindRegistry& kinds);

}  // namespace quorvane
