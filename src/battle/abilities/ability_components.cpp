#include "battle/abilities/ability_components.h"

#include "battle/abilities/components/cleave.h"
#include "battle/abilities/components/flying_components.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/components/timed_components.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_trigger_sphere.h"
#include "battle/abilities/objects/target_damage.h"
#include "battle/units/looks/skin_2d.h"
#include "battle/units/looks/unit_revived_skin.h"
#include "battle/units/looks/unit_size.h"
#include "battle/units/looks/unit_weapon_point_swappers.h"
#include "battle/units/unit_health_point_indicator.h"
#include "battle/units/unit_look_components.h"
#include "engine/content/component_binding.h"
#include "engine/content/node_template.h"

namespace quorvane {

void RegisterAbilityComponents(ComponentRegistry& components) {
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
        .Register<UnitLookDirection>()
        .Register<Skin2D>()
        .Register<UnitSize>()
        .Register<UnitRevivedSkin>()
        .Register<UnitWeaponPointSwapper>()
        .Register<UnitWeaponPointListSwapper>()
        .Register<FreezeGlobalRotation>()
        .Register<UnitHealthPointIndicator>();
}

}  // namespace quorvane
