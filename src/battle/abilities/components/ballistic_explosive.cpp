/*
 * Moves a bomb in a straight line in fixed steps and fakes the arc on a child node. ReadyToUse
 * takes both end points once, and FixedUpdate turns the travelled distance into a progress from 0
 * to 1 that drives position, size and height alike. On arrival it explodes once and releases the
 * object. When the visible bomb is this node itself, only the straight line remains.
 */
#include "battle/abilities/components/ballistic_explosive.h"

#include "battle/abilities/components/component_stats.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_extensions.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float Pi = 3.14159265f;

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec3(0.0f) : v / length;
}

glm::vec3 PositionOf(AbilityObject& object, ITargetProvider* provider) {
    Ability* ability = object.Ability();
    return provider && ability ? provider->GetTargetPosition(*ability).GetPosition()
                               : object.GetNode().WorldPosition();
}

}  // namespace

// Falls linearly from 1 to k over the first three quarters, then climbs back to 1. With k at 0.25:
// progress 0.375 gives 0.625, 0.75 gives 0.25, and 0.875 gives 0.625 again.
float BallisticExplosive::ScaleFactor(float progress, float k) {
    if (progress <= 0.75f)
        return 1 + (k - 1) * std::clamp(progress / 0.75f, 0.0f, 1.0f);
    return k + (1 - k) * std::clamp((progress - 0.75f) * 4, 0.0f, 1.0f);
}

// The speed grows with the square of the distance up to 2 units and is the authored one beyond. At
// an authored 10, a throw of 1 unit flies at 0.1 + 9.9 * 0.25 = 2.575; the 0.1 keeps the shortest
// throws moving.
float BallisticExplosive::FlightSpeed(float totalDistance, float authoredSpeed) {
    const float t = std::clamp(totalDistance * 0.5f, 0.0f, 1.0f);
    return 0.1f + (authoredSpeed - 0.1f) * t * t;
}

void BallisticExplosive::OnCreated() {
    Node* found = projectileTransform.empty() ? nullptr : GetNode().Find(projectileTransform);
    _projectile = found ? found : &GetNode();
}

void BallisticExplosive::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _radius = FinalStatOf(abilityObject, AbilityStatType::RADIUS, 0);
    Ability* ability = abilityObject.Ability();
    _startPosition = PositionOf(abilityObject, ability ? ability->Modules().SpawnTargetProvider() : nullptr);
    _targetPosition = PositionOf(abilityObject, ability ? ability->Modules().EnemyTargetProvider() : nullptr);
    GetNode().SetWorldPosition(_startPosition);
    _traveledDistance = 0;
    _flightProgress = 0;
    _totalDistance = glm::distance(_startPosition, _targetPosition);
    // A finished flight ends at factor 1, so the next use of a pooled object reads the full size
    // here again.
    _initialScale = _projectile->LocalScale();
    _readyToUse = true;
}

void BallisticExplosive::FixedUpdate(float fixedDeltaTime) {
    if (!_readyToUse || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _traveledDistance += fixedDeltaTime * FlightSpeed(_totalDistance, speed);
    // A throw over no distance counts as complete and explodes in its first step.
    _flightProgress = _totalDistance > 0 ? std::clamp(_traveledDistance / _totalDistance, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 delta = _targetPosition - _startPosition;
    GetNode().SetWorldPosition(_startPosition + _flightProgress * delta);
    // On this node itself the local position below would overwrite the flight position just set.
    if (_projectile != &GetNode()) {
        _projectile->SetLocalScale(_initialScale * ScaleFactor(_flightProgress, scaleByHeight));
        glm::vec3 ground = NormalizedOrZero(delta);
        ground = NormalizedOrZero(glm::vec3(ground.x, 0.0f, ground.z));
        // The peak is 0.3 of the sideways distance, at least 0.5: 4 units along x rise to 1.2, a
        // throw straight along z to 0.5.
        const float height = std::sin(_flightProgress * Pi) * std::max(std::abs(delta.x) * 0.3f, 0.5f);
        const float side = delta.x >= 0 ? 1.0f : -1.0f;
        // The bow is at right angles to the ground direction, and the sign of side makes throws to
        // the left and to the right both bend towards +z.
        _projectile->SetLocalPosition(
            glm::vec3(-ground.z * side * height * 0.5f, height, ground.x * side * height * 0.5f));
    }
    if (glm::distance(GetNode().WorldPosition(), _targetPosition) > ArrivalDistance)
        return;
    // Cleared before the explosion, so that no later step can explode again.
    _readyToUse = false;
    AbilityObject& object = *_abilityObject;
    LayerMask mask = object.EnemyLayerMask;
    if (!layers.empty())
        if (PhysicsWorld* physics = GetScene().Service<PhysicsWorld>()) {
            mask = 0;
            for (const std::string& layer : layers)
                mask |= physics->Layers().Mask(layer);
        }
    AbilityExtensions::Explode(_targetPosition, object, mask, _radius);
    // The explosion may already have taken the object out of play.
    if (object.IsInPlay())
        object.Release();
}

}  // namespace quorvane
