#pragma once
// Wave content for the tests: a fresh folder of hand-written files, or the game's own content, loaded
// with every kind that waves, stages and units need.

#include "battle/waves/waves_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {

using ContentFiles = std::vector<std::pair<std::string, std::string>>;  // file, text

inline void RegisterWaveTestKinds(KindRegistry& kinds) {
    RegisterRigKinds(kinds);
    RegisterStagesKinds(kinds);
    RegisterUnitsKinds(kinds);
    RegisterWavesKinds(kinds);
}

// An enemy unit file of the given theme, for rosters and theme groups.
inline std::pair<std::string, std::string> EnemyFile(const std::string& name,
                                                     const std::string& theme = "DEFAULT") {
    return {"units/" + name + ".json",
            R"({"guid": "enemy.)" + name + R"(", "unitType": "ENEMY", "theme": ")" + theme + R"("})"};
}

class WaveContent {
  public:
    explicit WaveContent(const ContentFiles& files) : database(kinds) {
        RegisterWaveTestKinds(kinds);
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
