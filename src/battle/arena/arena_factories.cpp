/*
 * Gives the arena's buildings and units their side after the stage game's factories have made
 * them. A creation call runs the inherited version first, then the result gets its side's marks
 * and, for buildings, its physics layer. For the opponent, the stat hooks also pass on the
 * multipliers held by ArenaEnemyStaticStatSystem, so that system has to be initialized before the
 * opponent's stats are filled.
 */
#include "battle/arena/arena_factories.h"

#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_layer_helper.h"
#include "battle/arena/arena_side_marks.h"
#include "battle/arena/arena_unit_factory.h"
#include "battle/arena/unit_type_sprite_swapper.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/tower_stats.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "engine/scene/node.h"

namespace quorvane {

// Side() is virtual, so this one routine serves both boards: the derived factory decides which
// layer and which marks the building ends up with.
void ArenaBuildingFactory::ApplySide(BaseBuilding& building) const {
    // Layers are optional; without them the colliders keep the layer they were made with, and the
    // marks are still set.
    if (_layers != nullptr)
        ArenaLayerHelper::SetUnitLayer(building.GetNode(), *_layers, Side());
    // A template without a swapper of its own gets the arena's side marks.
    if (building.GetNode().GetComponentInChildren<UnitTypeSpriteSwapper>() == nullptr)
        ArenaSideMarks::AddBuildingMarks(building.GetNode(), {1.9f, 0.95f});
    // The search is repeated because the swapper may have been added just above. It has to find
    // one by now, as the result is used without a null check.
    building.GetNode().GetComponentInChildren<UnitTypeSpriteSwapper>()->SetSide(Side());
}

// Follows the same order as ApplySide, but sets no layer and takes the side from _side, not from a
// virtual call.
BaseUnit* ArenaUnitFactory::CreateUnit(const UnitData& unitData) {
    BaseUnit* unit = UnitFactory::CreateUnit(unitData);
    // The inherited factory may return no unit; that is passed on to the caller before the node is
    // touched.
    if (unit == nullptr)
        return nullptr;
    if (unit->GetNode().GetComponentInChildren<UnitTypeSpriteSwapper>() == nullptr)
        ArenaSideMarks::AddUnitMarks(unit->GetNode(), {1.4f, 0.7f});
    unit->GetNode().GetComponentInChildren<UnitTypeSpriteSwapper>()->SetSide(_side);
    return unit;
}

// The runtime is moved into the inherited factory, so it must not be used here afterwards. Sided
// then marks the finished building and returns the same reference, which lets the creation
// overrides below share this one-line shape.
BaseBuilding& ArenaBuildingFactory::CreateUnitSpawnBuilding(const BaseBuildingData& data,
                                                            std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateUnitSpawnBuilding(data, std::move(runtime)));
}

BaseBuilding& ArenaBuildingFactory::CreateTowerBuilding(const BaseBuildingData& data,
                                                        std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateTowerBuilding(data, std::move(runtime)));
}

BaseBuilding& ArenaBuildingFactory::CreateAbilityCastBuilding(const BaseBuildingData& data,
                                                              std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateAbilityCastBuilding(data, std::move(runtime)));
}

BaseBuilding& ArenaBuildingFactory::CreateUpgradeBuilding(const BaseBuildingData& data,
                                                          std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateUpgradeBuilding(data, std::move(runtime)));
}

BaseBuilding& ArenaBuildingFactory::CreateMirrorBuilding(const BaseBuildingData& data,
                                                         std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateMirrorBuilding(data, std::move(runtime)));
}

BaseBuilding& ArenaBuildingFactory::CreateResourceBuilding(const BaseBuildingData& data,
                                                           std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateResourceBuilding(data, std::move(runtime)));
}

BaseBuilding& ArenaBuildingFactory::CreateGraveyardBuilding(const BaseBuildingData& data,
                                                            std::unique_ptr<BuildingRuntime> runtime) {
    return Sided(GameplayBuildingFactory::CreateGraveyardBuilding(data, std::move(runtime)));
}

// The inherited step fills the tower's stats first and the tier's multipliers go on top. In the
// other order, filling could overwrite them. The constructor hands the base a null tower stats
// repository, so no stat sheet of the player's reaches these towers.
void EnemyArenaBuildingFactory::InitializeTowerStats(const TowerBuildingData& data,
                                                     BuildingRuntime& runtime) {
    ArenaBuildingFactory::InitializeTowerStats(data, runtime);
    ScaleStats(runtime);
}

// Buildings that cast abilities keep their figures in the same TowerStats, so the scaling is
// shared with towers.
void EnemyArenaBuildingFactory::InitializeAbilityCastStats(const AbilityCastBuildingData& data,
                                                           BuildingRuntime& runtime) {
    ArenaBuildingFactory::InitializeAbilityCastStats(data, runtime);
    ScaleStats(runtime);
}

// Call it once per filled runtime, since it applies a change to the multipliers and a second call
// would apply that change again.
void EnemyArenaBuildingFactory::ScaleStats(BuildingRuntime& runtime) const {
    TowerStats& stats = runtime.TowerStats();
    // The change is the distance from 1: a tier multiplier of 1.3 passes 0.3, and the default of 1
    // passes 0.
    stats.ChangeStatMultipliers(UnitStatType::HP, _enemyStatSystem.HpMultiplier() - 1);
    stats.ChangeStatMultipliers(UnitStatType::DAMAGE, _enemyStatSystem.DamageMultiplier() - 1);
}

// The multipliers are read when the shared unit's stats are set up, not followed later, so a
// shared unit made before the rating is applied keeps the default strength. The unit data is not
// needed, because the change is the same for any unit.
void ArenaEnemySharedUnitFactory::InitializeModifiedStats(const UnitData& /*unitData*/,
                                                          SharedUnit& sharedUnit) {
    UnitStats& stats = sharedUnit.UnitStats();
    stats.ChangeStatMultipliers(UnitStatType::HP, _enemyStatSystem.HpMultiplier() - 1);
    stats.ChangeStatMultipliers(UnitStatType::DAMAGE, _enemyStatSystem.DamageMultiplier() - 1);
}

}  // namespace quorvane
