#pragma once
// The player's board as a stage builds it, over the game's own content: the 25 slots all open, the hand,
// card play through the real factory (which clones each card's template), the board's repositories, its
// squads' spawner, the towers' re-targeting, the processing passes and the castle from its template. Each
// slot stands where its view would, and a placed building stands on it, as the slot views place them.

#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle_fixture.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/kinds/mirror_building.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"
#include "battle/environment/world_bounds.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/spawning/building_spawn_board.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/event.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::test {

template <class T>
const T& Shipped(std::string_view guid) {
    const T* thing = GameContent().Find<T>(guid);
    if (thing == nullptr)
        throw std::runtime_error("the game's content has no " + std::string(guid));
    return *thing;
}

// The board's squads for the spawner, in slot order, as the board's own list gives them.
class SlotOrderSpawnBoard : public IBuildingSpawnBoard {
  public:
    explicit SlotOrderSpawnBoard(const BuildingSlotGrid& grid) : _grid(grid) {}
    std::vector<IUnitSpawnBuilding*> UnitSpawnBuildings() override { return Collect<IUnitSpawnBuilding>(); }
    std::vector<IMirrorBuilding*> MirrorBuildings() override { return Collect<IMirrorBuilding>(); }

  private:
    template <class T>
    std::vector<T*> Collect() const {
        std::vector<T*> found;
        for (BuildingSlot* slot : _grid.Slots())
            if (auto* building = dynamic_cast<T*>(slot->Building()))
                found.push_back(building);
        return found;
    }
    const BuildingSlotGrid& _grid;
};

class TemplateBoard {
  public:
    static constexpr float SlotWidth = 1.8f;
    static constexpr float SlotDepth = 1.55f;
    // The castle stands below the board, the enemies come from above it.
    static constexpr float CastleZ = -7.0f;

    explicit TemplateBoard(std::uint32_t seed = 7)
        : battle(seed, Setup()),
          inventory(Shipped<GameplayInventoryCollection>("gameplay_inventory.run")),
          grid(&inventory),
          spawner(Shipped<SlotGridSpawnPatternsSettings>("spawn_patterns.slot_grid"),
                  &battle.Battle().UnitPools()),
          spawnBoard(grid),
          sharedAbilities(battle.Battle().AbilityObjects()),
          factory(Services(), nullptr),
          system(grid, repository, factory, hand, Shipped<BuildingDataCollection>("buildings.all"),
                 &inventory, nullptr),
          towers(repository, battle.Battle().Clock()),
          upgrades(repository, grid, battle.Battle().Clock()),
          mirrors(repository, battle.Battle().Clock()),
          resources(repository, inventory, battle.Battle().Clock()) {
        spawner.SetBuildingSlotGrid(&spawnBoard);
        towers.Initialize();
        std::vector<GridPosition> ring;
        for (BuildingSlot* slot : grid.Slots())
            if (!BuildingSlotGrid::IsInnerSlot(slot->Position()))
                ring.push_back(slot->Position());
        grid.RestoreExpandedSlots(ring);
        for (BuildingSlot* slot : grid.Slots()) {
            const glm::vec3 at = SlotPosition(slot->Position());
            _slotViews.push_back(slot->OnBuildingPlaced.Connect(
                [at](BaseBuilding& building) { building.GetNode().SetWorldPosition(at); }));
        }
    }

    // Where a building stands on the slot, its base a little above the slot's lower edge; row 0 faces the
    // enemies.
    static glm::vec3 SlotPosition(GridPosition position) {
        return {SlotWidth * static_cast<float>(position.x - 2), 0.0f,
                SlotDepth * static_cast<float>(2 - position.y) - 0.7f};
    }

    // Deals the card and plays it on the slot, as a drop does.
    BaseBuilding& Build(std::string_view guid, GridPosition position) {
        const auto& data = Shipped<BaseBuildingData>(guid);
        if (data.AddBuildingUpgrade() == nullptr)
            throw std::runtime_error(std::string(guid) + " has no card");
        hand.SelectUpgrade(hand.AddPendingBuilding(*data.AddBuildingUpgrade()));
        system.PlaceBuilding(position);
        BaseBuilding* building = grid.GetSlot(position).Building();
        if (building == nullptr)
            throw std::runtime_error(std::string(guid) + " was not built");
        return *building;
    }

    // The castle from its card's template, below the board.
    Castle& BuildCastle(float hp = 500) {
        const auto& data = Shipped<CastleBuildingData>("building.castle");
        Node& node = Instantiate(*data.Template(), battle.GetScene());
        node.SetWorldPosition({0, 0, CastleZ});
        Castle* castle = node.GetComponent<Castle>();
        if (castle == nullptr)
            throw std::runtime_error("the castle's template has no castle");
        castle->Initialize(hp, 0, 0);
        return *castle;
    }

    // The board goes into the fight: every building in its fight state and every unit following targets.
    void StartFight() {
        repository.SetBuildingsDisplayState(BuildingState::FIGHT);
        battle.Battle().StartFight();
    }
    void EndFight() {
        battle.Battle().EndFight();
        repository.SetBuildingsDisplayState(BuildingState::BUILDING_PLACEMENT);
    }
    // A frame of the scene, then the towers' re-targeting, as the container ticks it.
    void Frame() {
        battle.Step();
        towers.Tick();
    }
    template <class Condition>
    bool FramesUntil(Condition&& condition, float maxSeconds) {
        for (float elapsed = 0; elapsed < maxSeconds; elapsed += BattleScene::FrameSeconds) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
    void FramesFor(float seconds) {
        FramesUntil([] { return false; }, seconds);
    }
    // Runs a processing pass until it reports that it is done.
    template <class Pass>
    bool RunPass(Pass&& pass, float maxSeconds = 10) {
        bool done = false;
        pass([&done] { done = true; });
        return FramesUntil([&done] { return done; }, maxSeconds);
    }

    BuildingRepository repository;
    BuildingTargetRepository targets{repository};
    // What the camera sees, as a centre and half-extents: the board, the castle below it and the field the
    // enemies come down, from z = -9 to 14.
    WorldBounds screen{{0, 0, 2.5f}, {5, 5, 11.5f}};
    BattleScene battle;
    GameplayInventorySystem inventory;
    BuildingSlotGrid grid;
    BuildingPlacementHand hand;
    BuildingUnitSpawner spawner;
    SlotOrderSpawnBoard spawnBoard;
    SharedAbilityFactory sharedAbilities;
    GameplayBuildingFactory factory;
    BuildingPlacementSystem system;
    TowerUpdateIterator towers;
    BuildingUpgradeProcessor upgrades;
    MirrorBuildingProcessor mirrors;
    ResourceBuildingProcessor resources;

  private:
    BattleSetup Setup() {
        BattleSetup setup;
        setup.buildings = &targets;
        setup.screenBounds = &screen;
        return setup;
    }
    BuildingFactoryServices Services() {
        BuildingFactoryServices services;
        services.scene = &battle.GetScene();
        services.sharedUnitDataFactory = &battle.Battle().PlayerUnitFactory();
        services.unitRepositories = &battle.Battle().Repositories();
        services.sharedAbilityFactory = &sharedAbilities;
        services.abilityFactory = &battle.Battle().Abilities();
        services.buildingUnitSpawner = &spawner;
        services.spawnedUnitsTracker = &battle.Battle().SpawnedUnits();
        services.buildingSlotGrid = &grid;
        services.inventory = &inventory;
        services.buildingRepository = &repository;
        return services;
    }

    std::vector<Connection> _slotViews;
};

}  // namespace quorvane::test
