#include "battle/abilities/ability_components.h"

#include "battle/abilities/components/cleave.h"
#include "battle/abilities/components/flying_components.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/components/timed_components.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_trigger_sphere.h"
#include "battle/abilities/objects/target_damage.h"
#include "battle/units/looks/unit_looks.h"
#include "battle/units/unit_health_point_indicator.h"
#include "battle/units/unit_look_components.h"
#include "engine/content/component_binding.h"
#include "engine/content/node_template.h"

namespace quorvane {

void RegisterAbilityComponents(ComponentRegistry& components) {
    RegisterUnitLookComponents(components);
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
        .Register<FreezeGlobalRotation>()
        .Register<UnitHealthPointIndicator>();
}

}  // namespace quorvane
