/*
 * Passes an ability's preparing and cast signals to an animator, as a lasting bool and a one-shot
 * trigger.
 */
#include "battle/buildings/kinds/tower_building_animation.h"

#include "engine/gfx/animator.h"
#include "engine/scene/node.h"

namespace quorvane {

void TowerBuildingAnimation::OnCreated() {
    // An animator given to the constructor is kept; the search only fills a null.
    if (_animator == nullptr)
        _animator = GetNode().GetComponentInChildren<Animator>();
}

void TowerBuildingAnimation::SetPreparingCastStatus(bool isPreparing) {
    if (_animator != nullptr)
        _animator->SetBool(PREPARING_ATTACK, isPreparing);
}

void TowerBuildingAnimation::TriggerCast() {
    if (_animator != nullptr)
        _animator->SetTrigger(EXECUTING_ATTACK);
}

}  // namespace quorvane
