#pragma once
// Hand-made building cards for board tests, loaded with the battle definitions' kinds, the run's upgrade
// kinds and the board's own, so that a test can deal cards, look them up by guid and read placement rules.

#include "battle/abilities/ability_components.h"
#include "battle/board/board_kinds.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"

#include <string>

namespace quorvane::test {

class BoardDefinitions : public ContentFolder {
  public:
    explicit BoardDefinitions(const ContentFiles& files) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        RegisterBoardKinds(kinds);
        RegisterAbilityObjectTemplates(kinds);
        Load(files);
    }
};

// A building card of the class and its in-run card "card.<guid>", with more JSON members when given.
inline ContentFiles BoardCardFiles(const std::string& guid, const std::string& type,
                                   const std::string& more = "") {
    return {{"buildings/" + guid + ".json", "{\"guid\": \"" + guid + "\", \"$type\": \"" + type +
                                                "\", \"addBuildingUpgrade\": \"card." + guid + "\"" +
                                                (more.empty() ? "" : ", " + more) + "}"},
            {"upgrades/card." + guid + ".json",
             "{\"guid\": \"card." + guid + "\", \"$type\": \"AddBuildingUpgrade\", \"baseBuildingData\": \"" +
                 guid + "\"}"}};
}

inline ContentFiles operator+(ContentFiles a, const ContentFiles& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace quorvane::test
