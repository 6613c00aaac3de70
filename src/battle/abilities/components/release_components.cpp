/*
 * Ends ability objects on one condition each: distance, time, contact, a stopped particle effect,
 * or the death of the caster. ReadyToUse stores the object and resets the state for each use, and
 * a later update or callback releases it. The per-frame and particle paths check IsInPlay first,
 * so an object already released by something else is not released again.
 */
#include "battle/abilities/components/release_components.h"

#include "battle/abilities/components/component_stats.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/base_unit.h"
#include "engine/gfx/particle_system.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {

void ReleaseAfterDistance::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _startPosition = GetNode().WorldPosition();
    _sqrMaxDistance = maxDistance * maxDistance;
}

void ReleaseAfterDistance::Update(float) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    const glm::vec3 moved = GetNode().WorldPosition() - _startPosition;
    // Compares squares to spare a root: the default distance of 8 becomes 64. It measures the
    // straight line from the start, not the path travelled, so an object that circles near its
    // start stays in play.
    if (glm::dot(moved, moved) >= _sqrMaxDistance)
        _abilityObject->Release();
}

void ReleaseCountdown::Start(AbilityObject& abilityObject, float seconds) {
    _abilityObject = &abilityObject;
    _releaseDuration = seconds;
}

void ReleaseCountdown::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // With 0.25 left and frames of 0.1 the time goes to 0.15, 0.05 and -0.05, so the third frame
    // releases.
    _releaseDuration -= deltaTime;
    if (_releaseDuration < 0)
        _abilityObject->Release();
}

void ReleaseAfterDuration::ReadyToUse(AbilityObject& abilityObject) {
    Start(abilityObject, FinalStatOf(abilityObject, AbilityStatType::DURATION, 0));
}

void ReleaseByTime::ReadyToUse(AbilityObject& abilityObject) {
    Start(abilityObject, timeToRelease);
}

void ReleaseOnHit::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _hasTriggered = false;
}

void ReleaseOnHit::OnContact(IDamageable&) {
    if (_hasTriggered)
        return;
    // Set before the release, so that a further contact during or after it does nothing until the
    // next ReadyToUse.
    _hasTriggered = true;
    _abilityObject->Release();
}

void OnParticleCallbackRelease::OnEnabled() {
    // Connected on enabling and dropped on disabling, as the callback captures this component. The
    // effect may stop before ReadyToUse has stored an object, hence the null check inside.
    if (auto* particles = GetNode().GetComponent<ParticleSystem>())
        _stopped = particles->OnStopped.Connect([this] {
            if (_abilityObject != nullptr && _abilityObject->IsInPlay())
                _abilityObject->Release();
        });
}

void OnParticleCallbackRelease::OnDisabled() {
    _stopped.Disconnect();
}

void OnParticleCallbackRelease::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
}

void KillOwnerAbility::ReadyToUse(AbilityObject& abilityObject) {
    Ability* ability = abilityObject.Ability();
    // Stays null without an ability or when the caster is no unit; the object is then released
    // without a kill.
    BaseUnit* owner = ability ? AbilityTargetUtility::GetUnit(ability->Owner().Damageable) : nullptr;
    // Killing the caster may end the ability and release this object on its way.
    if (owner != nullptr)
        owner->Kill();
    if (abilityObject.IsInPlay())
        abilityObject.Release();
}

}  // namespace quorvane
