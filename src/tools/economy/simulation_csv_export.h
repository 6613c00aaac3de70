#pragma once
// The economy simulator's three CSV reports, written when the run finishes: the economy file (what every
// configured item earned and spent on each of the first seven days, with the share of each source and
// sink), the progress file (milestone days 1, 3, 7, 14 and 30) and the stage file (the first stages
// attempted). They share the file naming and the text rules: "," between cells, no spaces, only the
// label cell quoted when it must be, integers plain, decimals always with a point, whatever the locale.

#include "core/remote_config/card_pack_variant.h"
#include "defs/items/price_data.h"
#include "engine/base/date_time.h"
#include "tools/economy/simulation_snapshot.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quorvane {

class GameSimulationSystem;
class HeroSystem;
class InventoryItemData;
class SimulationConfig;
class SimulationCsvExportConfig;
class SimulationProgressCsvExportConfig;
class TalentCollectionConfig;
class UnitCardItem;
class UnitCardItemData;
class UnitCardSystem;

namespace SimulationExportNaming {

inline constexpr const char* CARD_MATERIALS_TITLE = "Card Materials";
std::string BuildLabel(CardPackVariant variant);
std::string BuildFileName(const std::string& prefix, CardPackVariant variant);

}  // namespace SimulationExportNaming

namespace SimulationCsv {

// Quoted when it holds a comma, a double quote or a line feed, with inner quotes doubled.
std::string EscapeCsvField(const std::string& field);
// "0%" for a total of 0; else value / total * 100 in single precision, no decimals.
std::string FormatPercentage(float value, float total);
// Fixed-point with a point, halves away from zero.
std::string FormatFixed(double value, int decimals);
// The export steps' file name after the prefix: "_yyyyMMdd_HHmmss.csv" of the local time given.
std::string TimeStamp(DateTime localNow);
// Creates the folder when missing and writes the text in one operation; the full path.
std::string WriteFile(const std::string& folder, const std::string& fileName, const std::string& text);

}  // namespace SimulationCsv

// The local time the exports name their files by; the device's, without the simulation's shift.
using SimulationExportClock = std::function<DateTime()>;

class SimulationCsvExportSystem {
  public:
    static constexpr int MAX_DAY_COUNT = 7;

    SimulationCsvExportSystem(GameSimulationSystem& gameSimulationSystem,
                              const SimulationConfig& simulationConfig);

    void Initialize();
    void OnSimulationFinished();
    // The full path written; empty when skipped.
    std::string Export(const SimulationCsvExportConfig& csvExportConfig);

    static std::map<int, const SimulationSnapshot*> GetSnapshotsByDay(
        const std::vector<SimulationSnapshot>& records);
    static std::string BuildCsvContent(const std::vector<const InventoryItemData*>& inventoryItems,
                                       const std::map<int, const SimulationSnapshot*>& snapshotsByDay);
    void SetClock(SimulationExportClock clock) { _clock = std::move(clock); }

  private:
    GameSimulationSystem& _gameSimulationSystem;
    const SimulationConfig& _simulationConfig;
    SimulationExportClock _clock;
};

// Queries over the unit cards shared by the progress and stage reports.
class SimulationUnitCardStats {
  public:
    explicit SimulationUnitCardStats(const UnitCardSystem& unitCardSystem)
        : _unitCardSystem(unitCardSystem) {}

    // Tracked cards by rarity, then title.
    std::vector<const UnitCardItemData*> GetTrackedUnitCards() const;
    static bool IsTracked(const UnitCardItemData& data);
    static bool HasStatUpgrades(const UnitCardItemData& data);
    float GetStatBonus(const UnitCardItem& unitCard) const;
    static std::string FormatStatBonus(float bonus);

  private:
    const UnitCardSystem& _unitCardSystem;
};

class SimulationProgressCsvExportSystem {
  public:
    static constexpr int TOP_UNIT_CARD_COUNT = 5;
    static constexpr float UNIT_CARD_POWER_WEIGHT = 1.0f / 3.0f;
    static constexpr const char* SHARED_MATERIAL_RARITY = "SHARED";
    static constexpr int CUMULATIVE_DAYS[] = {1, 3, 7, 14, 30};

    SimulationProgressCsvExportSystem(GameSimulationSystem& gameSimulationSystem,
                                      const SimulationConfig& simulationConfig, const HeroSystem& heroSystem,
                                      const UnitCardSystem& unitCardSystem,
                                      const TalentCollectionConfig& talentCollectionConfig);

    void Initialize();
    void OnSimulationFinished();
    std::string Export(const SimulationProgressCsvExportConfig& config);

    static std::vector<int> GetAvailableCumulativeDayIndices(
        const std::map<int, const SimulationSnapshot*>& byDay);
    static const SimulationSnapshot* GetClosestSnapshot(const std::map<int, const SimulationSnapshot*>& byDay,
                                                        int targetDayIndex);
    std::string BuildCsvContent(const SimulationProgressCsvExportConfig& config,
                                const std::map<int, const SimulationSnapshot*>& snapshotsByDay) const;
    void SetClock(SimulationExportClock clock) { _clock = std::move(clock); }

  private:
    GameSimulationSystem& _gameSimulationSystem;
    const SimulationConfig& _simulationConfig;
    const HeroSystem& _heroSystem;
    const UnitCardSystem& _unitCardSystem;
    const TalentCollectionConfig& _talentCollectionConfig;
    SimulationUnitCardStats _unitCardStats;
    SimulationExportClock _clock;
};

class SimulationStageBreakdownCsvExportSystem {
  public:
    SimulationStageBreakdownCsvExportSystem(GameSimulationSystem& gameSimulationSystem,
                                            const SimulationConfig& simulationConfig,
                                            const UnitCardSystem& unitCardSystem);

    void Initialize();
    void OnSimulationFinished();
    std::string Export(const SimulationProgressCsvExportConfig& config);

    std::string BuildCsvContent(const SimulationProgressCsvExportConfig& config,
                                const std::vector<int>& stageIndices) const;
    std::vector<int> GetStageIndices(int stageCount) const;
    void SetClock(SimulationExportClock clock) { _clock = std::move(clock); }

  private:
    GameSimulationSystem& _gameSimulationSystem;
    const SimulationConfig& _simulationConfig;
    const UnitCardSystem& _unitCardSystem;
    SimulationUnitCardStats _unitCardStats;
    SimulationExportClock _clock;
};

}  // namespace quorvane
