#pragma once
// A small save record and a fresh save folder, for the tests of the save files and their handlers.

#include "core/saves/data_path_constants.h"
#include "core/saves/save_file_store.h"
#include "core/saves/save_integrity.h"
#include "engine/base/ordered_map.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::test {

struct ProgressSave {
    std::int32_t Level = 0;
    std::string Name;
    std::vector<std::string> Unlocked;
    OrderedMap<int, float> BestPerStage;
    bool operator==(const ProgressSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProgressSave, (), (Level, Name, Unlocked, BestPerStage))

class SaveFolder {
  public:
    SaveFolder() : paths(folder.Path()), store(files, issues, paths) {}

    // The text of a file in the save folder, or "" when there is none.
    std::string Text(const std::string& name) {
        const std::string path = paths.SavePath() + "/" + name;
        return files.Exists(path) ? files.Read(path) : std::string();
    }
    void Put(const std::string& name, const std::string& text) {
        files.CreateFolder(paths.SavePath());
        files.Write(paths.SavePath() + "/" + name, text);
    }
    bool Has(const std::string& name) const { return files.Exists(paths.SavePath() + "/" + name); }

    TempFolder folder;
    FileSystem files;
    SaveIntegrityLog issues;
    DataPathConstants paths;
    SaveFileStore store;
};

}  // namespace quorvane::test
