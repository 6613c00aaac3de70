#pragma once
// Wave content for the tests: a fresh folder of hand-written files, or the game's own content, loaded
// with every kind that waves, stages and units need.

#include "battle/waves/waves_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"

#include <string>
#include <utility>

namespace quorvane::test {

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

class WaveContent : public ContentFolder {
  public:
    explicit WaveContent(const ContentFiles& files) {
        RegisterWaveTestKinds(kinds);
        Load(files);
    }
};

}  // namespace quorvane::test
