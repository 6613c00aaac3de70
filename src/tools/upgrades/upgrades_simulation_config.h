#pragma once
// The authored settings of the upgrades simulator (content/upgrades_simulation_configs/): the game speed of
// every simulated stage, which stages to play, where to stop them, whether a fallen castle ends a stage,
// and the strategy groups, one per command-line instance. Relative folders are taken from the project
// root, which for the running game is its data folder, so a run never writes where it was started from.

#include "battle/run/gameplay_simulation_settings.h"
#include "defs/buildings/building_placement_config.h"
#include "defs/stages/stage_data.h"
#include "engine/content/content_error.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

// The strategies that one instance plays, in order.
class GameplaySimulationSettingsGroup {
  public:
    const std::vector<Ref<GameplaySimulationSettings>>& Strategies() const { return _strategies; }

    std::vector<Ref<GameplaySimulationSettings>> _strategies;
    BOOST_DESCRIBE_CLASS(GameplaySimulationSettingsGroup, (), (_strategies), (), ())
};

class UpgradesSimulationConfig {
  public:
    static constexpr const char* APP_NAME = "Quorvane";

    float DebugTimeScale() const { return _debugTimeScale; }
    bool UseOverrideStages() const { return _useOverrideStages; }
    const std::vector<Ref<StageData>>& SimulateStages() const { return _simulateStages; }
    bool UseMaxWaveOverride() const { return _useMaxWaveOverride; }
    int MaxWaveIndex() const { return _maxWaveIndex; }
    // Endless only counts together with the wave limit.
    bool IsEndlessMode() const { return _useMaxWaveOverride && _isEndlessMode; }
    bool ContinueAfterCastleDefeat() const { return _continueAfterCastleDefeat; }
    const std::vector<GameplaySimulationSettingsGroup>& UpgradeStrategyGroups() const {
        return _upgradeStrategyGroups;
    }
    const StageData* LastBuiltStageData() const { return _lastBuiltStageData.Get(); }

    // The folder that relative paths start from: the data folder of the running game.
    static std::string ProjectRootPath(const std::string& dataFolder);
    // Empty when unset, or when the folder would leave the data folder.
    std::string CsvExportFolderPath(const std::string& dataFolder) const;
    // The built desktop application; empty without a build folder, or with one outside the data folder.
    std::string AppPath(const std::string& dataFolder) const;

    // For tests and tools that set a run up in code.
    float _debugTimeScale = 1;
    bool _useOverrideStages = false;
    std::vector<Ref<StageData>> _simulateStages;
    bool _useMaxWaveOverride = false;
    int _maxWaveIndex = 0;
    bool _isEndlessMode = false;
    bool _continueAfterCastleDefeat = false;
    std::vector<GameplaySimulationSettingsGroup> _upgradeStrategyGroups;
    std::string _csvExportFolderPath = "Simulation/CSV";
    std::string _buildFolderPath = "Simulation/Builds";
    Ref<StageData> _lastBuiltStageData;

  private:
    std::string _guid;
    BOOST_DESCRIBE_CLASS(UpgradesSimulationConfig, (),
                         (_debugTimeScale, _useOverrideStages, _simulateStages, _useMaxWaveOverride,
                          _maxWaveIndex, _isEndlessMode, _continueAfterCastleDefeat, _upgradeStrategyGroups,
                          _csvExportFolderPath, _buildFolderPath, _lastBuiltStageData),
                         (), (_guid))
};

// The settings of the authoring tool that turns a table of picks into strategy files; the game reads none
// of it.
class UpgradeStrategyGeneratorConfig {
  public:
    const std::string& CsvData() const { return _csvData; }
    const StageData* Stage() const { return _stageData.Get(); }
    const quorvane::BuildingPlacementConfig* BuildingPlacementConfig() const {
        return _buildingPlacementConfig.Get();
    }
    int AmountToGenerate() const { return _amountToGenerate; }
    const std::string& OutputFolderPath() const { return _outputFolderPath; }

  private:
    std::string _guid;
    std::string _csvData;
    Ref<StageData> _stageData;
    Ref<quorvane::BuildingPlacementConfig> _buildingPlacementConfig;
    int _amountToGenerate = 10;
    std::string _outputFolderPath = "Assets/- Simulation -/_Upgrades/GeneratedStrategies";
    BOOST_DESCRIBE_CLASS(UpgradeStrategyGeneratorConfig, (), (), (),
                         (_guid, _csvData, _stageData, _buildingPlacementConfig, _amountToGenerate,
                          _outputFolderPath))
};

// upgrades_simulation_configs/ holds the simulator's settings, upgrade_strategy_generators/ the tool's.
void RegisterUpgradesSimulationKinds(KindRegistry& kinds);
// Settings the simulator could not play: a game speed out of range, a negative wave limit, a strategy group
// without a strategy. Each message starts with the section of the settings at fault.
std::vector<ContentError> CheckUpgradesSimulationRules(const ContentDatabase& database);

}  // namespace quorvane
