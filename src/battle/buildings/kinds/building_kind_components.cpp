/*
 * Enters the building kinds and their template parts into the component registry in one chained
 * call, so that content can create them by name.
 */
#include "battle/buildings/kinds/building_kind_components.h"

#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/ability_cast_trigger.h"
#include "battle/buildings/kinds/ally_death_ability_cast_listener.h"
#include "battle/buildings/kinds/cannon_look_direction.h"
#include "battle/buildings/kinds/cannon_shot_particle.h"
#include "battle/buildings/kinds/graveyard_building.h"
#include "battle/buildings/kinds/holy_beam_statue_visual.h"
#include "battle/buildings/kinds/mirror_building.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "engine/content/component_binding.h"

namespace quorvane {

// Each Register call returns something the next one can be chained on, so a further kind is one
// more link plus its include. Both power-up kinds are listed separately, because registering one
// class does not register another, even a related one. The function keeps no state of its own;
// everything goes into the registry passed in.
void RegisterBuildingKindComponents(ComponentRegistry& components) {
    components.Register<TowerBuilding>()
        .Register<AbilityCastBuilding>()
        .Register<UnitSpawnBuilding>()
        .Register<GraveyardBuilding>()
        .Register<MirrorBuilding>()
        .Register<PowerUpBuilding>()
        .Register<RandomPowerUpBuilding>()
        .Register<ResourceBuilding>()
        .Register<TowerBuildingAnimation>()
        .Register<AbilityCastTrigger>()
        .Register<AllyDeathAbilityCastListener>()
        .Register<CannonLookDirection>()
        .Register<CannonShotParticle>()
        .Register<HolyBeamStatueVisual>();
}

}  // namespace quorvane
