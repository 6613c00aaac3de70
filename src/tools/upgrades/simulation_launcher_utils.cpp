/*
 * Helps a launcher name one result file, find a program to run and close running copies of itself.
 * Process work goes through a process table, so CloseAllInstances sees only ids and executable
 * paths and works the same over the real /proc table or a substitute. Failures are reported by
 * return value and mostly logged, and none of the functions keeps state between calls.
 */
#include "tools/upgrades/simulation_launcher_utils.h"

#include "core/time/time_service.h"
#include "engine/base/log.h"

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The error_code overload keeps a process that has ended, or whose link may not be read, from
// throwing; it yields an empty path.
std::string ExecutableOf(const fs::path& process) {
    std::error_code failed;
    const fs::path target = fs::read_symlink(process / "exe", failed);
    return failed ? std::string() : target.string();
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int SystemProcessTable::OwnId() const {
    return static_cast<int>(::getpid());
}

std::string SystemProcessTable::OwnExecutable() const {
    // /proc/self points at the calling process. Using the same link reader as List makes the two
    // paths comparable as plain strings.
    return ExecutableOf("/proc/self");
}

std::vector<ProcessTable::Process> SystemProcessTable::List() const {
    std::vector<Process> processes;
    std::error_code failed;
    // If /proc cannot be opened, the iterator starts at its end and the list comes back empty.
    for (const auto& entry : fs::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename().string();
        // /proc also holds entries such as "meminfo"; only all-digit names are processes.
        if (IsNumber(name))
            processes.push_back({std::atoi(name.c_str()), ExecutableOf(entry.path())});
    }
    return processes;
}

// True means the signal was accepted, not that the process has gone. The id must be positive,
// because kill treats 0 and negative values as process groups.
bool SystemProcessTable::Terminate(int id) {
    return ::kill(static_cast<pid_t>(id), SIGTERM) == 0;
}

std::string SimulationLauncherUtils::GenerateSharedCsvPath(const std::string& csvExportFolderPath,
                                                           const std::string& stagePrefix) {
    fs::path folder = csvExportFolderPath;
    if (folder.empty()) {
        const char* home = std::getenv("HOME");
        folder = fs::path(home != nullptr ? home : ".") / "Desktop" / "SimulationResults";
    }
    // A folder that cannot be made does not stop the call: the path is returned anyway, and the
    // failure shows when the file is opened.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The local time as yyyyMMdd_HHmmss.
    const DateTime now = TimeService::Now();
    // The name is only as fine as one second, so make it once per launch and pass the same string
    // to each instance.
    const std::string name = fmt::format("{}SimulationResults_{:04}{:02}{:02}_{:02}{:02}{:02}.csv",
                                         stagePrefix.empty() ? "" : stagePrefix + "_", now.Year(),
                                         now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    return (folder / name).string();
}

std::optional<std::string> SimulationLauncherUtils::FindExecutablePath(const std::string& appPath) {
    // The constant brings its own leading slash, so the path is joined as plain text.
    const std::string folder = appPath + EXECUTABLE_RELATIVE_PATH;
    log::Info("Looking for executable in: {}", folder);
    std::error_code failed;
    if (!fs::is_directory(folder, failed)) {
        log::Error("MacOS folder does not exist: {}", folder);
        return std::nullopt;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, failed))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    log::Info("Found {} files in MacOS folder:", files.size());
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        log::Info("  - {}", name);
        if (name.starts_with(".") || name.ends_with(".dylib"))
            continue;
        log::Info("Selected executable: {}", file.string());
        return file.string();
    }
    log::Error("No valid executable found in MacOS folder");
    return std::nullopt;
}

std::string SimulationLauncherUtils::ExtractStagePrefix(const std::string& assetName) {
    // The first match counts: "A_Stage_3_Stage_4" gives "Stage_3_Stage_4".
    const std::size_t at = assetName.find("Stage_");
    return at == std::string::npos ? assetName : assetName.substr(at);
}

int SimulationLauncherUtils::CloseAllInstances(ProcessTable& processes) {
    const std::string own = processes.OwnExecutable();
    // Unreadable processes are listed with an empty path too. Going on with an empty own path
    // would match and signal all of those.
    if (own.empty()) {
        log::Error("Failed to close instances: this program's path cannot be read");
        return 0;
    }
    int ended = 0;
    for (const ProcessTable::Process& process : processes.List()) {
        if (process.id == processes.OwnId() || process.executable != own)
            continue;
        if (processes.Terminate(process.id))
            ++ended;
        else
            log::Error("Failed to close instances: process {} could not be ended", process.id);
    }
    log::Info("All simulation instances closed ({})", ended);
    return ended;
}

}  // namespace quorvane
