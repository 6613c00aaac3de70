/*
 * Hands the authored radius and centre to the collider before the base class's OnCreated runs.
 */
#include "battle/abilities/objects/ability_trigger_sphere.h"

namespace quorvane {

void AbilityTriggerSphere::OnCreated() {
    SetRadius(radius);
    SetCenter(center);
    SetTrigger(true);
    SphereCollider::OnCreated();
}

}  // namespace quorvane
