#include "app/content_check.h"

#include "app/content_kinds.h"
#include "engine/base/log.h"
#include "engine/content/check_content.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

namespace quorvane {
namespace {

// Every JSON file is strict JSON, also those that no record kind reads (such as the art's border table), and
// is a file: a folder or a pipe in a file's place is reported here unless the records already named it.
int CheckSyntax(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files,
                const ContentReport& records, std::ostream& report) {
    int problems = 0;
    for (const auto& file : files) {
        const std::string name = std::filesystem::relative(file, folder).generic_string();
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            const bool named = std::any_of(records.errors.begin(), records.errors.end(),
                                           [&](const ContentError& found) { return found.file == name; });
            if (!named) {
                report << name << ": not a regular file\n";
                ++problems;
            }
            continue;
        }
        std::ifstream stream(file, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        Json parsed;
        if (std::optional<std::string> failure = binding::ParseJson(text.str(), parsed)) {
            report << name << ": not JSON: " << *failure << '\n';
            ++problems;
        }
    }
    return problems;
}

}  // namespace

int RunContentCheck(const std::string& folder, std::ostream& report) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    if (error) {
        report << folder << ": cannot be read: " << error.message() << '\n';
        return 1;
    }
    std::sort(files.begin(), files.end());  // the same report, in the same order, on every machine

    KindRegistry kinds;
    RegisterContentKinds(kinds);
    const ContentReport records = CheckContent(folder, kinds, ContentRules());
    report << records.ToString();
    const int problems =
        CheckSyntax(folder, files, records, report) + static_cast<int>(records.errors.size());
    log::Info("[Content] {} JSON files read, {} problems", files.size(), problems);
    return problems;
}

}  // namespace quorvane
