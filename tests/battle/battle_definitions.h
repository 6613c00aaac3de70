#pragma once
// Hand-made unit and ability definitions for battle tests, written into a fresh content folder and
// loaded with the battle definitions' kinds; a battle scene then spawns them like the game's own.

#include "battle/battle_fixture.h"
#include "defs/units/definitions_fixture.h"
#include "defs/units/unit_data.h"

#include <string>

namespace quorvane::test {

// A unit of the side with the stats and abilities given as JSON members ("\"mainAbility\": \"a\"").
inline std::pair<std::string, std::string> UnitFile(const std::string& guid, const std::string& side,
                                                    const std::string& stats, const std::string& more = "") {
    return {"units/" + guid + ".json", "{\"guid\": \"" + guid + "\", \"unitType\": \"" + side +
                                           "\", \"stats\": {" + stats + "}" +
                                           (more.empty() ? "" : ", " + more) + "}"};
}

inline std::pair<std::string, std::string> AbilityFile(const std::string& guid, const std::string& members,
                                                       const std::string& stats) {
    return {"abilities/" + guid + ".json",
            "{\"guid\": \"" + guid + "\", " + members + ", \"floatStats\": {" + stats + "}}"};
}

// An instant melee hit on the held target, once a second.
inline const char* MeleeHit() {
    return "\"rangeType\": \"MELEE\", \"abilityCastType\": \"MULTIPLE_RELEASE\", \"abilitySpawnType\": "
           "\"INSTANT_DAMAGE\", \"spawnTargetProviderType\": \"TARGET_POSITION\", "
           "\"enemyTargetProviderType\": "
           "\"TARGET_HOLDER\"";
}

class BattleWithDefinitions {
  public:
    explicit BattleWithDefinitions(const DefinitionFiles& files, std::uint32_t seed = 7,
                                   const BattleSetup& setup = {})
        : definitions(files), battle(seed, setup) {
        EXPECT_TRUE(definitions.loaded);
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
    }

    const UnitData& Unit(std::string_view guid) const { return definitions.Get<UnitData>(guid); }
    BaseUnit& Spawn(std::string_view guid, const glm::vec3& position) {
        BaseUnit* unit = battle.Battle().SpawnUnit(Unit(guid), position);
        if (unit == nullptr)
            throw std::runtime_error("no unit spawned for " + std::string(guid));
        return *unit;
    }

    Definitions definitions;
    BattleScene battle;
};

}  // namespace quorvane::test
