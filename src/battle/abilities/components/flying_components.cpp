/*
 * Flies two pooled objects and deals their hits. The card homes on one target per frame update,
 * and every hit or lost target leads to a new pick or to the end of the flight. The scythe moves
 * in fixed steps, first along a set direction and then toward its owner, with both legs sharing
 * the same braking fields. ReadyToUse has to run before either moves, because it stores the object
 * and wipes the state of the last flight. Dealing damage can end the ability or the object, so the
 * card checks both before going on.
 */
#include "battle/abilities/components/flying_components.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// Reads the value once, so a stat that changes later does not affect a flight under way. Without
// an ability the default stands in.
float FinalStat(AbilityObject& object, AbilityStatType stat, float defaultValue) {
    Ability* ability = object.Ability();
    return ability ? ability->Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value() : defaultValue;
}

}  // namespace

void BouncingCard::OnCreated() {
    // An empty or unknown path falls back to the card's own node, so _spin is never null once the
    // card is created.
    Node* found = _spinTransform.empty() ? nullptr : GetNode().Find(_spinTransform);
    _spin = found != nullptr ? found : &GetNode();
}

void BouncingCard::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // Units hit on the previous flight would otherwise be passed over on this one.
    _hitUnits.clear();
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    _spin->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Rounds instead of cutting off, so a computed 2.9999 gives 3 bounces and not 2.
    _remainingBounces =
        static_cast<int>(std::nearbyint(FinalStat(abilityObject, AbilityStatType::BOUNCE_AMOUNT, 0)));
    // The launch height is kept for the whole flight; only the target's x and z are followed.
    _positionY = GetNode().WorldPosition().y;
    _currentTarget = DamageableHandle(GetInitialTarget());
    _isFlying = static_cast<bool>(_currentTarget);
    if (!_isFlying)
        abilityObject.Release();
}

// The ability's own aim wins if that target can still take damage; otherwise the first target is
// picked at random, like every later one.
IDamageable* BouncingCard::GetInitialTarget() {
    Ability* ability = _abilityObject->Ability();
    if (ability != nullptr)
        if (ITargetProvider* enemies = ability->Modules().EnemyTargetProvider()) {
            IDamageable* aimed = enemies->GetTargetPosition(*ability).GetTarget();
            if (aimed != nullptr && aimed->CanTakeDamage())
                return aimed;
        }
    return FindNextTarget();
}

BaseUnit* BouncingCard::FindNextTarget() {
    Ability* ability = _abilityObject->Ability();
    UnitRepository* enemies = ability ? ability->Owner().EnemyRepository : nullptr;
    if (enemies == nullptr)
        return nullptr;
    // The range is measured from where the card is now, so each bounce can reach further from the
    // owner.
    const float range = _isBounceRangeUnlimited ? std::numeric_limits<float>::max() : _bounceRange;
    return enemies->GetRandomTargetableUnit(GetNode().WorldPosition(), range, _hitUnits);
}

void BouncingCard::Update(float deltaTime) {
    if (!_isFlying || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // HitCurrentTarget uses the ability without a null check, so the flight has to end here once
    // it is gone.
    if (_abilityObject->Ability() == nullptr) {
        Finish();
        return;
    }
    // About the world's vertical: the card itself never turns, so its own up is the world's.
    _spin->SetLocalRotation(glm::angleAxis(glm::radians(_spinSpeed * deltaTime), glm::vec3(0, 1, 0)) *
                            _spin->LocalRotation());
    IDamageable* target = _currentTarget.Get();
    // A target lost on the way costs no bounce: the count drops only after a hit.
    if (target == nullptr || !target->CanTakeDamage()) {
        RetargetOrFinish();
        return;
    }
    const glm::vec3 at = target->GetTransform().WorldPosition();
    const glm::vec3 aim(at.x, _positionY, at.z);
    const glm::vec3 here = GetNode().WorldPosition();
    const glm::vec3 toAim = aim - here;
    const float distance = glm::length(toAim);
    const float step = _speed * deltaTime;
    // Landing exactly on the aim when the step would reach it prevents overshooting, and also
    // keeps a zero distance out of the division. At speed 12 and a 0.02 s frame the step is 0.24,
    // so a card 0.2 away lands on the spot.
    GetNode().SetWorldPosition(distance <= step ? aim : here + toAim / distance * step);
    if (glm::distance(GetNode().WorldPosition(), aim) <= _hitDistance)
        HitCurrentTarget();
}

void BouncingCard::HitCurrentTarget() {
    AbilityObject& object = *_abilityObject;
    Ability* ability = object.Ability();
    IDamageable* target = _currentTarget.Get();
    const Handle<Ability> held(ability);
    AbilityExtensions::SpawnHitEffect(GetNode().WorldPosition(), *ability,
                                      ability->Shared().AbilityObjectPoolContainer());
    // Looked up before the damage, since the target may not survive it.
    BaseUnit* unit = AbilityTargetUtility::GetUnit(target);
    ability->ApplyDamage(*target, 1);
    // The damage may have destroyed the ability or released the card; its state then no longer
    // belongs to this flight.
    if (!held || !object.IsInPlay())
        return;
    if (unit != nullptr)
        _hitUnits.push_back(unit);
    // The first hit is not a bounce: an amount of 2 allows three hits, made with 2, 1 and 0 left.
    if (_remainingBounces <= 0) {
        Finish();
        return;
    }
    _remainingBounces -= 1;
    RetargetOrFinish();
}

void BouncingCard::RetargetOrFinish() {
    _currentTarget = DamageableHandle(FindNextTarget());
    if (!_currentTarget)
        Finish();
}

void BouncingCard::Finish() {
    _isFlying = false;
    // The object may already be out of play, and it must not be released twice.
    if (_abilityObject->IsInPlay())
        _abilityObject->Release();
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, changing slowly at both ends so that braking starts and ends
// without a jerk.
float DeathScythe::SinInOutEase(float t) {
    return (1 - std::cos(3.14159265f * t)) / 2;
}

void DeathScythe::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    Ability* ability = abilityObject.Ability();
    _ownerTransform = ability ? ability->Owner().Transform : nullptr;
    _lastOwnerPosition = _ownerTransform ? _ownerTransform->WorldPosition() : GetNode().WorldPosition();
    glm::vec3 forward = GetNode().LocalRotation() * glm::vec3(0, 0, 1);
    const float length = glm::length(forward);
    // A forward vector too short to normalize gives no direction; the distance still counts up, so
    // the scythe turns back as usual.
    _direction = length <= 1e-5f ? glm::vec3(0.0f) : forward / length;
    _travelDistance = FinalStat(abilityObject, AbilityStatType::CAST_RANGE, 0) + _extraDistance;
    _distanceTraveled = 0;
    _slowdownElapsed = 0;
    _isReturning = false;
    _isSlowingDown = false;
}

void DeathScythe::FixedUpdate(float fixedDeltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // The owner may have gone back to its pool: the scythe returns to where it last saw it.
    if (_ownerTransform != nullptr && _ownerTransform->IsActiveInHierarchy())
        _lastOwnerPosition = _ownerTransform->WorldPosition();
    if (_isReturning)
        UpdateReturn(fixedDeltaTime);
    else
        UpdateForward(fixedDeltaTime);
}

float DeathScythe::CalculateSpeed() const {
    if (!_isSlowingDown)
        return _speed;
    // Progress is measured in distance covered while braking, not in time. With the defaults, 1.5
    // of 3 units gives 0.5 and a speed of 10 + (1 - 10) * 0.5 = 5.5.
    const float progress = std::clamp(_slowdownElapsed / _slowdownDistance, 0.0f, 1.0f);
    return _speed + (_minSpeed - _speed) * SinInOutEase(progress);
}

void DeathScythe::UpdateForward(float fixedDeltaTime) {
    // With 10 units to travel and 3 to brake in, braking starts at 7. A trip shorter than the
    // braking distance brakes from its first step.
    if (!_isSlowingDown && _slowdownDistance >= _travelDistance - _distanceTraveled) {
        _isSlowingDown = true;
        _slowdownElapsed = 0;
    }
    const float step = CalculateSpeed() * fixedDeltaTime;
    if (_isSlowingDown)
        _slowdownElapsed += step;
    _distanceTraveled += step;
    GetNode().SetWorldPosition(GetNode().WorldPosition() + _direction * step);
    // Clearing the braking state lets the return start at full speed and brake again near the
    // owner.
    if (_distanceTraveled >= _travelDistance) {
        _isReturning = true;
        _isSlowingDown = false;
        _slowdownElapsed = 0;
    }
}

void DeathScythe::UpdateReturn(float fixedDeltaTime) {
    const glm::vec3 to = _lastOwnerPosition - GetNode().WorldPosition();
    const float distance = glm::length(to);
    if (distance <= _arrivalThreshold) {
        _abilityObject->Release();
        return;
    }
    if (!_isSlowingDown && distance <= _slowdownDistance) {
        _isSlowingDown = true;
        _slowdownElapsed = 0;
    }
    // Capped at the distance left, so a long step cannot carry the scythe past its owner.
    const float step = std::min(CalculateSpeed() * fixedDeltaTime, distance);
    if (_isSlowingDown)
        _slowdownElapsed += step;
    GetNode().SetWorldPosition(GetNode().WorldPosition() + to / distance * step);
}

void DeathScythe::OnContact(IDamageable& target) {
    Ability* ability = _abilityObject->Ability();
    const Handle<Ability> held(ability);
    AbilityExtensions::SpawnHitEffect(GetNode().WorldPosition(), *ability,
                                      ability->Shared().AbilityObjectPoolContainer());
    // Spawning the effect comes first, so the ability is checked again before it deals damage.
    if (held)
        ability->ApplyDamage(target, 1);
}

}  // namespace quorvane
