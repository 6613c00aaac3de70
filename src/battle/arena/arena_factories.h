#pragma once
// The arena's board factories. Both boards build from the same cards; each factory puts what it makes on
// its side (the ally and enemy unit repositories, the layer) and fills the stats: the player's from the
// stat sheet as in a stage, the opponent's from the authored values times the tier's multipliers.

#include "battle/buildings/building_factory.h"
#include "battle/units/shared_unit_factory.h"

namespace quorvane {

class ArenaEnemyStaticStatSystem;
class PhysicsLayers;

class ArenaBuildingFactory : public GameplayBuildingFactory {
  public:
    ArenaBuildingFactory(const BuildingFactoryServices& services,
                         const TowerStaticStatsRepository* towerStats, const PhysicsLayers* layers)
        : GameplayBuildingFactory(services, towerStats), _layers(layers) {}

    // Puts the building's tree on the side's layer.
    void ApplySide(BaseBuilding& building) const;

  protected:
    BaseBuilding& CreateUnitSpawnBuilding(const BaseBuildingData& data,
                                          std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateTowerBuilding(const BaseBuildingData& data,
                                      std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateAbilityCastBuilding(const BaseBuildingData& data,
                                            std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateUpgradeBuilding(const BaseBuildingData& data,
                                        std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateMirrorBuilding(const BaseBuildingData& data,
                                       std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateResourceBuilding(const BaseBuildingData& data,
                                         std::unique_ptr<BuildingRuntime> runtime) override;
    BaseBuilding& CreateGraveyardBuilding(const BaseBuildingData& data,
                                          std::unique_ptr<BuildingRuntime> runtime) override;

  private:
    BaseBuilding& Sided(BaseBuilding& building) const {
        ApplySide(building);
        return building;
    }

    const PhysicsLayers* _layers;
};

class PlayerArenaBuildingFactory final : public ArenaBuildingFactory {
  public:
    using ArenaBuildingFactory::ArenaBuildingFactory;
    UnitType Side() const override { return UnitType::PLAYER; }
};

class EnemyArenaBuildingFactory final : public ArenaBuildingFactory {
  public:
    EnemyArenaBuildingFactory(const BuildingFactoryServices& services, const PhysicsLayers* layers,
                              const ArenaEnemyStaticStatSystem& enemyStatSystem)
        : ArenaBuildingFactory(services, nullptr, layers), _enemyStatSystem(enemyStatSystem) {}
    UnitType Side() const override { return UnitType::ENEMY; }

  protected:
    void InitializeTowerStats(const TowerBuildingData& data, BuildingRuntime& runtime) override;
    void InitializeAbilityCastStats(const AbilityCastBuildingData& data, BuildingRuntime& runtime) override;

  private:
    void ScaleStats(BuildingRuntime& runtime) const;

    const ArenaEnemyStaticStatSystem& _enemyStatSystem;
};

// The opponent's shared units: authored stats, health and damage grown by the tier's multipliers.
class ArenaEnemySharedUnitFactory final : public BaseSharedUnitFactory {
  public:
    ArenaEnemySharedUnitFactory(SharedAbilityFactory& sharedAbilityFactory,
                                const ArenaEnemyStaticStatSystem& enemyStatSystem)
        : BaseSharedUnitFactory(sharedAbilityFactory), _enemyStatSystem(enemyStatSystem) {}

  protected:
    void InitializeModifiedStats(const UnitData& unitData, SharedUnit& sharedUnit) override;

  private:
    const ArenaEnemyStaticStatSystem& _enemyStatSystem;
};

}  // namespace quorvane
