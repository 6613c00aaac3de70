#pragma once
// A board of knight barracks and archer camps under a run's ability upgrades. Cards are played through
// the placement system; the factory stands every kind as a plain building from its template, so the
// building's own shared unit, and what the run's record puts on it, are the factory's own work.

#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "battle/battle_fixture.h"
#include "battle/board/board_definitions.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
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
               {"templates/plain.json", R"({"guid": "template.plain", "name": "Plain"})"},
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
               {"building_collections/all.json",
                R"({"guid": "buildings.all", "buildingDataList": ["barracks", "camp", "pool"]})"},
           };
}

class PlainBuildingFactory final : public GameplayBuildingFactory {
  public:
    using GameplayBuildingFactory::GameplayBuildingFactory;

  protected:
    BaseBuilding& Make(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) {
        BaseBuilding& building = InstantiateTemplate(data).AddComponent<BaseBuilding>();
        building.Construct(data, std::move(runtime));
        return building;
    }
#define QV_PLAIN(Operation)                                                                         \
    BaseBuilding& Operation(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) \
        override {                                                                                  \
        return Make(data, std::move(runtime));                                                      \
    }
    QV_PLAIN(CreateUnitSpawnBuilding)
    QV_PLAIN(CreateTowerBuilding)
    QV_PLAIN(CreateAbilityCastBuilding)
    QV_PLAIN(CreateUpgradeBuilding)
    QV_PLAIN(CreateMirrorBuilding)
    QV_PLAIN(CreateResourceBuilding)
    QV_PLAIN(CreateGraveyardBuilding)
#undef QV_PLAIN
};

// One board and the run's upgrades over it, in a battle scene of the caller's.
class SquadBoard {
  public:
    explicit SquadBoard(BattleScene& scene) : battle(scene), world(SquadUpgrades()) {
        world.SetRunObjects({.sharedUnits = &battle.Battle().PlayerSharedUnits(),
                             .placement = &placement,
                             .abilityUpgrades = &record});
        world.system->Initialize();
    }

    BaseBuilding& Build(const std::string& card, GridPosition position) {
        hand.SelectUpgrade(
            hand.AddPendingBuilding(world.definitions.Get<AddBuildingUpgrade>("card." + card)));
        placement.PlaceBuilding(position);
        return *grid.GetSlot(position).Building();
    }
    SharedUnit& SceneUnit(const std::string& unit) {
        return battle.Battle().PlayerSharedUnits().GetSharedUnit(world.definitions.Get<UnitData>(unit));
    }
    static float Final(SharedAbility* ability, AbilityStatType stat) {
        return ability->AbilityStats().GetFinalStat(stat, 0).Value();
    }
    const BaseDebuffData& Slow() const { return world.definitions.Get<BaseDebuffData>("slow"); }

    BattleScene& battle;
    UpgradesWorld world;
    AppliedAbilityUpgrades record;
    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
    PlainBuildingFactory factory{Services(), nullptr};
    BuildingPlacementSystem placement{
        grid,    repository, factory, hand, world.definitions.Get<BuildingDataCollection>("buildings.all"),
        nullptr, nullptr};

  private:
    BuildingFactoryServices Services() {
        BuildingFactoryServices services;
        services.scene = &battle.GetScene();
        services.sharedUnitDataFactory = &battle.Battle().PlayerUnitFactory();
        services.buildingSlotGrid = &grid;
        services.buildingRepository = &repository;
        services.runUnitUpgrades = &record;
        return services;
    }
};

}  // namespace quorvane::test
