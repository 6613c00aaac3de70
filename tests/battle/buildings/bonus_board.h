#pragma once
// A board for tests of what acts on standing buildings: hand-made cards, units, abilities and in-run items
// in a fresh content folder, a battle scene for the clock, pools and shared units, and a slot grid,
// repository and run inventory. Place puts a plain building of a card on a slot the way card play does
// (attached, listed, then told it was placed); a building's units and tower ability are made as the
// factory makes them.

#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle_fixture.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/tower_data.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

class BonusContent : public ContentFolder {
  public:
    explicit BonusContent(const ContentFiles& files) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        Load(files);
    }
};

// A unit-spawn card of a knight squad (3 of at most 5, 10 ATK, 100 HP) with more JSON members.
inline std::pair<std::string, std::string> SquadCard(const std::string& guid, const std::string& more = "") {
    return {"buildings/" + guid + ".json", "{\"guid\": \"" + guid +
                                               "\", \"$type\": \"UnitSpawnBuildingData\", \"spawnUnit\": "
                                               "\"unit.knight\"" +
                                               (more.empty() ? "" : ", " + more) + "}"};
}

// The units, abilities, tower and items every board test may use, followed by the test's own files.
inline ContentFiles BoardFiles(ContentFiles more) {
    ContentFiles files{
        {"units/knight.json", R"({"guid": "unit.knight", "unitType": "PLAYER", "maxUnitsAmount": 5,
            "mainAbility": "a.slash", "stats": {"UNITS_AMOUNT": 3, "DAMAGE": 10, "HP": 100}})"},
        {"units/viking.json", R"({"guid": "unit.viking", "unitType": "PLAYER", "unitsAmountType": "RANDOM",
            "minUnitsAmount": 2, "maxUnitsAmount": 4, "stats": {"UNITS_AMOUNT": 2, "HP": 50}})"},
        {"abilities/slash.json", R"({"guid": "a.slash", "floatStats": {"ATTACK_SPEED": 1}})"},
        {"abilities/bolt.json", R"({"guid": "a.bolt", "floatStats": {"ATTACK_SPEED": 2, "RADIUS": 0}})"},
        {"towers/t.json",
         R"({"guid": "tower.t", "mainAbility": "a.bolt", "stats": {"DAMAGE": 20, "HP": 300}})"},
        {"items/ore.json", R"({"guid": "item.ore", "title": "Ore"})"},
        {"gameplay_inventory/run.json", R"({"guid": "run.items", "inventoryItems": ["item.ore"]})"},
    };
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

class BonusBoard {
  public:
    explicit BonusBoard(const ContentFiles& files)
        : content(BoardFiles(files)),
          abilityFactory(battle.Battle().AbilityObjects()),
          inventory(content.Get<GameplayInventoryCollection>("run.items")),
          grid(&inventory) {
        EXPECT_TRUE(content.loaded) << ToString(content.database.Errors());
    }
    // The buildings leave with the scene, after the board they watch.
    ~BonusBoard() {
        for (BaseBuilding* building : repository.Buildings())
            building->Runtime().Dispose();
    }

    const BaseBuildingData& Card(const std::string& guid) const {
        return content.Get<BaseBuildingData>(guid);
    }

    // A runtime of the card as the factory makes it, on no slot.
    std::unique_ptr<BuildingRuntime> Runtime(const std::string& guid, GridPosition position = {2, 2}) {
        const BaseBuildingData& data = Card(guid);
        std::unique_ptr<SharedUnit> unit;
        if (const UnitData* unitData = BuildingDataStatResolver::GetUnitData(&data))
            unit = battle.Battle().EnemyUnitFactory().Create(*unitData);
        auto runtime = std::make_unique<BuildingRuntime>(data, std::move(unit));
        runtime->SetSlotGridPosition(position);
        if (const auto* tower = dynamic_cast<const TowerBuildingData*>(&data)) {
            if (tower->TowerData() != nullptr)
                for (const auto& [stat, value] : tower->TowerData()->Stats())
                    runtime->TowerStats().SetBaseStat(stat, value);
            if (const AbilityData* ability = tower->MainAbility()) {
                towerAbilities.push_back(abilityFactory.Get(*ability));
                runtime->SetMainSharedAbility(towerAbilities.back().get());
            }
        }
        return runtime;
    }

    template <class Building = BaseBuilding>
    Building& Place(const std::string& guid, GridPosition position, bool isRestore = false) {
        auto& building = battle.GetScene().CreateNode(guid).AddComponent<Building>();
        building.Construct(Card(guid), Runtime(guid, position));
        return Attach(building, isRestore);
    }

    // A building of a kind whose construction takes its own card class.
    template <class Building, class Data>
    Building& PlaceKind(const std::string& guid, GridPosition position) {
        auto& building = battle.GetScene().CreateNode(guid).AddComponent<Building>();
        building.Construct(dynamic_cast<const Data&>(Card(guid)), Runtime(guid, position));
        return Attach(building);
    }

    template <class Building>
    Building& Attach(Building& building, bool isRestore = false) {
        building.SetBuildingRepository(&repository);
        building.SetBuildingSlotGrid(&grid);
        building.SetGameplayInventorySystem(&inventory);
        BuildingSlot& slot = grid.GetSlot(building.Runtime().SlotGridPosition());
        slot.AttachBuilding(building);
        repository.AddBuilding(building);
        building.OnBuildingPlaced(slot, isRestore);
        return building;
    }

    // Off the board for good, as a card play takes it.
    void Remove(GridPosition position) {
        BuildingSlot& slot = grid.GetSlot(position);
        BaseBuilding& building = *slot.Building();
        building.Runtime().Dispose();
        slot.ClearBuilding();
        repository.RemoveBuilding(building);
    }

    BonusContent content;
    BattleScene battle;
    SharedAbilityFactory abilityFactory;
    std::vector<std::unique_ptr<SharedAbility>> towerAbilities;
    GameplayInventorySystem inventory;
    BuildingSlotGrid grid;
    BuildingRepository repository;
};

inline float Final(UnitStats& stats, UnitStatType stat) {
    return stats.GetFinalStat(stat, 0).Value();
}
inline float Final(BuildingRuntime& runtime, UnitStatType stat) {
    return Final(runtime.SharedUnit()->UnitStats(), stat);
}

}  // namespace quorvane::test
