#pragma once
// The file and process functions of the desktop launcher that builds the game, starts its standalone
// simulator instances and waits for their closing markers. The game itself calls none of them.

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// The running processes as the launcher sees them; the system's own table, or a fake one in tests.
class ProcessTable {
  public:
    struct Process {
        int id = 0;
        std::string executable;  // the full path of the program it runs; empty when it cannot be read
    };
    virtual ~ProcessTable() = default;
    virtual int OwnId() const = 0;
    virtual std::string OwnExecutable() const = 0;
    virtual std::vector<Process> List() const = 0;
    // Asks the process to end; false when it could not be signalled.
    virtual bool Terminate(int id) = 0;
};

// /proc of this machine, ending processes with SIGTERM.
class SystemProcessTable final : public ProcessTable {
  public:
    int OwnId() const override;
    std::string OwnExecutable() const override;
    std::vector<Process> List() const override;
    bool Terminate(int id) override;
};

class SimulationLauncherUtils {
  public:
    static constexpr const char* EXECUTABLE_RELATIVE_PATH = "/Contents/MacOS/";
    static constexpr const char* PROCESS_NAME = "Quorvane";

    // The file that every instance of one launch appends to: in the folder given, or "SimulationResults"
    // on the desktop; the folder is made when missing.
    static std::string GenerateSharedCsvPath(const std::string& csvExportFolderPath,
                                             const std::string& stagePrefix);
    // The program inside a built application bundle: the first file of its program folder that is neither
    // hidden nor a library.
    static std::optional<std::string> FindExecutablePath(const std::string& appPath);
    // "Config_Stage_12" gives "Stage_12"; a name without "Stage_" is kept whole.
    static std::string ExtractStagePrefix(const std::string& assetName);
    // Ends every other process that runs this same program, by its id; never this process, and never a
    // process whose program is another one whatever its command line says. The number ended.
    static int CloseAllInstances(ProcessTable& processes);
};

}  // namespace quorvane
