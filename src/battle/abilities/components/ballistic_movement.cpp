/*
 * Advances a straight-line progress towards the target's current position and derives the arc, the
 * scale and the turning from it. ReadyToUse looks up start and target, lets Configure fix the peak
 * height and the two headings, and takes the first step. Update repeats MovementStep until the
 * part on the straight line is close enough, then raises the event one frame later. OnCreated must
 * come first, as it builds the curves and finds the four parts, which fall back to this node and
 * may therefore be the same one.
 */
#include "battle/abilities/components/ballistic_movement.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/targets/target_provider.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// Where a provider of the ability points now; the object's own position when it has none.
AbilityTargetLocation Locate(AbilityObject& object,
                             ITargetProvider* (AbilityModuleHolder::*provider)() const) {
    Ability* ability = object.Ability();
    ITargetProvider* found = ability ? (ability->Modules().*provider)() : nullptr;
    return found ? found->GetTargetPosition(*ability)
                 : AbilityTargetLocation(object.GetNode().WorldPosition());
}

}  // namespace

// The slope at a point is that of the line between its two neighbours; an end point uses itself in
// place of the missing one. The points (0,0), (0.5,1), (1,0) get slopes 2, 0 and -2. Neighbours
// with the same x, or a single point, give slope 0 instead of a division by zero.
Curve CurveThrough(const std::vector<glm::vec2>& points) {
    std::vector<CurveKey> keys;
    keys.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 before = points[i > 0 ? i - 1 : i];
        const glm::vec2 after = points[i + 1 < points.size() ? i + 1 : i];
        const float span = after.x - before.x;
        const float slope = span > 1e-6f ? (after.y - before.y) / span : 0.0f;
        keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return Curve(std::move(keys));
}

glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The arguments are x, then z, so +z is 0 degrees, +x is 90 and -x is -90.
float YawDegrees(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

void BallisticMovement::OnCreated() {
    _trajectory = CurveThrough(trajectoryCurve.empty()
                                   ? std::vector<glm::vec2>{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}
                                   : trajectoryCurve);
    _scale = CurveThrough(scaleCurve.empty() ? std::vector<glm::vec2>{{0.0f, 1.0f}} : scaleCurve);
    _directMoving = Part(directMovingTransform);
    _directRotating = Part(directRotatingTransform);
    _ballisticMoving = Part(ballisticMovingTransform);
    _ballisticRotating = Part(ballisticRotatingTransform);
}

Node* BallisticMovement::Part(const std::string& path) {
    Node* found = path.empty() ? nullptr : GetNode().Find(path);
    return found ? found : &GetNode();
}

void BallisticMovement::ReadyToUse(AbilityObject& abilityObject) {
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    const glm::vec3 start = Locate(abilityObject, &AbilityModuleHolder::SpawnTargetProvider).GetPosition();
    _targetLocation = Locate(abilityObject, &AbilityModuleHolder::EnemyTargetProvider);
    Configure(start, _targetLocation.GetPosition());
    // This step needs the target location and the start set above. It puts the parts in place at
    // once, without waiting for the first Update, and cannot raise the arrival.
    MovementStep(Time().delta);
    _readyToUse = true;
    _wasAtDestination = false;
}

void BallisticMovement::Configure(const glm::vec3& startPosition, const glm::vec3& targetPosition) {
    _startPosition = startPosition;
    _totalDistance = glm::distance(startPosition, targetPosition);
    // Shorter flights get a lower arc in proportion: with a height of 3 at distance 10, a flight
    // of 5 peaks at 1.5. Testing the full height first also keeps a maxHeightDistance of 0 out of
    // the division.
    _maxHeightByDistance = maxHeightDistance <= _totalDistance
                               ? maxHeight
                               : maxHeight * std::clamp(_totalDistance / maxHeightDistance, 0.0f, 1.0f);
    _traveledDistance = 0;
    _directMoving->SetWorldPosition(startPosition);
    glm::vec3 ground(targetPosition.x - startPosition.x, 0.0f, targetPosition.z - startPosition.z);
    const float length = glm::length(ground);
    ground = length > 1e-5f ? ground / length : glm::vec3(0.0f);
    const float heading = YawDegrees(ground);
    // The tilt depends on how far the flight goes sideways. Straight along +x the heading is 90
    // and the turn runs from 45 to 135 degrees; along z there is no turn.
    const float tilt = 45.0f * ground.x;
    _initialRotation = YawRotation(heading - tilt);
    _finalRotation = YawRotation(heading + tilt);
}

void BallisticMovement::MovementStep(float deltaTime) {
    const glm::vec3 target = _targetLocation.GetPosition();
    _traveledDistance += moveSpeed * deltaTime;
    // The distance is measured anew each step, so a target moving away lowers the progress: 5
    // travelled is 0.5 of 10 but only 0.4 of 12.5.
    const float distance = glm::distance(_startPosition, target);
    // A positive advance over no distance at all is the whole way.
    const float progress = distance > 0 ? std::clamp(_traveledDistance / distance, 0.0f, 1.0f)
                                        : (_traveledDistance > 0 ? 1.0f : 0.0f);
    _directMoving->SetWorldPosition(_startPosition + progress * (target - _startPosition));
    if (useLookAtTarget) {
        const glm::vec3 to = target - _directRotating->WorldPosition();
        // Right above or below the target there is no heading, so the last one is kept.
        if (glm::length(glm::vec3(to.x, 0, to.z)) > 1e-5f)
            _directRotating->SetLocalYaw(YawDegrees(to));
    }
    // If one node did both jobs, the lift would overwrite its place on the straight line. The lift
    // runs along the part's local z axis.
    if (_ballisticMoving != _directMoving)
        _ballisticMoving->SetLocalPosition(
            glm::vec3(0, 0, _trajectory.Evaluate(progress) * _maxHeightByDistance));
    if (useLookAtTarget)
        _ballisticRotating->SetLocalRotation(
            glm::normalize(_initialRotation * (1.0f - progress) + _finalRotation * progress));
    if (_ballisticMoving != &GetNode())
        _ballisticMoving->SetLocalScale(_scale.Evaluate(progress));
}

void BallisticMovement::Update(float deltaTime) {
    if (!_readyToUse)
        return;
    if (_wasAtDestination) {
        // The flight is closed before the event, so a listener sees IsFlying as false and may
        // start a new flight that is not cancelled afterwards.
        _readyToUse = false;
        _destinationReached.Raise();
        return;
    }
    MovementStep(deltaTime);
    _wasAtDestination =
        glm::distance(_directMoving->WorldPosition(), _targetLocation.GetPosition()) <= ArrivalDistance;
}

}  // namespace quorvane
