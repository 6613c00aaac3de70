/*
 * Enters in the KindRegistry the C++ types that content records of units, abilities, debuffs,
 * towers, buildings and upgrades can take, and ties the content folders to them.
 * RegisterUnitsKinds is the one entry point; it takes the simple families itself and passes the
 * same registry on to three helpers for the larger ones. A family with several kinds registers its
 * base and each derived type on its own line, while the folder call names just the base. Nothing
 * is kept here: all results go into the registry that the caller owns.
 */
#include "defs/units/units_kinds.h"

#include "defs/abilities/ability_data.h"
#include "defs/abilities/debuff_data.h"
#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/buildings/effect_modules.h"
#include "defs/buildings/tower_data.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/items/inventory_item_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/ability_upgrades.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/node_template.h"
#include "engine/content/record_binding.h"
#include "engine/gfx/rig_record.h"

namespace quorvane {
namespace {

// These modules get no folder, because they are written inside the record that holds them, such as
// a building card or an upgrade. The word Global in a type's name is not what counts later:
// ModularBuildingUpgrade::HasOnlyGlobalModules asks by a cast to IGlobalBuildingUpgradeModule.
void RegisterBuildingUpgradeModules(KindRegistry& kinds) {
    kinds.Register<BaseBuildingUpgradeModule>();
    kinds.Register<AddDebuffAbilityBuildingUpgradeModule>();
    kinds.Register<AddStatAbilityBuildingUpgradeModule>();
    kinds.Register<AddStatBuildingUpgradeModule>();
    kinds.Register<AddStatUnitBuildingUpgradeModule>();
    kinds.Register<FightStartBuffBuildingUpgradeModule>();
    kinds.Register<GlobalAddCurrentStatAbilityBuildingUpgradeModule>();
    kinds.Register<GlobalAddCurrentStatUnitBuildingUpgradeModule>();
    kinds.Register<GlobalAddStatAbilityBuildingUpgradeModule>();
    kinds.Register<GlobalAddStatUnitBuildingUpgradeModule>();
    kinds.Register<GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule>();
    kinds.Register<GlobalMultiplyStatAbilityBuildingUpgradeModule>();
    kinds.Register<GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule>();
    kinds.Register<LevelUpBuildingUpgradeModule>();
    kinds.Register<MultiplyStatAbilityBuildingUpgradeModule>();
    kinds.Register<MultiplyStatBuildingUpgradeModule>();
    kinds.Register<MultiplyStatUnitBuildingUpgradeModule>();
    kinds.Register<UnitsAmountRangeBuildingUpgradeModule>();
}

// The different building kinds share one folder, so a reference typed as BaseBuildingData can
// point to whichever of them the record is.
void RegisterBuildings(KindRegistry& kinds) {
    kinds.Register<BaseBuildingData>();
    kinds.Register<PlacedBuildingData>();
    kinds.Register<TowerBuildingData>();
    kinds.Register<UnitSpawnBuildingData>();
    kinds.Register<PowerUpBuildingData>();
    kinds.Register<CastleBuildingData>();
    kinds.Register<MirrorBuildingData>();
    kinds.Register<ResourceBuildingData>();
    kinds.Register<AbilityCastBuildingData>();
    kinds.Register<GraveyardBuildingData>();
    kinds.Register<ActionCardData>();
    kinds.Register<BuffBuildingData>();
    kinds.Register<RandomBuffBuildingData>();
    kinds.Register<LevelUpBuildingData>();
    kinds.Register<DestroyExpandBuildingData>();
    kinds.Register<ResourceBuffBuildingData>();
    kinds.Register<ReforgeBuildingData>();
    kinds.Register<DeconstructBuildingData>();
    kinds.AddFolder<BaseBuildingData>("buildings");
    // A collection is a record type of its own rather than a kind of building, hence the separate
    // folder.
    kinds.Register<BuildingDataCollection>();
    kinds.AddFolder<BuildingDataCollection>("building_collections");
}

// The unit upgrade modules have no kind: no unit upgrade kind exists to hold them.
void RegisterUpgrades(KindRegistry& kinds) {
    // This base is abstract, so an upgrade record has to be one of the derived kinds below. The
    // ability upgrades live in the same folder as the others, since they derive from
    // BaseGameplayUpgrade through BaseAbilityUpgrade.
    kinds.Register<BaseGameplayUpgrade>();
    kinds.Register<AddBuildingUpgrade>();
    kinds.Register<AddRandomBuildingCardsUpgrade>();
    kinds.Register<ModularBuildingUpgrade>();
    kinds.Register<RestoreCastleHealthUpgrade>();
    kinds.Register<UnlockRandomCellsUpgrade>();
    kinds.Register<AddCastleUpgrade>();
    kinds.Register<AddInventoryItemUpgrade>();
    kinds.Register<RewardUpgrade>();
    kinds.Register<BaseAbilityUpgrade>();
    kinds.Register<AddDeathAbilityUpgrade>();
    kinds.Register<AddSecondaryAbilityUpgrade>();
    kinds.Register<ModularAbilityUpgrade>();
    kinds.Register<BundleAbilityUpgrade>();
    kinds.AddFolder<BaseGameplayUpgrade>("upgrades");

    // Like the building modules, these are nested in their holder, here a ModularAbilityUpgrade,
    // and so have no folder.
    kinds.Register<BaseAbilityUpgradeModule>();
    kinds.Register<AddStatAbilityUpgradeModule>();
    kinds.Register<MultiplyStatAbilityUpgradeModule>();
    kinds.Register<AddDebuffAbilityUpgradeModule>();
    kinds.Register<AddHitEffectAbilityUpgradeModule>();
    kinds.Register<AddSourceEffectAbilityUpgradeModule>();
    kinds.Register<AddCastOnHitAbilityUpgradeModule>();
}

}  // namespace

// Each folder is added after the type it holds has been registered; keep that order when adding a
// family.
void RegisterUnitsKinds(KindRegistry& kinds) {
    kinds.Register<UnitData>();
    kinds.AddFolder<UnitData>("units");
    kinds.Register<AbilityData>();
    kinds.AddFolder<AbilityData>("abilities");
    // One folder holds the base and the four special debuffs, so code that refers to a debuff,
    // such as AddDebuffAbilityUpgradeModule, needs just the base type.
    kinds.Register<BaseDebuffData>();
    kinds.Register<ExtraDamageDebuffData>();
    kinds.Register<FireDebuffData>();
    kinds.Register<SlowDownDebuffData>();
    kinds.Register<StunDebuffData>();
    kinds.AddFolder<BaseDebuffData>("debuffs");
    kinds.Register<TowerData>();
    kinds.AddFolder<TowerData>("towers");
    RegisterBuildingUpgradeModules(kinds);
    RegisterBuildings(kinds);
    RegisterUpgrades(kinds);
}

}  // namespace quorvane
