/*
 * Sets up a small battle from card definitions written as JSON strings, for tests that build one
 * building at a time. KindCards supplies the definitions, Card looks one up, Runtime turns it into
 * a building's runtime, and Node creates the component. The caller then runs the kind's own
 * Construct, and Place puts the result on the grid if the test needs neighbours. Construct has to
 * come before Place, because Place reads the slot from the building's runtime.
 */
#pragma once
// A battle with hand-made building cards for the building kinds: a tower and an ability-cast card over
// one ability, unit-spawn and graveyard cards, a mirror, power-ups and a resource card, the units they
// field and the enemies towers shoot at. Buildings are made here as the board's factory makes them: a
// node with the kind's component, a runtime with the card's own shared unit, then the kind's Construct.

#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle_definitions.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/tower_data.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>

namespace quorvane::test {

// Cards refer to each other by guid, so a renamed guid has to change in each string that names it
// and in the tests' Card calls. The tower and cast cards share t.bolt, whose DAMAGE of 14 a tower
// test expects back. t.empty names no main ability, which makes bare_tower the card for a building
// without one. The four power-ups add the same 2 DAMAGE and differ in how they activate and whom
// they target.
inline DefinitionFiles KindCards() {
    return {
        UnitFile("u.knight", "PLAYER", R"("HP": 50, "UNITS_AMOUNT": 3)", R"("secondaryAbility": "a.bolt")"),
        UnitFile("u.ghoul", "PLAYER", R"("HP": 20, "DEATHS_REQUIRED": 3)"),
        UnitFile("u.grunt", "ENEMY", R"("HP": 500)"),
        AbilityFile("a.bolt", MeleeHit(), R"("CAST_RANGE": 100, "ATTACK_SPEED": 1)"),
        {"towers/t.bolt.json", R"({"guid": "t.bolt", "mainAbility": "a.bolt", "stats": {"DAMAGE": 14}})"},
        AbilityFile("a.wake",
                    "\"abilityCastType\": \"ALLY_DEATH\", \"abilitySpawnType\": \"INSTANT_DAMAGE\", "
                    "\"spawnTargetProviderType\": \"TARGET_POSITION\", \"enemyTargetProviderType\": "
                    "\"TARGET_HOLDER\", \"allyDeathActivationUnits\": [\"u.ghoul\"]",
                    R"("CAST_RANGE": 100, "ATTACK_SPEED": 1)"),
        {"towers/t.wake.json", R"({"guid": "t.wake", "mainAbility": "a.wake", "stats": {"DAMAGE": 1}})"},
        {"buildings/wake_tower.json",
         R"({"guid": "wake_tower", "$type": "TowerBuildingData", "towerData": "t.wake"})"},
        {"towers/t.empty.json", R"({"guid": "t.empty", "stats": {"DAMAGE": 1}})"},
        {"buildings/tower.json", R"({"guid": "tower", "$type": "TowerBuildingData", "towerData": "t.bolt"})"},
        {"buildings/bare_tower.json",
         R"({"guid": "bare_tower", "$type": "TowerBuildingData", "towerData": "t.empty"})"},
        {"buildings/cast.json",
         R"({"guid": "cast", "$type": "AbilityCastBuildingData", "towerData": "t.bolt"})"},
        {"buildings/barracks.json",
         R"({"guid": "barracks", "$type": "UnitSpawnBuildingData", "spawnUnit": "u.knight"})"},
        {"buildings/grave.json",
         R"({"guid": "grave", "$type": "GraveyardBuildingData", "spawnUnit": "u.ghoul"})"},
        {"buildings/well.json", R"({"guid": "well", "$type": "ResourceBuildingData", "amount": 4})"},
        {"buildings/mirror.json", R"({"guid": "mirror", "$type": "MirrorBuildingData"})"},
        {"buildings/ring.json", R"({"guid": "ring", "$type": "PowerUpBuildingData",
            "activationType": "ALL_IDENTICAL_NEIGHBORS", "targetType": "UNITS_AND_TOWERS",
            "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
                "value": 2}]})"},
        {"buildings/spark.json", R"({"guid": "spark", "$type": "PowerUpBuildingData",
            "activationType": "PLACEMENT_PROCESSING", "cellsProviderType": "SINGLE_CELL",
            "targetType": "UNITS_AND_TOWERS",
            "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
                "value": 2}]})"},
        {"buildings/drill.json", R"({"guid": "drill", "$type": "PowerUpBuildingData",
            "activationType": "PLACEMENT_PROCESSING", "targetType": "UNITS_ONLY",
            "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
                "value": 2}]})"},
        {"buildings/lucky.json", R"({"guid": "lucky", "$type": "PowerUpBuildingData",
            "activationType": "INSTANT", "targetType": "RANDOM_UPGRADABLE", "randomTargetCount": 1,
            "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
                "value": 2}]})"},
    };
}

// Members are initialised in the order they are declared, after the base. The base comes first
// because the shared abilities and the spawner both take objects from its battle, and patterns
// stands before spawner because the spawner is constructed with it.
class KindsBattle : public BattleWithDefinitions {
  public:
    KindsBattle()
        : BattleWithDefinitions(KindCards()),
          sharedAbilities(battle.Battle().AbilityObjects()),
          spawner(patterns, &battle.Battle().UnitPools()) {
        // Formations of up to five, in a row.
        std::vector<SlotGridSpawnPositions> formations;
        // A formation of three stands at x 0, 0.3 and 0.6, enough for the knight's UNITS_AMOUNT of
        // 3. The offsets are rebuilt for each size, so the formations do not run into each other.
        for (int size = 1; size <= 5; ++size) {
            std::vector<glm::vec3> offsets;
            for (int i = 0; i < size; ++i)
                offsets.emplace_back(0.3f * static_cast<float>(i), 0.0f, 0.0f);
            formations.emplace_back(offsets);
        }
        patterns.SetSpawnPatterns(formations);
    }

    // Callers ask with the class named in the card's $type, such as PowerUpBuildingData for ring.
    // The result is a reference into the definitions, so it must not outlive this object.
    template <class Data>
    const Data& Card(std::string_view guid) const {
        return definitions.Get<Data>(guid);
    }
    UnitRepository& Players() { return battle.Battle().PlayerUnits(); }
    UnitRepository& Enemies() { return battle.Battle().EnemyUnits(); }

    // The runtime the factory would make: the card's own shared unit, the slot's place, the tower's authored
    // stats and a little health.
    std::unique_ptr<BuildingRuntime> Runtime(const BaseBuildingData& data, GridPosition at = {2, 2}) {
        // Stays null unless the card spawns units. Each call creates a new shared unit that the
        // runtime then owns, so two barracks from one card do not share theirs.
        std::unique_ptr<SharedUnit> sharedUnit;
        const UnitData* unit = nullptr;
        if (auto* spawn = dynamic_cast<const UnitSpawnBuildingData*>(&data))
            unit = spawn->SpawnUnit();
        if (auto* grave = dynamic_cast<const GraveyardBuildingData*>(&data))
            unit = grave->SpawnUnit();
        if (unit != nullptr)
            sharedUnit = battle.Battle().PlayerUnitFactory().Create(*unit);
        auto runtime = std::make_unique<BuildingRuntime>(data, std::move(sharedUnit));
        // Place later finds the slot through this position, so buildings that are to stand side by
        // side need different values for it.
        runtime->SetSlotGridPosition(at);
        // Set before the tower's stats, so an HP authored on a tower card would replace the 100. A
        // card without tower data keeps this as its one base stat set here.
        runtime->TowerStats().SetBaseStat(UnitStatType::HP, 100);
        const TowerData* tower = nullptr;
        if (auto* shooter = dynamic_cast<const TowerBuildingData*>(&data))
            tower = shooter->TowerData();
        if (auto* caster = dynamic_cast<const AbilityCastBuildingData*>(&data))
            tower = caster->TowerData();
        if (tower != nullptr)
            for (const auto& [stat, value] : tower->Stats())
                runtime->TowerStats().SetBaseStat(stat, value);
        return runtime;
    }

    // Adds the component without any card data; the caller must still run Construct on it. The
    // position is set first, so the component is already in place when it is added.
    template <class Kind>
    Kind& Node(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        // Qualified because inside this class the plain name Node means this method.
        quorvane::Node& node = battle.GetScene().CreateNode(name);
        node.SetWorldPosition(position);
        return node.AddComponent<Kind>();
    }

    // Gives null both for a missing tower and for a tower without a main ability, so callers can
    // pass the result straight to Construct, as the bare tower does.
    std::unique_ptr<SharedAbility> AbilityOf(const TowerData* tower) {
        return tower != nullptr && tower->MainAbility() != nullptr
                   ? sharedAbilities.Get(*tower->MainAbility())
                   : nullptr;
    }

    // Stands the building on its slot of the grid and lists it, as card play does.
    template <class Kind>
    Kind& Place(Kind& building) {
        // The building gets its repository and grid first, then the slot and the repository get
        // the building, and OnBuildingPlaced runs last, when both sides know each other. The same
        // reference is returned, so calls can be nested as in Listen(kinds.Place(building)).
        building.SetBuildingRepository(&repository);
        building.SetBuildingSlotGrid(&grid);
        BuildingSlot& slot = grid.GetSlot(building.Runtime().SlotGridPosition());
        slot.AttachBuilding(building);
        repository.AddBuilding(building);
        building.OnBuildingPlaced(slot, false);
        return building;
    }

    SharedAbilityFactory sharedAbilities;
    SlotGridSpawnPatternsSettings patterns;
    BuildingUnitSpawner spawner;
    BuildingRepository repository;
    BuildingSlotGrid grid;
};

}  // namespace quorvane::test
