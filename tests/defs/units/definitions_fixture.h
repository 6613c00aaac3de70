#pragma once
// Definitions written into a fresh content folder and loaded with the battle definitions' kinds, for the
// tests that need a few hand-made records next to the game's content.

#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {

using DefinitionFiles = std::vector<std::pair<std::string, std::string>>;  // file, text

class Definitions {
  public:
    explicit Definitions(const DefinitionFiles& files) : database(kinds) {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        for (const auto& [file, text] : files) {
            std::filesystem::create_directories(std::filesystem::path(folder.Path(file)).parent_path());
            std::ofstream(folder.Path(file)) << text;
        }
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
