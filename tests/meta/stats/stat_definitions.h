/*
 * Loads a small content folder from JSON held in strings and keeps typed pointers to its records,
 * so that tests can name a target directly. The constructor registers the kinds, adds the caller's
 * extra files, loads the whole set and then looks each record up by guid. The card helpers tie
 * those records to cards made by the stat sheet fixture, and the test class at the end puts one
 * such folder beside a sheet.
 */
#pragma once
// A few hand-made units, abilities and towers, read with the sheet's kinds, for the modifiers that aim at
// definitions: a melee knight, a ranged archer, a skeleton, a scout that avoids fights, a ballista and a
// totem without a main ability.

#include "defs/abilities/ability_data.h"
#include "defs/buildings/tower_data.h"
#include "defs/units/unit_data.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"
#include "meta/stats/stats_kinds.h"
#include "stat_sheet_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {

class StatDefinitions : public ContentFolder {
  public:
    // Errors in the extra files are collected in the database and do not stop the constructor, so
    // a test may pass broken content on purpose and read the errors afterwards.
    explicit StatDefinitions(const ContentFiles& extraFiles = {}) {
        // Registration has to come before Load, which needs the kinds to turn the JSON into
        // records.
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterStatsKinds(kinds);
        // Units name abilities that stand further down the list, so references do not depend on
        // file order. Only the knight and the ballista have authored stats.
        ContentFiles files = {
            {"units/knight.json",
             R"({"guid": "unit.knight", "title": "Knight", "mainAbility": "ability.sword", "stats": {"HP": 100}})"},
            {"units/archer.json",
             R"({"guid": "unit.archer", "title": "Archer", "mainAbility": "ability.arrow",
                 "targetHolderType": "DEFAULT_RANGE"})"},
            {"units/skeleton.json", R"({"guid": "unit.skeleton", "title": "Skeleton", "isSkeleton": true})"},
            {"units/scout.json",
             R"({"guid": "unit.scout", "title": "Scout", "targetHolderType": "AVOID_PASSIVE"})"},
            {"abilities/sword.json", R"({"guid": "ability.sword", "title": "Sword"})"},
            {"abilities/arrow.json", R"({"guid": "ability.arrow", "title": "Arrow Volley"})"},
            {"abilities/bolt.json", R"({"guid": "ability.bolt", "title": "Bolt"})"},
            {"towers/ballista.json",
             R"({"guid": "tower.ballista", "title": "Ballista", "mainAbility": "ability.bolt",
                 "stats": {"DAMAGE": 30}})"},
            {"towers/totem.json", R"({"guid": "tower.totem", "title": "Totem"})"},
        };
        files.insert(files.end(), extraFiles.begin(), extraFiles.end());
        Load(files);
        knight = &Get<UnitData>("unit.knight");
        archer = &Get<UnitData>("unit.archer");
        skeleton = &Get<UnitData>("unit.skeleton");
        scout = &Get<UnitData>("unit.scout");
        sword = &Get<AbilityData>("ability.sword");
        arrow = &Get<AbilityData>("ability.arrow");
        bolt = &Get<AbilityData>("ability.bolt");
        ballista = &Get<TowerData>("tower.ballista");
        totem = &Get<TowerData>("tower.totem");
    }

    // Borrowed addresses of the loaded records, not owned here. Tests use them as keys into the
    // repositories, so a copy of a record would not match.
    const UnitData *knight, *archer, *skeleton, *scout;
    const AbilityData *sword, *arrow, *bolt;
    const TowerData *ballista, *totem;
};

// A card that spawns a unit, or one that builds a tower.
inline CardStats UnitCard(const UnitData* unit, OrderedMap<UnitStatType, float> stats = {},
                          std::vector<const BaseModifier*> modifiers = {}) {
    // The card starts unlocked; a test that needs a locked one clears the flag on the result. The
    // stats go into the card's unit bag and leave its tower bag empty.
    CardStats card = Card(true, std::move(modifiers));
    card.spawnedUnit = unit;
    card.unitStats = std::move(stats);
    return card;
}

inline CardStats TowerCard(const TowerData* tower, OrderedMap<UnitStatType, float> stats = {}) {
    CardStats card = Card(true);
    card.tower = tower;
    // The same stat type as for units, but kept in the tower bag, so it ends up in the tower
    // repository.
    card.towerStats = std::move(stats);
    return card;
}

// As a member of the derived class, defs is built after the whole stat sheet and destroyed before
// it.
class StatSheetWithDefinitionsTest : public StatSheetTest {
  protected:
    StatDefinitions defs;
};

}  // namespace quorvane::test
