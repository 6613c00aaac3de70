#pragma once
// Content written for one test: files in a fresh folder, read with the kinds the test registers.

#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::test {

using ContentFiles = std::vector<std::pair<std::string, std::string>>;  // file, text

class ContentFolder {
  public:
    ContentFolder() : database(kinds) {}

    // Writes the files and reads the folder; `loaded` says whether it read without an error.
    void Load(const ContentFiles& files) {
        for (const auto& [file, text] : files)
            folder.Write(file, text);
        loaded = database.Load(folder.Path());
    }

    template <class T>
    const T& Get(std::string_view guid) const {
        const T* thing = database.Find<T>(guid);
        if (thing == nullptr)
            throw std::runtime_error("no " + std::string(guid));
        return *thing;
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

}  // namespace quorvane::test
