#pragma once
// The upgrades simulator's charts, with the wave number along x: one strategy with a curve per stage it
// played, or one stage with a curve per strategy and a reference curve (the strategies' average, or the
// enemies' power). Both choose the logged measurement they chart. The charts wait for the end of the run;
// a strategy without a log of the chosen stage draws no curve, and a run without strategies draws an empty
// chart.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "tools/economy/simulation_curve_data.h"
#include "tools/upgrades/gameplay_logs.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class EnemyConfig;
class GameplaySimulationSettings;
class UpgradesSimulationConfig;
class UpgradesSimulationSystem;

// What the charts take of the wave label row: a label's width is one x step, the row's chart area gives
// the height.
class IWaveGraphGeometry {
  public:
    virtual ~IWaveGraphGeometry() = default;
    virtual float StepWidth() const = 0;
    virtual float GraphHeight() const = 0;
};

class UpgradesSimulationGraphDataFactory {
  public:
    static constexpr const char* AVERAGE_TITLE = "Average";
    static constexpr const char* ENEMY_POWER_TITLE = "Enemy Power";

    UpgradesSimulationGraphDataFactory(const UpgradesSimulationSystem& upgradesSimulationSystem,
                                       const EnemyConfig& enemyConfig)
        : _upgradesSimulationSystem(upgradesSimulationSystem), _enemyConfig(enemyConfig) {}

    SimulationCurveGraphData GetGraphData(const GameplaySimulationSettings* strategy,
                                          PowerLogType powerLogType, float snapshotWidth,
                                          float containerHeight) const;
    SimulationCurveGraphData GetGraphData(int stageIndex, PowerLogType powerLogType, float snapshotWidth,
                                          float containerHeight) const;
    static SimulationCurveGraphData BuildGraphData(float maxValue, std::vector<SimulationCurveData> curveList,
                                                   float snapshotWidth, float containerHeight);

    float GetMaxValueByStrategy(const GameplaySimulationSettings* strategy, PowerLogType powerLogType) const;
    float GetMaxValue(int stageIndex, PowerLogType powerLogType) const;
    static float GetMaxFromWaveLogs(const StageLog& stageLog, PowerLogType powerLogType, float currentMax);

    std::vector<SimulationCurveData> GetCurveListByStrategy(const GameplaySimulationSettings* strategy,
                                                            PowerLogType powerLogType) const;
    std::vector<SimulationCurveData> GetCurveListByStage(int stageIndex, PowerLogType powerLogType) const;
    static SimulationCurveData BuildCurve(std::string title, Color color, const StageLog& stageLog,
                                          PowerLogType powerLogType);
    // Point i is the mean of the curves that reach i; as long as the longest.
    static SimulationCurveData CreateAverageCurve(const std::vector<SimulationCurveData>& strategyCurves);
    SimulationCurveData CreateEnemyPowerCurve(int stageIndex) const;
    // Per wave of the stage's wave file, the power of its enemies; none when the file does not load.
    std::vector<int> CalculateEnemyPowerPerWave(int stageIndex) const;
    bool HasStageData(int stageIndex) const;

  private:
    const UpgradesSimulationSystem& _upgradesSimulationSystem;
    const EnemyConfig& _enemyConfig;
};

class BaseUpgradesSimulationGraphSystem {
  public:
    virtual ~BaseUpgradesSimulationGraphSystem() = default;

    Event<const SimulationCurveGraphData&> OnGraphDataChanged;

    void Inject(const IWaveGraphGeometry& waveGraphGeometry,
                const UpgradesSimulationGraphDataFactory& factory) {
        _waveGraphGeometry = &waveGraphGeometry;
        _upgradesGraphDataFactory = &factory;
    }
    // The chart built last; null before the first.
    const SimulationCurveGraphData* CurveGraphData() const { return _hasGraph ? &_curveGraphData : nullptr; }
    // The measurement charted; a new one builds the chart again.
    quorvane::PowerLogType PowerLogType() const { return _powerLogType; }
    void SetPowerLogType(quorvane::PowerLogType type);

  protected:
    // Builds the chart of the current choice in the current measurement.
    virtual void Rebuild() = 0;
    void BuildGraphData(const GameplaySimulationSettings* strategy, quorvane::PowerLogType powerLogType);
    void BuildGraphData(int stageIndex, quorvane::PowerLogType powerLogType);

  private:
    void Announce(SimulationCurveGraphData data);

    quorvane::PowerLogType _powerLogType = PowerLogType::UNITS_HEALTH_PERCENT;

    const IWaveGraphGeometry* _waveGraphGeometry = nullptr;
    const UpgradesSimulationGraphDataFactory* _upgradesGraphDataFactory = nullptr;
    SimulationCurveGraphData _curveGraphData;
    bool _hasGraph = false;
};

// One strategy, a curve per stage it played.
class UpgradesSimulationStageByStrategyGraphSystem final : public BaseUpgradesSimulationGraphSystem {
  public:
    UpgradesSimulationStageByStrategyGraphSystem(const UpgradesSimulationConfig& upgradesSimulationConfig,
                                                 UpgradesSimulationSystem& upgradesSimulationSystem);

    void Initialize();
    int StrategyIndex() const { return _strategyIndex; }
    void SetStrategyIndex(int index);
    // The strategy at StrategyIndex; null when there is none there.
    const GameplaySimulationSettings* Strategy() const;

  private:
    void Rebuild() override;

    const UpgradesSimulationConfig& _upgradesSimulationConfig;
    UpgradesSimulationSystem& _upgradesSimulationSystem;
    int _strategyIndex = 0;
    Connection _finished;
};

// One stage, a curve per strategy and a reference curve.
class UpgradesSimulationWaveByStageGraphSystem final : public BaseUpgradesSimulationGraphSystem {
  public:
    explicit UpgradesSimulationWaveByStageGraphSystem(UpgradesSimulationSystem& upgradesSimulationSystem);

    void Initialize();
    int StageIndex() const { return _stageIndex; }
    void SetStageIndex(int index);

  private:
    void Rebuild() override;

    UpgradesSimulationSystem& _upgradesSimulationSystem;
    int _stageIndex = 0;
    Connection _finished;
};

// "Stage {0}" for a missing entry, with its position + 1; else the stage's name.
std::string SimulatedStageName(const UpgradesSimulationSystem& simulation, int stageIndex);
// The number of wave labels of a stage: its wave file's waves, else the most wave logs any strategy has.
int SimulatedWavesCount(const UpgradesSimulationSystem& simulation, int stageIndex);
// An upgrade's name as the hover popup lists it: without the "Upgrade_AddBuilding_" prefix anywhere.
std::string UpgradeRecordName(const std::string& upgradeName);

}  // namespace quorvane
