/*
 * Sets which component classes a node template may name. RegisterAbilityObjectTemplates is the
 * outer step: it registers the template kind, then passes one ComponentRegistry through the
 * Register functions for abilities, unit parts, buildings, pickups, spawn layouts, scenery and
 * visuals. RegisterAbilityComponents adds the ability share and calls the unit looks' function
 * itself. Both work only on the registry handed in by the caller and keep no state of their own.
 */
#include "battle/abilities/ability_components.h"

#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/arrows_rain.h"
#include "battle/abilities/components/ballistic_explosive.h"
#include "battle/abilities/components/ballistic_movement.h"
#include "battle/abilities/components/beams.h"
#include "battle/abilities/components/black_hole.h"
#include "battle/abilities/components/chain.h"
#include "battle/abilities/components/cleave.h"
#include "battle/abilities/components/destination_reactions.h"
#include "battle/abilities/components/flying_components.h"
#include "battle/abilities/components/ground_fields.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/components/ice_rain.h"
#include "battle/abilities/components/impact_explosion.h"
#include "battle/abilities/components/line_beams.h"
#include "battle/abilities/components/meteor.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/components/release_components.h"
#include "battle/abilities/components/roots.h"
#include "battle/abilities/components/scaling_components.h"
#include "battle/abilities/components/shuriken.h"
#include "battle/abilities/components/side_visual_swapper.h"
#include "battle/abilities/components/straight_flyers.h"
#include "battle/abilities/components/strike_areas.h"
#include "battle/abilities/components/strike_beams.h"
#include "battle/abilities/components/taunt_and_summon.h"
#include "battle/abilities/components/timed_components.h"
#include "battle/abilities/components/tornado.h"
#include "battle/abilities/components/wall_bounce.h"
#include "battle/abilities/components/war_airship.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_trigger_sphere.h"
#include "battle/abilities/objects/target_damage.h"
#include "battle/buildings/building_components.h"
#include "battle/buildings/kinds/building_kind_components.h"
#include "battle/run/layout/scenery_sprite.h"
#include "battle/run/run_progress_kinds.h"
#include "battle/spawning/slot_grid_spawn_layout.h"
#include "battle/units/looks/unit_looks.h"
#include "battle/units/unit_health_point_indicator.h"
#include "battle/units/unit_look_components.h"
#include "battle/units/unit_parts.h"
#include "core/visuals/visual_components.h"
#include "engine/content/component_binding.h"
#include "engine/content/node_template.h"

namespace quorvane {

// Everything goes through the caller's one KindRegistry, so templates and the components they name
// are set up together. A new family of components needs its own call in this list; without it,
// this setup does not cover its classes.
void RegisterAbilityObjectTemplates(KindRegistry& kinds) {
    // Registers the kind under the name "templates", ahead of the component types that its entries
    // may use.
    RegisterNodeTemplates(kinds, "templates");
    // A local built over `kinds` and gone when the function returns, so whatever is to last has to
    // be held by `kinds`.
    ComponentRegistry components(kinds);
    // Brings in the unit look components too, so they need no call of their own below.
    RegisterAbilityComponents(components);
    RegisterUnitPartComponents(components);
    RegisterBuildingComponents(components);
    RegisterBuildingKindComponents(components);
    RegisterRunPickupComponents(components);
    RegisterSpawnLayoutComponents(components);
    RegisterSceneryComponents(components);
    RegisterVisualComponents(components);
}

// When called alone, it covers only the ability and unit look components; templates that name
// building parts, pickups or scenery need the fuller setup above.
void RegisterAbilityComponents(ComponentRegistry& components) {
    RegisterUnitLookComponents(components);
    // Templates name a component by its class name, so renaming a class here means changing the
    // content as well, and a new class needs both its header included above and an entry in this
    // chain. The chain also holds some unit classes, such as UnitLookDirection and
    // UnitHealthPointIndicator, so look here as well as in RegisterUnitPartComponents when tracing
    // a unit's parts.
    components.Register<AbilityObject>()
        .Register<AbilityTriggerSphere>()
        .Register<TargetDamageApplier>()
        .Register<TargetDamageTrigger>()
        .Register<DamageOnHit>()
        .Register<DamageOnHitPenetration>()
        .Register<DamageOnHitPiercing>()
        .Register<ExplodeOnHit>()
        .Register<DamageTick>()
        .Register<ExplodeOnEnable>()
        .Register<ExplodeWithDelay>()
        .Register<Cleave>()
        .Register<BouncingCard>()
        .Register<DeathScythe>()
        .Register<AbilitySprite>()
        .Register<AbilityParticles>()
        .Register<SideVisualSwapper>()
        .Register<BallisticMovement>()
        .Register<BallisticExplosive>()
        .Register<ForwardMovement>()
        .Register<DisableColliderOnDestinationReached>()
        .Register<ReleaseOnDestinationReached>()
        .Register<ExplodeOnDestinationReached>()
        .Register<FadeInOnDestinationReached>()
        .Register<ArrowsRain>()
        .Register<ArrowsRainParticle>()
        .Register<IceRain>()
        .Register<IceRainPiece>()
        .Register<ImpactExplosion>()
        .Register<KillOwnerAbility>()
        .Register<ReleaseAfterDistance>()
        .Register<ReleaseAfterDuration>()
        .Register<ReleaseByTime>()
        .Register<ReleaseOnHit>()
        .Register<OnParticleCallbackRelease>()
        .Register<ScaleByRadius>()
        .Register<ScaleByStat>()
        .Register<AbilityParticleRadius>()
        .Register<WallBounce>()
        .Register<Meteor>()
        .Register<ShotgunBullet>()
        .Register<Shuriken>()
        .Register<SineWaveMovement>()
        .Register<Beam>()
        .Register<BeamBlast>()
        .Register<Chain>()
        .Register<ChainSegment>()
        .Register<HolyBeam>()
        .Register<FlameThrowerCone>()
        .Register<PoisonFlask>()
        .Register<BurningGround>()
        .Register<BurningGroundOnExplosion>()
        .Register<BurningGroundAura>()
        .Register<BlackHole>()
        .Register<JiggerLineRendererBeam>()
        .Register<SatelliteBeam>()
        .Register<SpriteBeamBlast>()
        .Register<TargetBeam>()
        .Register<Roots>()
        .Register<TauntAura>()
        .Register<Tornado>()
        .Register<SpawnUnit>()
        .Register<WarAirship>()
        .Register<WarAirshipRocket>()
        .Register<AbilityLine>()
        .Register<AbilityTrail>()
        .Register<UnitLookDirection>()
        .Register<FreezeGlobalRotation>()
        .Register<UnitHealthPointIndicator>();
}

}  // namespace quorvane
