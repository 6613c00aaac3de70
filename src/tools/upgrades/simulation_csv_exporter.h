#pragma once
// The per-wave CSV of the upgrades simulator: one row per recorded wave of every strategy and stage, in
// the order they were played. Standalone instances append their rows to one shared file as one block
// closed by a "##DONE" line, so whoever started them can count the instances that have finished; the
// first append to an empty file writes the byte-order mark and the header. An instance holds the file
// under an exclusive lock while it writes its block, and the others wait and retry, so blocks never
// interleave.

#include "engine/base/ordered_map.h"
#include "tools/upgrades/gameplay_logs.h"

#include <string>
#include <string_view>

namespace quorvane {

class GameplaySimulationSettings;

using StagesByStrategyMap = OrderedMap<const GameplaySimulationSettings*, StrategyLog>;

class SimulationCsvExporter {
  public:
    static constexpr const char* CSV_HEADER =
        "Strategy,StageIndex,WaveIndex,WaveDuration,UnitsHealthPercent,CastleHealth,WasForceSkipped,"
        "UpgradeGuids,UnitLifetimes,PlayerUnitsInitialHp,PlayerUnitsRemainingHp,PlayerUnitsDamageTaken,"
        "EnemyDamageByUnit,EnemySurvivalPercent,StakeTokensProvided,UnlockedGridSlots,CardsInHand";
    static constexpr const char* DONE_MARKER_PREFIX = "##DONE";
    static constexpr int MAX_LOCK_RETRIES = 10;
    static constexpr int LOCK_RETRY_DELAY_MS = 500;

    // Appends one instance's block. False when nothing could be written: no path, or the file stayed
    // locked or unwritable through every attempt (the block is then lost).
    static bool AppendToCsv(const std::string& filePath, const StagesByStrategyMap& stagesByStrategy,
                            int retryDelayMs = LOCK_RETRY_DELAY_MS);
    // A complete file of its own in the folder, named after the prefix and the local time; its path, or
    // empty when the folder is unset.
    static std::string ExportToCsv(const std::string& folderPath, const StagesByStrategyMap& stagesByStrategy,
                                   const std::string& stagePrefix);

    static std::string BuildCsvContent(const StagesByStrategyMap& stagesByStrategy);
    static std::string BuildDataRows(const StagesByStrategyMap& stagesByStrategy);

    static std::string GetStrategyName(const GameplaySimulationSettings* strategy);
    static float GetLogValue(const WaveLog& waveLog, PowerLogType type) { return waveLog.Value(type); }
    static std::string BuildUpgradeGuids(const WaveLog& waveLog);
    static std::string BuildUnitLifetimes(const WaveLog& waveLog);
    static std::string BuildEnemyDamageByUnit(const WaveLog& waveLog);
    static std::string BuildEnemySurvivalPercent(const WaveLog& waveLog);
    static std::string EscapeCsvField(std::string_view text);

  private:
    static void AppendAllStrategyData(std::string& rows, const StagesByStrategyMap& stagesByStrategy);
    static void AppendStrategyLogs(std::string& rows, const std::string& strategyName,
                                   const StrategyLog& strategyLog);
    static void AppendStageLogs(std::string& rows, const std::string& strategyName, int stageIndex,
                                const StageLog& stageLog);
    static void AppendWaveLog(std::string& rows, const std::string& strategyName, int stageIndex,
                              int waveIndex, const WaveLog& waveLog);
};

// One text function of the analytics names: lower case, every blank turned into "_".
struct StringExtensions {
    static std::string ToAnalyticsParameter(std::string_view text);
};

}  // namespace quorvane
