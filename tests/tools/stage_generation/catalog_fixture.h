#pragma once
// A small unit catalogue for the stage generation tests: units written as content, loaded, and put into
// the three lists by guid.

#include "defs/units/unit_data.h"
#include "defs/units/units_kinds.h"
#include "engine/base/log.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"
#include "tools/stage_generation/unit_catalog.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quorvane::test {

// A unit's file: its guid, title, power and category, and any further members ("\"aiDescription\": ...").
inline std::pair<std::string, std::string> UnitFile(const std::string& guid, const std::string& title,
                                                    int power, const std::string& category,
                                                    const std::string& extra = {}) {
    return {"units/" + guid + ".json",
            fmt::format(R"({{"guid": "{}", "title": "{}", "power": {}, "enemyCategory": "{}"{}{}}})", guid,
                        title, power, category, extra.empty() ? "" : ", ", extra)};
}

class Catalog : public ContentFolder {
  public:
    // `registerMore` adds kinds besides the units'.
    explicit Catalog(const ContentFiles& files, void (*registerMore)(KindRegistry&) = nullptr) {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        if (registerMore)
            registerMore(kinds);
        Load(files);
        EXPECT_TRUE(loaded) << ToString(database.Errors());
    }

    Ref<UnitData> Unit(const std::string& guid) const {
        Ref<UnitData> ref(guid);
        ref.SetTarget(&Get<UnitData>(guid));
        return ref;
    }
    std::vector<Ref<UnitData>> Units(const std::vector<std::string>& guids) const {
        std::vector<Ref<UnitData>> units;
        for (const std::string& guid : guids)
            units.push_back(Unit(guid));
        return units;
    }
    AIUnitConfig Config(const std::vector<std::string>& regular, const std::vector<std::string>& miniBosses,
                        const std::vector<std::string>& bosses) const {
        AIUnitConfig config;
        config.SetUnits(Units(regular), Units(miniBosses), Units(bosses));
        return config;
    }
};

// Warrior and Archer (regular), the Ogre (mini-boss) and the Dragon (boss).
class StandardCatalog : public Catalog {
  public:
    StandardCatalog()
        : Catalog({UnitFile("enemy.warrior", "Warrior", 100, "REGULAR",
                            R"("stats": {"HP": 120, "SPEED": 2.5}, "aiDescription": "Sturdy melee.")"),
                   UnitFile("enemy.archer", "Archer", 80, "REGULAR"),
                   UnitFile("enemy.ogre", "Ogre", 1000, "MINI_BOSS"),
                   UnitFile("enemy.dragon", "Dragon", 3000, "BOSS")}),
          config(Config({"enemy.warrior", "enemy.archer"}, {"enemy.ogre"}, {"enemy.dragon"})) {}

    AIUnitConfig config;
};

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines that head a section of a prompt.
inline std::vector<std::string> Headings(const std::string& prompt) {
    std::vector<std::string> headings;
    for (const std::string& line : Lines(prompt))
        if (line.rfind("## ", 0) == 0)
            headings.push_back(line);
    return headings;
}

// The lines from the one equal to `first` up to, not including, the next one starting with `end`, or the
// next empty one when `end` is empty.
inline std::vector<std::string> Section(const std::string& text, const std::string& first,
                                        const std::string& end = "## ") {
    const std::vector<std::string> lines = Lines(text);
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        if (inside && (end.empty() ? line.empty() : line.rfind(end, 0) == 0))
            break;
        if (line == first)
            inside = true;
        if (inside)
            section.push_back(line);
    }
    return section;
}

}  // namespace quorvane::test
