#pragma once
// The authored settings of one economy simulator run (content/simulation_configs/): how long to play,
// how long attempts, menus and sessions take, the session plan per day, the outcome of every attempt per
// stage, the purchases assumed before the run, the modules that act as the player, the cohort and the
// three reports' settings.

#include "core/remote_config/card_pack_variant.h"
#include "core/values/time_data.h"
#include "defs/items/chest_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BaseSimulationModuleHolder;
class UniformRandom;

enum class StageCompletionStatus { DEFEAT = 0, VICTORY = 1 };
BOOST_DESCRIBE_ENUM(StageCompletionStatus, DEFEAT, VICTORY)

// One day's plan: the average number of sessions (the fraction is the chance of one more) and the
// nominal minutes of each. The day's play time stays the same however many sessions are drawn.
class DailySessionConfig {
  public:
    float SessionCount() const { return _sessionCount; }
    float SessionDurationMinutes() const { return _sessionDurationMinutes; }
    float TotalPlaytimeMinutes() const { return _sessionCount * _sessionDurationMinutes; }
    int GetResolvedSessionCount(UniformRandom& random) const;
    // The day's play time spread evenly over the sessions drawn; zero for no session.
    TimeSpan GetSessionDuration(int resolvedSessionCount) const;

    float _sessionCount = 2.5f;
    float _sessionDurationMinutes = 30;
    BOOST_DESCRIBE_CLASS(DailySessionConfig, (), (_sessionCount, _sessionDurationMinutes), (), ())
};

class StageCompletionAttempt {
  public:
    float CompletionPercent() const { return _completionPercent; }
    StageCompletionStatus Status() const { return _status; }
    bool IsVictory() const { return _status == StageCompletionStatus::VICTORY; }

    float _completionPercent = 1;
    StageCompletionStatus _status = StageCompletionStatus::VICTORY;
    BOOST_DESCRIBE_CLASS(StageCompletionAttempt, (), (_completionPercent, _status), (), ())
};

// The attempts at one stage, first attempt first; the last repeats for every later attempt.
class StageCompletionPattern {
  public:
    // None for an empty pattern.
    const StageCompletionAttempt* GetAttempt(int index) const;

    std::vector<StageCompletionAttempt> _attemptPattern;
    BOOST_DESCRIBE_CLASS(StageCompletionPattern, (), (_attemptPattern), (), ())
};

// Items whose histories the inventory graph adds together.
class InventoryItemSimulationBundle {
  public:
    const std::string& Title() const { return _title; }
    const std::vector<Ref<InventoryItemData>>& Items() const { return _items; }

    std::string _title;
    std::vector<Ref<InventoryItemData>> _items;
    BOOST_DESCRIBE_CLASS(InventoryItemSimulationBundle, (), (_title, _items), (), ())
};

class SimulationCsvExportConfig {
  public:
    bool AutoExportAfterSimulation() const { return _autoExportAfterSimulation; }
    const std::string& ExportFolderPath() const { return _exportFolderPath; }
    const std::vector<Ref<InventoryItemData>>& InventoryItems() const { return _inventoryItems; }

    bool _autoExportAfterSimulation = true;
    std::string _exportFolderPath;
    std::vector<Ref<InventoryItemData>> _inventoryItems;
    BOOST_DESCRIBE_CLASS(SimulationCsvExportConfig, (),
                         (_autoExportAfterSimulation, _exportFolderPath, _inventoryItems), (), ())
};

class SimulationProgressCsvExportConfig {
  public:
    bool AutoExportAfterSimulation() const { return _autoExportAfterSimulation; }
    const std::string& ExportFolderPath() const { return _exportFolderPath; }
    const std::vector<Ref<InventoryItemData>>& InventoryItems() const { return _inventoryItems; }
    const std::vector<Ref<InventoryItemData>>& KeyItems() const { return _keyItems; }
    const InventoryItemData* CoinItemData() const { return _coinItemData.Get(); }
    int StageBreakdownCount() const { return _stageBreakdownCount; }

    bool _autoExportAfterSimulation = true;
    std::string _exportFolderPath;
    std::vector<Ref<InventoryItemData>> _inventoryItems;
    std::vector<Ref<InventoryItemData>> _keyItems;
    Ref<InventoryItemData> _coinItemData;
    int _stageBreakdownCount = 20;
    BOOST_DESCRIBE_CLASS(SimulationProgressCsvExportConfig, (),
                         (_autoExportAfterSimulation, _exportFolderPath, _inventoryItems, _keyItems,
                          _coinItemData, _stageBreakdownCount),
                         (), ())
};

// The chests that the open chest module opens, in order.
class OpenChestModuleConfig {
  public:
    const std::vector<Ref<ChestData>>& Chests() const { return _chests; }

    std::string _guid;
    std::vector<Ref<ChestData>> _chests;
    BOOST_DESCRIBE_CLASS(OpenChestModuleConfig, (), (_guid, _chests), (), ())
};

class SimulationConfig {
  public:
    using Holders = std::vector<std::shared_ptr<BaseSimulationModuleHolder>>;

    const std::string& Guid() const { return _guid; }
    // The last part of the guid: "simulation_config.thirty_days" is "thirty_days".
    std::string Title() const { return _guid.substr(_guid.rfind('.') + 1); }
    TimeSpan SimulationDuration() const { return _simulationDuration.ToTimeSpan(); }
    float RealTimeMultiplier() const { return _realTimeMultiplier; }
    float WaveDuration() const { return _waveDuration; }
    float MenuTimeAfterStage() const { return _menuTimeAfterStage; }
    TimeSpan DelayBetweenSessions() const { return _delayBetweenSessions.ToTimeSpan(); }
    const std::vector<DailySessionConfig>& DailySessionConfigs() const { return _dailySessionConfigs; }
    const std::vector<InventoryItemSimulationBundle>& SimulationItemBundles() const {
        return _simulationItemBundles;
    }
    const InventoryItemData* ExperienceItemData() const { return _experienceItemData.Get(); }
    const std::vector<Ref<PurchaseData>>& PreSimulationPurchases() const { return _preSimulationPurchases; }
    const Holders& SimulationModuleHolders() const { return _simulationModuleHolders; }
    const Holders& EndOfDaySimulationModuleHolders() const { return _endOfDaySimulationModuleHolders; }
    quorvane::CardPackVariant CardPackVariant() const { return _cardPackVariant; }
    void SetCardPackVariant(quorvane::CardPackVariant variant) { _cardPackVariant = variant; }
    const OpenChestModuleConfig* OpenChestModule() const { return _openChestModuleConfig.Get(); }
    const SimulationCsvExportConfig& CsvExportConfig() const { return _csvExportConfig; }
    SimulationCsvExportConfig& CsvExportConfig() { return _csvExportConfig; }
    const SimulationProgressCsvExportConfig& ProgressCsvExportConfig() const {
        return _progressCsvExportConfig;
    }
    SimulationProgressCsvExportConfig& ProgressCsvExportConfig() { return _progressCsvExportConfig; }

    // The day's entry, or the last one past the end; none for an empty plan.
    const DailySessionConfig* GetDailySessionConfig(int dayIndex) const;
    // The initial pattern of a 0-based stage index, then the loop patterns in turn; none when the list it
    // needs is empty.
    const StageCompletionPattern* GetPattern(int levelIndex) const;
    // What makes the run impossible (an empty plan, an empty pattern list or pattern); empty when none.
    std::string Problem() const;

    std::string _guid;
    TimeData _simulationDuration;
    float _realTimeMultiplier = 1.2f;
    float _waveDuration = 15;
    float _menuTimeAfterStage = 60;
    TimeData _delayBetweenSessions;
    std::vector<DailySessionConfig> _dailySessionConfigs;
    std::vector<StageCompletionPattern> _initialStageCompletionPattern;
    std::vector<StageCompletionPattern> _loopStageCompletionPattern;
    std::vector<InventoryItemSimulationBundle> _simulationItemBundles;
    Ref<InventoryItemData> _experienceItemData;
    std::vector<Ref<PurchaseData>> _preSimulationPurchases;
    Holders _simulationModuleHolders;
    Holders _endOfDaySimulationModuleHolders;
    quorvane::CardPackVariant _cardPackVariant = quorvane::CardPackVariant::Control;
    // The scene's chest module settings, kept with the run's settings.
    Ref<OpenChestModuleConfig> _openChestModuleConfig;
    SimulationCsvExportConfig _csvExportConfig;
    SimulationProgressCsvExportConfig _progressCsvExportConfig;
    BOOST_DESCRIBE_CLASS(SimulationConfig, (),
                         (_guid, _simulationDuration, _realTimeMultiplier, _waveDuration, _menuTimeAfterStage,
                          _delayBetweenSessions, _dailySessionConfigs, _initialStageCompletionPattern,
                          _loopStageCompletionPattern, _simulationItemBundles, _experienceItemData,
                          _preSimulationPurchases, _simulationModuleHolders, _endOfDaySimulationModuleHolders,
                          _cardPackVariant, _openChestModuleConfig, _csvExportConfig,
                          _progressCsvExportConfig),
                         (), ())
};

}  // namespace quorvane
