/*
 * Builds a small set of definition files as JSON text, loads them as content and pairs them with a
 * battle. The files refer to one another by guid: a unit names its ability and its template, and a
 * template may name a further template or unit. MovesWorld loads them, reports load errors as test
 * failures and spawns units from them by guid.
 */
#pragma once
// A battle over hand-made definitions whose unit templates carry the special moves: an assassin that
// jumps, a thrower of a straight-flying object with a delay, and a unit that leaves three others when it
// dies, beside plain targets of both sides.

#include "battle/abilities/ability_components.h"
#include "battle/battle_definitions.h"

#include <string>

namespace quorvane::test {

// The components text is pasted between the brackets as it stands, so it must be JSON objects
// separated by commas. Nothing is escaped: the guid must contain no quotes. For t.puff the path is
// templates/t.puff.json.
inline std::pair<std::string, std::string> TemplateFile(const std::string& guid,
                                                        const std::string& components) {
    return {"templates/" + guid + ".json",
            "{\"guid\": \"" + guid + "\", \"name\": \"" + guid + "\", \"components\": [" + components + "]}"};
}

// The tests work with these numbers: the 0.4 s delay against the steps before and after a throw,
// speed 5 for the distance flown, 3 units within 0.5, and 20 and 1000 HP. Change them together.
inline DefinitionFiles MoveFiles() {
    return {
        AbilityFile("a.hit", MeleeHit(), "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 1.5, \"RELEASE_AMOUNT\": 1"),
        AbilityFile("a.spear",
                    "\"rangeType\": \"RANGE\", \"abilityCastType\": \"MULTIPLE_RELEASE\", "
                    "\"abilitySpawnType\": \"SINGLE\", \"spawnTargetProviderType\": \"UNIT_WEAPON\", "
                    "\"enemyTargetProviderType\": \"TARGET_HOLDER\", \"abilityObjectPrefab\": \"t.spear\"",
                    "\"ATTACK_SPEED\": 1, \"CAST_RANGE\": 1, \"RELEASE_AMOUNT\": 1"),
        TemplateFile(
            "t.spear",
            "{\"$type\": \"AbilityObject\"}, {\"$type\": \"AbilityTriggerSphere\", \"radius\": 0.2}, "
            "{\"$type\": \"ForwardMovement\", \"speed\": 5}"),
        TemplateFile("t.puff",
                     "{\"$type\": \"AbilityParticles\", \"duration\": 0.1, \"playOnStart\": false}"),
        TemplateFile("t.assassin", "{\"$type\": \"FurthestEnemyJump\", \"jumpParticlePrefab\": \"t.puff\"}"),
        TemplateFile("t.thrower", "{\"$type\": \"SpearThrow\", \"throwDelay\": 0.4}"),
        TemplateFile("t.quick_thrower", "{\"$type\": \"SpearThrow\"}"),
        TemplateFile("t.splitter",
                     "{\"$type\": \"UnitDeathSpawner\", \"unitData\": \"e.spawn\", \"amount\": 3, "
                     "\"spawnRadius\": 0.5}"),
        UnitFile("e.assassin", "ENEMY", "\"HP\": 100, \"DAMAGE\": 5, \"AGRO_RANGE\": 1",
                 "\"mainAbility\": \"a.hit\", \"prefab\": \"t.assassin\""),
        UnitFile("e.thrower", "ENEMY", "\"HP\": 100, \"DAMAGE\": 5",
                 "\"mainAbility\": \"a.spear\", \"prefab\": \"t.thrower\""),
        UnitFile("p.thrower", "PLAYER", "\"HP\": 100, \"DAMAGE\": 5",
                 "\"mainAbility\": \"a.spear\", \"prefab\": \"t.quick_thrower\""),
        UnitFile("e.splitter", "ENEMY", "\"HP\": 10", "\"prefab\": \"t.splitter\""),
        UnitFile("e.spawn", "ENEMY", "\"HP\": 20"),
        UnitFile("p.target", "PLAYER", "\"HP\": 1000")};
}

// The definitions with the template kinds beside the units'.
class MoveDefinitions : public ContentFolder {
  public:
    // The kinds are registered before Load, so that the $type names in the templates are known
    // when the files are read.
    explicit MoveDefinitions(const DefinitionFiles& files) {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterAbilityObjectTemplates(kinds);
        Load(files);
    }
};

class MovesWorld {
  public:
    // Failures here are non-fatal, as gtest's ASSERT macros cannot be used in a constructor; the
    // test goes on after a bad load.
    explicit MovesWorld(std::uint32_t seed = 7) : definitions(MoveFiles()), battle(seed) {
        EXPECT_TRUE(definitions.loaded);
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
    }

    BaseUnit& Spawn(std::string_view guid, const glm::vec3& position) {
        BaseUnit* unit = battle.Battle().SpawnUnit(definitions.Get<UnitData>(guid), position);
        // Throwing lets callers use the reference without a null check.
        if (unit == nullptr)
            throw std::runtime_error("no unit spawned for " + std::string(guid));
        return *unit;
    }

    // Declared before the battle so that it is destroyed after it: spawned units refer to their
    // UnitData in here.
    MoveDefinitions definitions;
    BattleScene battle;
};

}  // namespace quorvane::test
