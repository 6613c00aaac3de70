#pragma once
// Turns a building card into a live building of one board: the card's template cloned into the scene,
// its runtime record with its own shared unit (for buildings that field units, carrying the run's changes
// to that unit type so far) and its stats, and the kind's construction, then the board's collaborators
// handed over and every hit shown as a floating number. The building is neither on a slot nor listed:
// card play does both.
//
// Each board has a factory of its own. The stage's (GameplayBuildingFactory) fills tower stats from the
// stat sheet; other boards derive their own.

#include "battle/board/grid_position.h"
#include "battle/buildings/kinds/power_up_cells_providers.h"
#include "defs/units/unit_types.h"

#include <memory>

namespace quorvane {

class AbilityFactory;
class AbilitySpawnedUnitsTracker;
class AbilityCastBuildingData;
class BaseBuilding;
class BaseBuildingData;
class BaseSharedUnitFactory;
class BuildingRepository;
class BuildingRuntime;
class BuildingSlotGrid;
class BuildingUnitSpawner;
class GameplayInventorySystem;
class IDamageNumbers;
class IRunUnitUpgrades;
class Node;
struct NodeTemplate;
class Scene;
class SharedAbilityFactory;
class SharedUnit;
class TowerBuildingData;
class TowerData;
class TowerStaticStatsRepository;
class UnitRepositoryFactory;

// What the factory builds with; the optional ones may be null (a board without a run has no inventory).
struct BuildingFactoryServices {
    Scene* scene = nullptr;
    // Where building objects are made; null: scene roots.
    Node* parent = nullptr;
    IDamageNumbers* damageNumbers = nullptr;
    BaseSharedUnitFactory* sharedUnitDataFactory = nullptr;
    UnitRepositoryFactory* unitRepositories = nullptr;
    SharedAbilityFactory* sharedAbilityFactory = nullptr;
    AbilityFactory* abilityFactory = nullptr;
    BuildingUnitSpawner* buildingUnitSpawner = nullptr;
    AbilitySpawnedUnitsTracker* spawnedUnitsTracker = nullptr;
    BuildingSlotGrid* buildingSlotGrid = nullptr;
    GameplayInventorySystem* inventory = nullptr;
    BuildingRepository* buildingRepository = nullptr;
    // The run's changes to unit types, made on each new building's own shared unit; null: none.
    const IRunUnitUpgrades* runUnitUpgrades = nullptr;
};

class BuildingFactory {
  public:
    explicit BuildingFactory(const BuildingFactoryServices& services) : _services(services) {}
    virtual ~BuildingFactory() = default;

    // Throws when the card has no template ("Building template of building data is missing: <name>") or
    // is not a building that stands ("Unknown building type: <class>").
    BaseBuilding& CreateBuilding(const BaseBuildingData& data, GridPosition slotPosition);
    std::unique_ptr<BuildingRuntime> GetBuildingRuntime(const BaseBuildingData& data,
                                                        GridPosition slotPosition);

    const BuildingFactoryServices& Services() const { return _services; }
    // The side the board's buildings fight for: its own units are their allies. A stage's board is the
    // player's.
    virtual UnitType Side() const { return UnitType::PLAYER; }

  protected:
    virtual BaseBuilding& CreateUnitSpawnBuilding(const BaseBuildingData& data,
                                                  std::unique_ptr<BuildingRuntime> runtime);
    virtual BaseBuilding& CreateTowerBuilding(const BaseBuildingData& data,
                                              std::unique_ptr<BuildingRuntime> runtime) = 0;
    virtual BaseBuilding& CreateAbilityCastBuilding(const BaseBuildingData& data,
                                                    std::unique_ptr<BuildingRuntime> runtime) = 0;
    virtual BaseBuilding& CreateUpgradeBuilding(const BaseBuildingData& data,
                                                std::unique_ptr<BuildingRuntime> runtime);
    virtual BaseBuilding& CreateMirrorBuilding(const BaseBuildingData& data,
                                               std::unique_ptr<BuildingRuntime> runtime);
    virtual BaseBuilding& CreateResourceBuilding(const BaseBuildingData& data,
                                                 std::unique_ptr<BuildingRuntime> runtime);
    virtual BaseBuilding& CreateGraveyardBuilding(const BaseBuildingData& data,
                                                  std::unique_ptr<BuildingRuntime> runtime);
    virtual void InitializeTowerStats(const TowerBuildingData& /*data*/, BuildingRuntime& /*runtime*/) {}
    virtual void InitializeAbilityCastStats(const AbilityCastBuildingData& /*data*/,
                                            BuildingRuntime& /*runtime*/) {}

    // The card's template cloned under the factory's parent; its building component is the kind's.
    Node& InstantiateTemplate(const BaseBuildingData& data);
    // The kind's component of the clone, added when the template does not carry it.
    template <class Kind>
    Kind& InstantiateKind(const BaseBuildingData& data);

  private:
    // A shared unit made for a building joins the run late: it takes the run's unit changes so far.
    void ApplyRunUnitUpgrades(SharedUnit& sharedUnit) const;

    BuildingFactoryServices _services;
    // One set of neighbour providers for every power-up of the board.
    PowerUpCellsProviderFactory _cellsProviderFactory;
};

// The stage's factory: towers and ability-cast buildings fire from the player's side, with their stats
// from the stat sheet (or their authored stats without one).
class GameplayBuildingFactory : public BuildingFactory {
  public:
    GameplayBuildingFactory(const BuildingFactoryServices& services,
                            const TowerStaticStatsRepository* towerStats)
        : BuildingFactory(services), _towerStats(towerStats) {}

  protected:
    BaseBuilding& CreateTowerBuilding(const BaseBuildingData& data,
                                      std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateAbilityCastBuilding(const BaseBuildingData& data,
                                            std::unique_ptr<BuildingRuntime> runtime) override;
    void InitializeTowerStats(const TowerBuildingData& data, BuildingRuntime& runtime) override;
    void InitializeAbilityCastStats(const AbilityCastBuildingData& data, BuildingRuntime& runtime) override;

  private:
    void FillStats(const TowerData* towerData, BuildingRuntime& runtime);

    const TowerStaticStatsRepository* _towerStats;
};

}  // namespace quorvane
