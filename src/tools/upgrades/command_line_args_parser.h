#pragma once
// The upgrades simulator's own command line: "-instanceIndex N" makes the process a standalone instance
// that plays strategy group N, "-csvOutputPath FILE" names the CSV file that every instance appends to
// and "-skipWavesPath FILE" a file {"waveIndices": [...]} of waves to skip. A key's value is the argument
// after it. The game's option parser leaves these keys and their values to this reader.

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class CommandLineArgsParser {
  public:
    static constexpr const char* INSTANCE_INDEX_KEY = "-instanceIndex";
    static constexpr const char* CSV_OUTPUT_PATH_KEY = "-csvOutputPath";
    static constexpr const char* SKIP_WAVES_PATH_KEY = "-skipWavesPath";

    // The process's arguments, the program path first; main sets them once.
    static void SetArguments(std::vector<std::string> arguments);
    static const std::vector<std::string>& Arguments();

    // The argument after the first that equals the key exactly; false when the key is absent or last.
    static bool GetStringArg(const std::string& key, std::string& value);
    // -1 when the key is missing or its value is not a decimal integer.
    static int GetInstanceIndex();
    static std::optional<std::string> GetCsvOutputPath();
    static std::optional<std::string> GetSkipWavesPath();
};

}  // namespace quorvane
