// How the factory makes each kind: the card's template cloned, then the kind's construction with what
// that kind needs of the board and the battle.

#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/graveyard_building.h"
#include "battle/buildings/kinds/mirror_building.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/buildings/kinds/random_target_highlights.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <stdexcept>

namespace quorvane {
namespace {

// Turns a service that may be null into a reference for the kinds that cannot do without it. A
// missing one stops the build with a message that names it, such as "The building factory has no
// slot grid".
template <class Service>
Service& Need(Service* service, const char* name) {
    if (service == nullptr)
        throw std::logic_error(std::string("The building factory has no ") + name);
    return *service;
}

// Gives null when the board has no shared ability factory or the card has no main ability. The
// building is then constructed without one, where Need would have thrown. The caller owns the
// result.
std::unique_ptr<SharedAbility> MainAbility(SharedAbilityFactory* factory, const AbilityData* ability) {
    if (factory == nullptr || ability == nullptr)
        return nullptr;
    return factory->Get(*ability);
}

}  // namespace

// Defined here and not in the header, so a creator in another source file cannot instantiate it
// for a new kind. The lookup comes first because a template may already carry the component with
// its authored values; adding one regardless would leave two on the clone.
template <class Kind>
Kind& BuildingFactory::InstantiateKind(const BaseBuildingData& data) {
    Node& node = InstantiateTemplate(data);
    if (Kind* kind = node.GetComponent<Kind>())
        return *kind;
    return node.AddComponent<Kind>();
}

BaseBuilding& BuildingFactory::CreateUnitSpawnBuilding(const BaseBuildingData& data,
                                                       std::unique_ptr<BuildingRuntime> runtime) {
    auto& building = InstantiateKind<UnitSpawnBuilding>(data);
    // The cast is unchecked. CreateBuilding has matched the card's type before it calls a creator,
    // and a derived factory that calls one directly has to pass the matching card too.
    building.Construct(static_cast<const UnitSpawnBuildingData&>(data), std::move(runtime),
                       Need(_services.buildingUnitSpawner, "building unit spawner"));
    return building;
}

BaseBuilding& BuildingFactory::CreateUpgradeBuilding(const BaseBuildingData& data,
                                                     std::unique_ptr<BuildingRuntime> runtime) {
    const auto& card = static_cast<const PowerUpBuildingData&>(data);
    // A RandomPowerUpBuilding in the template is found as the power-up it is.
    PowerUpBuilding& building = InstantiateKind<PowerUpBuilding>(data);
    // The random preview, when the scene shows one, names the buildings an instant random card takes.
    building.Inject(_cellsProviderFactory, _services.scene != nullptr
                                               ? _services.scene->Service<IRandomTargetHighlights>()
                                               : nullptr);
    // Inject runs before Construct, so the cell providers and the highlights are in place during
    // construction.
    building.Construct(card, std::move(runtime));
    return building;
}

BaseBuilding& BuildingFactory::CreateMirrorBuilding(const BaseBuildingData& data,
                                                    std::unique_ptr<BuildingRuntime> runtime) {
    auto& building = InstantiateKind<MirrorBuilding>(data);
    // The grid goes in as an argument because CreateBuilding calls SetBuildingSlotGrid only after
    // this method returns, too late for Construct.
    building.Construct(static_cast<const MirrorBuildingData&>(data), std::move(runtime),
                       Need(_services.buildingUnitSpawner, "building unit spawner"),
                       Need(_services.buildingSlotGrid, "slot grid"));
    return building;
}

BaseBuilding& BuildingFactory::CreateResourceBuilding(const BaseBuildingData& data,
                                                      std::unique_ptr<BuildingRuntime> runtime) {
    auto& building = InstantiateKind<ResourceBuilding>(data);
    // Construct takes no board service here; the inventory arrives afterwards through
    // SetGameplayInventorySystem and is not yet set while this runs.
    building.Construct(static_cast<const ResourceBuildingData&>(data), std::move(runtime));
    return building;
}

BaseBuilding& BuildingFactory::CreateGraveyardBuilding(const BaseBuildingData& data,
                                                       std::unique_ptr<BuildingRuntime> runtime) {
    auto& building = InstantiateKind<GraveyardBuilding>(data);
    // Of the creators in the base class, only this one reads a unit repository, and it takes the
    // player's. A board that lacks the repositories, the spawner or the tracker gets a logic_error
    // when a graveyard is built.
    UnitRepositoryFactory& repositories = Need(_services.unitRepositories, "unit repositories");
    building.Construct(static_cast<const GraveyardBuildingData&>(data), std::move(runtime),
                       *repositories.GetRepository(UnitType::PLAYER),
                       Need(_services.buildingUnitSpawner, "building unit spawner"),
                       Need(_services.spawnedUnitsTracker, "spawned-units tracker"));
    return building;
}

BaseBuilding& GameplayBuildingFactory::CreateTowerBuilding(const BaseBuildingData& data,
                                                           std::unique_ptr<BuildingRuntime> runtime) {
    // GetBuildingRuntime has already filled the runtime's stats through InitializeTowerStats, so
    // they are ready when Construct takes the record.
    const auto& card = static_cast<const TowerBuildingData&>(data);
    auto& building = InstantiateKind<TowerBuilding>(data);
    UnitRepositoryFactory& repositories = Need(Services().unitRepositories, "unit repositories");
    // The three PLAYER arguments must name the same side: they select the tower's own units, its
    // enemies and the side it fights for. They agree with Side(), which this class leaves at its
    // default.
    building.Construct(card, std::move(runtime), *repositories.GetRepository(UnitType::PLAYER),
                       *repositories.GetEnemyRepository(UnitType::PLAYER),
                       MainAbility(Services().sharedAbilityFactory, card.MainAbility()),
                       Need(Services().abilityFactory, "ability factory"), UnitType::PLAYER);
    return building;
}

// Follows the same steps as CreateTowerBuilding, with the same services and side but another card
// type and component. A change to what Construct receives there usually has to be weighed here as
// well.
BaseBuilding& GameplayBuildingFactory::CreateAbilityCastBuilding(const BaseBuildingData& data,
                                                                 std::unique_ptr<BuildingRuntime> runtime) {
    const auto& card = static_cast<const AbilityCastBuildingData&>(data);
    auto& building = InstantiateKind<AbilityCastBuilding>(data);
    UnitRepositoryFactory& repositories = Need(Services().unitRepositories, "unit repositories");
    building.Construct(card, std::move(runtime), *repositories.GetRepository(UnitType::PLAYER),
                       *repositories.GetEnemyRepository(UnitType::PLAYER),
                       MainAbility(Services().sharedAbilityFactory, card.MainAbility()),
                       Need(Services().abilityFactory, "ability factory"), UnitType::PLAYER);
    return building;
}

}  // namespace quorvane
