#pragma once
// A board of knight barracks and archer camps under a run's ability upgrades. Cards are played through
// the placement system and stand as plain buildings, so the building's own shared unit, and what the
// run's record puts on it, are the factory's own work.

#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "battle/battle_fixture.h"
#include "battle/board/board_definitions.h"
#include "battle/board/played_board.h"
#include "battle/run/upgrades/applied_ability_upgrades.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/shared_unit_repository.h"
#include "defs/abilities/debuff_data.h"
#include "defs/buildings/building_data_collection.h"
#include "engine/scene/node.h"
#include "upgrades_world.h"

#include <memory>
#include <string>

namespace quorvane::test {

// Knights slash and make a last stand, archers shoot. "edge" changes the knights' slash (a flat and a
// percent stat, a slow), "stand" their last stand, "order" bundles both.
inline DefinitionFiles SquadUpgrades() {
    const std::string plain = R"("template": "template.plain")";
    return BoardCardFiles("barracks", "UnitSpawnBuildingData", plain + R"(, "spawnUnit": "knight")") +
           BoardCardFiles("camp", "UnitSpawnBuildingData", plain + R"(, "spawnUnit": "archer")") +
           BoardCardFiles("pool", "MirrorBuildingData", plain) +
           DefinitionFiles{
               UnitFile("knight", "PLAYER", R"("HP": 100, "UNITS_AMOUNT": 2)",
                        R"("mainAbility": "slash", "deathAbility": "last_stand")"),
               UnitFile("archer", "PLAYER", R"("HP": 50, "UNITS_AMOUNT": 2)", R"("mainAbility": "shot")"),
               AbilityFile("slash", MeleeHit(), R"("ATTACK_SPEED": 1, "CAST_RANGE": 1)"),
               AbilityFile("last_stand", MeleeHit(), R"("ATTACK_SPEED": 1)"),
               AbilityFile("shot", MeleeHit(), R"("ATTACK_SPEED": 1)"),
               {"debuffs/slow.json", R"({"guid": "slow", "$type": "SlowDownDebuffData"})"},
               {"upgrades/edge.json",
                R"({"guid": "edge", "$type": "ModularAbilityUpgrade", "targetUnitData": "knight",
                    "targetAbilityData": "slash", "upgradeModuleHolder": [
                    {"$type": "AddStatAbilityUpgradeModule", "statType": "ATTACK_SPEED", "value": 0.5},
                    {"$type": "MultiplyStatAbilityUpgradeModule", "statType": "CAST_RANGE", "percent": 1},
                    {"$type": "AddDebuffAbilityUpgradeModule", "debuffData": "slow"}]})"},
               {"upgrades/stand.json",
                R"({"guid": "stand", "$type": "ModularAbilityUpgrade", "targetUnitData": "knight",
                    "targetAbilityData": "last_stand", "upgradeModuleHolder": [
                    {"$type": "AddStatAbilityUpgradeModule", "statType": "ATTACK_SPEED", "value": 2}]})"},
               {"upgrades/order.json",
                R"({"guid": "order", "$type": "BundleAbilityUpgrade", "targetUnitData": "knight",
                    "abilityUpgrades": ["edge", "stand"]})"},
           } +
           PlainBoardFiles(R"("barracks", "camp", "pool")");
}

// The run's upgrades that the board draws its cards from, made before it.
struct SquadRun {
    SquadRun() : world(SquadUpgrades()) {}
    UpgradesWorld world;
    AppliedAbilityUpgrades record;
};

// One board and the run's upgrades over it, in a battle scene of the caller's.
class SquadBoard : public SquadRun, public PlayedBoard<> {
  public:
    explicit SquadBoard(BattleScene& scene)
        : PlayedBoard(scene, world.definitions.Get<BuildingDataCollection>("all"), &record), battle(scene) {
        world.SetRunObjects({.sharedUnits = &battle.Battle().PlayerSharedUnits(),
                             .placement = &placement,
                             .abilityUpgrades = &record});
        world.system->Initialize();
    }

    BaseBuilding& Build(const std::string& card, GridPosition position) {
        return PlayedBoard::Build(world.definitions.Get<AddBuildingUpgrade>("card." + card), position);
    }
    SharedUnit& SceneUnit(const std::string& unit) {
        return battle.Battle().PlayerSharedUnits().GetSharedUnit(world.definitions.Get<UnitData>(unit));
    }
    static float Final(SharedAbility* ability, AbilityStatType stat) {
        return ability->AbilityStats().GetFinalStat(stat, 0).Value();
    }
    const BaseDebuffData& Slow() const { return world.definitions.Get<BaseDebuffData>("slow"); }

    BattleScene& battle;
};

}  // namespace quorvane::test
