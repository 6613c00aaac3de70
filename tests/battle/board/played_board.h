#pragma once
// Boards whose cards are played as a run plays them, for tests that need no fight: every kind of card
// stands as a plain building cloned from its template (a test may give a building component of its own),
// and the placement system puts it on the grid and in the repository. PlainBoardFiles holds the template
// and the collection that the cards are drawn from.

#include "battle/battle_fixture.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/shared_unit_factory.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_folder.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>

namespace quorvane::test {

// The template every card names and the collection "all" of the cards listed ("\"tower\", \"camp\"").
inline ContentFiles PlainBoardFiles(const std::string& collection) {
    return {
        {"templates/plain.json", R"({"guid": "template.plain", "name": "Plain"})"},
        {"building_collections/all.json", R"({"guid": "all", "buildingDataList": [)" + collection + "]}"}};
}

// What a board of plain buildings is built with: its scene, grid and repository, and the shared units
// and run changes of a battle when there is one.
inline BuildingFactoryServices PlainBoardServices(Scene& scene, BuildingSlotGrid& grid,
                                                  BuildingRepository& repository) {
    BuildingFactoryServices services;
    services.scene = &scene;
    services.buildingSlotGrid = &grid;
    services.buildingRepository = &repository;
    return services;
}

template <class Factory, class Building = BaseBuilding>
class PlainBuildingFactory final : public Factory {
  public:
    using Factory::Factory;

  protected:
    BaseBuilding& Make(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) {
        BaseBuilding& building = this->InstantiateTemplate(data).template AddComponent<Building>();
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

// One board in a battle scene, its buildings fielding the player's units, with the run's changes to unit
// types when given.
template <class Building = BaseBuilding>
class PlayedBoard {
  public:
    PlayedBoard(BattleScene& battle, const BuildingDataCollection& collection,
                const IRunUnitUpgrades* runUnitUpgrades = nullptr)
        : factory(Services(battle, runUnitUpgrades), nullptr),
          placement(grid, repository, factory, hand, collection, nullptr, nullptr) {}

    BuildingCard Pick(const AddBuildingUpgrade& card) {
        BuildingCard picked = hand.AddPendingBuilding(card);
        hand.SelectUpgrade(picked);
        return picked;
    }
    BaseBuilding& Build(const AddBuildingUpgrade& card, GridPosition position) {
        Pick(card);
        placement.PlaceBuilding(position);
        return *grid.GetSlot(position).Building();
    }

    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
    PlainBuildingFactory<GameplayBuildingFactory, Building> factory;
    BuildingPlacementSystem placement;

  private:
    BuildingFactoryServices Services(BattleScene& battle, const IRunUnitUpgrades* runUnitUpgrades) {
        BuildingFactoryServices services = PlainBoardServices(battle.GetScene(), grid, repository);
        services.sharedUnitDataFactory = &battle.Battle().PlayerUnitFactory();
        services.runUnitUpgrades = runUnitUpgrades;
        return services;
    }
};

}  // namespace quorvane::test
