/*
 * Flattens the logs of strategies, stages and waves into CSV rows, one row per wave, and writes
 * them to disk in two ways. AppendToCsv adds a block to a file shared between processes, using a
 * file lock and retries, and closes the block with a marker line. ExportToCsv writes a new
 * timestamped file without lock or marker. Both get their rows from BuildDataRows, which walks
 * down strategy by strategy, so the two outputs share one row format.
 */
#include "tools/upgrades/simulation_csv_exporter.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "core/time/time_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/base/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark, which must come first in the file and so is written only ahead of the
// header.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kLineEnd = "\n";

// Puts a bar between entries, which keeps a whole list inside one CSV field.
template <class Entries, class Format>
std::string JoinEntries(const Entries& entries, Format&& format) {
    std::string joined;
    for (const auto& entry : entries) {
        if (!joined.empty())
            joined += '|';
        joined += format(entry);
    }
    return joined;
}

// Writes all of the text, or says why not.
bool WriteAll(int file, const std::string& text, std::string& why) {
    // write may accept only part of the text, so the loop continues from the first unwritten byte
    // until all of it is out.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step < 0) {
            // A signal interrupted the call before anything was written, so the same piece is
            // tried again.
            if (errno == EINTR)
                continue;
            why = std::strerror(errno);
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// One attempt at the block: open (creating), take the exclusive lock without waiting, write the header
// when the file is empty, the rows and the marker, and flush to the disk before the lock is let go.
bool TryAppend(const std::string& path, const std::string& rows, std::string& why) {
    // O_APPEND places every write at the current end of the file, even if another process has
    // extended it since the open.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool written = false;
    // The lock is not waited for: a busy file fails at once and AppendToCsv decides when to try
    // again.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? "held by another writer" : std::strerror(errno);
    } else {
        struct stat status {};
        // The size is read only while the lock is held. Otherwise two processes could both see an
        // empty file and each write a header.
        if (::fstat(file, &status) != 0) {
            why = std::strerror(errno);
        } else {
            std::string block;
            if (status.st_size == 0)
                block = std::string(kByteOrderMark) + SimulationCsvExporter::CSV_HEADER + kLineEnd;
            block += rows;
            block += std::string(SimulationCsvExporter::DONE_MARKER_PREFIX) + kLineEnd;
            written = WriteAll(file, block, why) && ::fsync(file) == 0;
            // WriteAll fills in its own reason, so an empty one here means that fsync failed and
            // errno still tells why.
            if (!written && why.empty())
                why = std::strerror(errno);
        }
        ::flock(file, LOCK_UN);
    }
    ::close(file);
    return written;
}

}  // namespace

// Returns true once a block is fully written and flushed, and false for an empty path or when
// every attempt has failed. Any failure of TryAppend is retried, not just a held lock.
bool SimulationCsvExporter::AppendToCsv(const std::string& filePath,
                                        const StagesByStrategyMap& stagesByStrategy, int retryDelayMs) {
    if (filePath.empty()) {
        log::Warn("CSV output path is not configured. Skipping export.");
        return false;
    }
    const fs::path folder = fs::path(filePath).parent_path();
    // An error in creating the folder is not reported here; it shows up when TryAppend cannot open
    // the file.
    std::error_code ignored;
    if (!folder.empty() && !fs::exists(folder))
        fs::create_directories(folder, ignored);
    // Built once before the loop, so retries reuse the same text and no formatting of rows happens
    // while the lock is held.
    const std::string rows = BuildDataRows(stagesByStrategy);
    for (int attempt = 1; attempt <= MAX_LOCK_RETRIES; ++attempt) {
        std::string why;
        if (TryAppend(filePath, rows, why)) {
            log::Info("Simulation results appended to: {}", filePath);
            return true;
        }
        // Leaves before the sleep, since no further attempt would follow the wait.
        if (attempt == MAX_LOCK_RETRIES)
            break;
        log::Info("CSV file locked, retrying in {}ms (attempt {}/{}): {}", retryDelayMs, attempt,
                  MAX_LOCK_RETRIES, why);
        std::this_thread::sleep_for(std::chrono::milliseconds(retryDelayMs));
    }
    log::Error("Failed to write to CSV after {} attempts: {}", MAX_LOCK_RETRIES, filePath);
    return false;
}

// Returns the path of the written file, or an empty string when the folder is not given or the
// write fails.
std::string SimulationCsvExporter::ExportToCsv(const std::string& folderPath,
                                               const StagesByStrategyMap& stagesByStrategy,
                                               const std::string& stagePrefix) {
    if (folderPath.empty()) {
        log::Warn("CSV export folder path is not configured. Skipping export.");
        return {};
    }
    std::error_code ignored;
    fs::create_directories(folderPath, ignored);
    // The local time as yyyyMMdd_HHmmss.
    const DateTime now = TimeService::Now();
    // Zero padding keeps the date and time parts at a fixed width, so names with the same prefix
    // sort by time.
    const std::string name =
        fmt::format("{}_SimulationResults_{:04}{:02}{:02}_{:02}{:02}{:02}.csv", stagePrefix, now.Year(),
                    now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    const std::string path = (fs::path(folderPath) / name).string();
    // O_TRUNC means that a second export with the same prefix within the same second replaces the
    // first.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string why;
    // The open is tested first, so WriteAll never gets an invalid descriptor. The message below
    // then takes errno for a failed open and WriteAll's reason otherwise.
    if (file < 0 || !WriteAll(file, std::string(kByteOrderMark) + BuildCsvContent(stagesByStrategy), why)) {
        log::Error("Failed to write {}: {}", path, file < 0 ? std::strerror(errno) : why);
        if (file >= 0)
            ::close(file);
        return {};
    }
    ::close(file);
    log::Info("Simulation results exported to: {}", path);
    return path;
}

// Header and rows without the byte order mark, which ExportToCsv puts in front itself.
std::string SimulationCsvExporter::BuildCsvContent(const StagesByStrategyMap& stagesByStrategy) {
    return std::string(CSV_HEADER) + kLineEnd + BuildDataRows(stagesByStrategy);
}

std::string SimulationCsvExporter::BuildDataRows(const StagesByStrategyMap& stagesByStrategy) {
    std::string rows;
    AppendAllStrategyData(rows, stagesByStrategy);
    return rows;
}

void SimulationCsvExporter::AppendAllStrategyData(std::string& rows,
                                                  const StagesByStrategyMap& stagesByStrategy) {
    for (const auto& [strategy, strategyLog] : stagesByStrategy)
        AppendStrategyLogs(rows, GetStrategyName(strategy), strategyLog);
}

void SimulationCsvExporter::AppendStrategyLogs(std::string& rows, const std::string& strategyName,
                                               const StrategyLog& strategyLog) {
    for (const auto& [stageIndex, stageLog] : strategyLog.StageByIndex)
        AppendStageLogs(rows, strategyName, stageIndex, stageLog);
}

void SimulationCsvExporter::AppendStageLogs(std::string& rows, const std::string& strategyName,
                                            int stageIndex, const StageLog& stageLog) {
    // The wave index in a row is the log's position in the list, which therefore has to be in play
    // order.
    for (std::size_t wave = 0; wave < stageLog.WaveLogs.size(); ++wave)
        AppendWaveLog(rows, strategyName, stageIndex, static_cast<int>(wave), stageLog.WaveLogs[wave]);
}

void SimulationCsvExporter::AppendWaveLog(std::string& rows, const std::string& strategyName, int stageIndex,
                                          int waveIndex, const WaveLog& log) {
    using T = PowerLogType;
    // The 17 placeholders, their arguments and the columns of CSV_HEADER must stay in the same
    // order. Text that may hold commas or quotes goes through EscapeCsvField, or it would shift
    // the columns after it.
    rows += fmt::format(
        "{},{},{},{:.2f},{:.0f},{:.2f},{},{},{},{:.2f},{:.2f},{:.2f},{},{},{:.0f},{:.0f},{:.0f}",
        EscapeCsvField(strategyName), stageIndex, waveIndex, GetLogValue(log, T::WAVE_DURATION),
        GetLogValue(log, T::UNITS_HEALTH_PERCENT), GetLogValue(log, T::CASTLE_HEALTH),
        GetLogValue(log, T::WAS_FORCE_SKIPPED) > 0 ? 1 : 0, EscapeCsvField(BuildUpgradeGuids(log)),
        EscapeCsvField(BuildUnitLifetimes(log)), GetLogValue(log, T::PLAYER_UNITS_INITIAL_HP),
        GetLogValue(log, T::PLAYER_UNITS_REMAINING_HP), GetLogValue(log, T::PLAYER_UNITS_DAMAGE_TAKEN),
        EscapeCsvField(BuildEnemyDamageByUnit(log)), BuildEnemySurvivalPercent(log),
        GetLogValue(log, T::STAKE_TOKENS_PROVIDED), GetLogValue(log, T::UNLOCKED_GRID_SLOTS),
        GetLogValue(log, T::CARDS_IN_HAND));
    rows += kLineEnd;
}

std::string SimulationCsvExporter::GetStrategyName(const GameplaySimulationSettings* strategy) {
    // A null strategy is an accepted key and its rows appear under "Unknown".
    return strategy != nullptr ? strategy->Title() : "Unknown";
}

std::string SimulationCsvExporter::BuildUpgradeGuids(const WaveLog& waveLog) {
    // The entries carry the source of each upgrade and are preferred. A log holding only plain
    // pointers is still exported, with each upgrade given the Default source.
    if (!waveLog.AppliedUpgradeEntries.empty())
        return AppliedUpgradeLogEntry::FormatCsvField(waveLog.AppliedUpgradeEntries);
    std::vector<AppliedUpgradeLogEntry> entries;
    for (const BaseGameplayUpgrade* upgrade : waveLog.AppliedUpgrades)
        entries.push_back({upgrade, UpgradeSource::Default});
    return AppliedUpgradeLogEntry::FormatCsvField(entries);
}

std::string SimulationCsvExporter::BuildUnitLifetimes(const WaveLog& waveLog) {
    // Two units print as "a:12.35s(4)|b:3.00s(1)": guid, average seconds and sample count.
    return JoinEntries(waveLog.UnitLifetimes, [](const UnitLifetimeEntry& entry) {
        return fmt::format("{}:{:.2f}s({})", entry.UnitGuid, entry.AvgLifetime, entry.SampleCount);
    });
}

std::string SimulationCsvExporter::BuildEnemyDamageByUnit(const WaveLog& waveLog) {
    // The same layout as the lifetimes but without the unit of seconds, as in "a:40.50(3)".
    return JoinEntries(waveLog.EnemyUnitDamages, [](const UnitDamageEntry& entry) {
        return fmt::format("{}:{:.2f}({})", entry.UnitGuid, entry.AvgDamage, entry.SampleCount);
    });
}

std::string SimulationCsvExporter::BuildEnemySurvivalPercent(const WaveLog& waveLog) {
    // Value returns 0 for a missing kind, so presence is checked first. A blank field then means
    // not measured, while "0.00" means that no enemies survived.
    if (!waveLog.Has(PowerLogType::ENEMY_SURVIVAL_PERCENT))
        return {};
    const float value = waveLog.Value(PowerLogType::ENEMY_SURVIVAL_PERCENT);
    return value < 0 ? std::string() : fmt::format("{:.2f}", value);
}

// Text without a comma, quote or line feed is returned unchanged. Otherwise it is wrapped in
// quotes and each inner quote is doubled, so 5" gun, old becomes "5"" gun, old".
std::string SimulationCsvExporter::EscapeCsvField(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos)
        return std::string(text);
    std::string escaped = "\"";
    for (const char c : text) {
        if (c == '"')
            escaped += '"';
        escaped += c;
    }
    escaped += '"';
    return escaped;
}

// Lowercases the text and turns each whitespace character into its own underscore, so "Boss  Wave"
// with two spaces becomes "boss__wave".
std::string StringExtensions::ToAnalyticsParameter(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
        result += std::isspace(static_cast<unsigned char>(c))
                      ? '_'
                      : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace quorvane
