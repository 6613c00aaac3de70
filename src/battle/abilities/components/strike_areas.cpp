#include "battle/abilities/components/strike_areas.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_target_utility.h"
#include "engine/gfx/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// Hits every target that the sphere (and the filter) lets through, resolved before the first hit.
template <std::size_t N, class Filter>
void HitInSphere(AbilityObject& object, const glm::vec3& center, float radius,
                 std::array<Collider*, N>& buffer, Filter&& filter) {
    PhysicsWorld* physics = object.GetScene().Service<PhysicsWorld>();
    const Ability* ability = object.Ability();
    if (physics == nullptr || ability == nullptr)
        return;
    const std::size_t found = physics->OverlapSphere(center, radius, object.EnemyLayerMask, buffer);
    std::array<DamageableHandle, N> targets{};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found; ++i)
        if (filter(*buffer[i]))
            targets[kept++] = DamageableHandle(AbilityTargetUtility::GetTarget(*buffer[i], *ability));
    area_hits::HitTargets(object, std::span(targets).first(kept));
}

}  // namespace

void HolyBeam::OnCreated() {
    _animator = GetNode().GetComponentInChildren<Animator>();
}

void HolyBeam::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _radius = area_hits::FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    _strikeDuration = area_hits::FinalStat(abilityObject, AbilityStatType::DURATION, 0);
    _tickInterval = area_hits::FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 1);
    SetPhase(BeamPhase::Charging);
    _phaseTime = 0;
    _deactivated.Disconnect();
    if (Ability* ability = abilityObject.Ability())
        _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

void HolyBeam::SetPhase(BeamPhase phase) {
    _phase = phase;
}

void HolyBeam::Update(float deltaTime) {
    if (_phase == BeamPhase::Inactive || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _phaseTime += deltaTime;
    switch (_phase) {
        case BeamPhase::Charging:
            if (_phaseTime >= _chargeDuration)
                StartStrike();
            break;
        case BeamPhase::Striking:
            TickStrike();
            break;
        case BeamPhase::Ending:
            if (_phaseTime >= _endDuration)
                _abilityObject->Release();
            break;
        case BeamPhase::Inactive:
            break;
    }
}

void HolyBeam::StartStrike() {
    _nextTickTime = 0;
    _phaseTime = 0;
    SetPhase(BeamPhase::Striking);
}

// Ticks catch up on a long frame; an interval of 0 or less would never leave the catch-up, so it ticks once
// a frame instead.
void HolyBeam::TickStrike() {
    const float limit = std::min(_phaseTime, _strikeDuration);
    if (_tickInterval <= 0) {
        if (_nextTickTime < limit) {
            _nextTickTime = limit;
            DamageEnemiesInRadius();
        }
    } else {
        while (_nextTickTime < limit && _phase == BeamPhase::Striking && _abilityObject->IsInPlay()) {
            _nextTickTime += _tickInterval;
            DamageEnemiesInRadius();
        }
    }
    if (_phase == BeamPhase::Striking && _abilityObject->IsInPlay() && _phaseTime >= _strikeDuration)
        StartEnding();
}

void HolyBeam::DamageEnemiesInRadius() {
    HitInSphere(*_abilityObject, GetNode().WorldPosition(), _radius, _results,
                [](const Collider&) { return true; });
}

void HolyBeam::StartEnding() {
    SetPhase(BeamPhase::Ending);
    _phaseTime = 0;
    if (_animator != nullptr)
        _animator->SetTrigger(END_TRIGGER);
}

void HolyBeam::OnAbilityDeactivated() {
    if (_phase == BeamPhase::Charging || _phase == BeamPhase::Striking)
        StartEnding();
}

void HolyBeam::OnDisabled() {
    if (_phase == BeamPhase::Inactive)
        return;
    SetPhase(BeamPhase::Inactive);
    _deactivated.Disconnect();
}

void FlameThrowerCone::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    Ability* ability = abilityObject.Ability();
    _weaponTransform = nullptr;
    if (ability != nullptr)
        _weaponTransform = ability->Owner().WeaponTransform != nullptr ? ability->Owner().WeaponTransform
                                                                       : ability->Owner().Transform;
    SetupInitialStats();
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        tweens->KillTweensOf(GetNode());
    GetNode().SetLocalScale(1.0f);
    FollowWeapon();
    _isActive = true;
    _isFiring = true;
    _deactivated.Disconnect();
    if (ability != nullptr)
        _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

void FlameThrowerCone::SetupInitialStats() {
    _currentDuration = area_hits::FinalStat(*_abilityObject, AbilityStatType::DURATION, 0);
    _tickInterval = area_hits::FinalStat(*_abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    _currentTickTime = _tickInterval;
    _radius = area_hits::FinalStat(*_abilityObject, AbilityStatType::RADIUS, 0);
    _angle = area_hits::FinalStat(*_abilityObject, AbilityStatType::ANGLE_OFFSET, _gizmoPreviewAngle);
}

// Units turn their pictures, not their weapon points, toward what they fight, so the flame aims from the
// weapon at the ability's target while there is one, and along the weapon's facing otherwise.
void FlameThrowerCone::FollowWeapon() {
    if (_weaponTransform == nullptr)
        return;
    const glm::vec3 origin = _weaponTransform->WorldPosition();
    glm::vec3 forward = area_hits::Forward(*_weaponTransform);
    Ability* ability = _abilityObject->Ability();
    ITargetProvider* enemies = ability != nullptr ? ability->Modules().EnemyTargetProvider() : nullptr;
    if (enemies != nullptr && enemies->HasTarget(*ability)) {
        const glm::vec3 aim = area_hits::Flat(enemies->GetTargetPosition(*ability).GetPosition() - origin);
        if (glm::dot(aim, aim) > 0)
            forward = aim;
    }
    if (forward.x * forward.x + forward.z * forward.z > std::numeric_limits<float>::min())
        area_hits::LookAlong(GetNode(), {forward.x, 0, forward.z});
    GetNode().SetWorldPosition(origin);
}

// After the frame's other updates, so the flame follows the weapon's final pose.
void FlameThrowerCone::LateUpdate(float deltaTime) {
    if (!_isActive || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    FollowWeapon();
    if (!_isFiring)
        return;
    _currentDuration -= deltaTime;
    if (_currentDuration <= 0)
        ReleaseFlame();
    else
        TickDamage(deltaTime);
}

void FlameThrowerCone::TickDamage(float deltaTime) {
    _currentTickTime -= deltaTime;
    if (_currentTickTime > 0)
        return;
    DamageEnemiesInCone();
    _currentTickTime += std::max(_tickInterval, 0.0f);
}

void FlameThrowerCone::DamageEnemiesInCone() {
    const glm::vec3 origin = GetNode().WorldPosition();
    const glm::vec3 forward = area_hits::Forward(GetNode());
    const float halfAngle = _angle / 2;
    HitInSphere(*_abilityObject, origin, _radius, _overlapEnemies, [&](const Collider& collider) {
        glm::vec3 offset = collider.GetNode().WorldPosition() - origin;
        offset.y = 0;
        if (glm::dot(offset, offset) == 0 || glm::dot(forward, forward) == 0)
            return true;
        const float cosine = glm::dot(glm::normalize(forward), glm::normalize(offset));
        return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) <= halfAngle;
    });
}

void FlameThrowerCone::ReleaseFlame() {
    if (!_isFiring)
        return;
    _isFiring = false;
    _deactivated.Disconnect();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr || _disappearDuration <= 0) {
        CompleteRelease();
        return;
    }
    _shrink = tweens->Scale(GetNode(), 0.0f, _disappearDuration).SetEase(Ease::InBack).OnComplete([this] {
        CompleteRelease();
    });
}

void FlameThrowerCone::CompleteRelease() {
    _isActive = false;
    if (_abilityObject != nullptr && _abilityObject->IsInPlay())
        _abilityObject->Release();
}

void FlameThrowerCone::OnAbilityDeactivated() {
    ReleaseFlame();
}

void FlameThrowerCone::OnDisabled() {
    _shrink.Kill();
    _deactivated.Disconnect();
    _isActive = false;
    _isFiring = false;
}

}  // namespace quorvane
