/*
 * Drives a unit's position, facing and left-right flip. Where an agent exists, MoveTowards hands
 * it a destination and the agent does the walking; otherwise the root node is shifted directly by
 * speed and clock time. The agent's speed is pushed to it again whenever the stat or the
 * multiplier changes, while the direct path reads both at every step. Flips caused by walking wait
 * out a delay, and pulls share a distance budget that is renewed when the clock's frame changes.
 * Without a clock, time and delta are 0.
 */
#include "battle/units/unit_movement.h"

#include "battle/combat/battle_clock.h"
#include "core/values/stat_value.h"
#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane {
namespace {

// Gives zero for a tiny vector, where a division would blow up or yield NaN.
glm::vec3 Normalised(const glm::vec3& v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? glm::vec3(0.0f) : v / length;
}

}  // namespace

float UnitMovement::DeltaTime() const {
    return _clock ? _clock->Delta() : 0.0f;
}

float UnitMovement::Now() const {
    return _clock ? _clock->Now() : 0.0f;
}

void UnitMovement::Initialize(Node& transform, Node* modelTransform, StatValue& moveSpeed,
                              NavAgent* navMeshAgent, bool isFlipEnabled) {
    _rootTransform = &transform;
    _modelTransform = modelTransform;
    _moveSpeed = &moveSpeed;
    _navMeshAgent = navMeshAgent;
    _isFlipEnabled = isFlipEnabled;
    _moveSpeedChanged = moveSpeed.OnValueChanged.Connect([this](StatValue&) { ApplyAgentSpeed(); });
    // Starting the delay now means a fresh unit cannot be flipped by walking until FLIP_DELAY has
    // passed.
    _lastFlipTime = Now();
    _lastFlipDirection = 1;
    if (_navMeshAgent != nullptr) {
        // Remembered so that SetIgnoreObstacles(false) can put the agent's own settings back.
        _defaultAvoidance = _navMeshAgent->Avoidance();
        _defaultAvoidancePriority = _navMeshAgent->AvoidancePriority();
        _navMeshAgent->SetEnabled(true);
    }
    ApplyAgentSpeed();
}

void UnitMovement::ApplyAgentSpeed() {
    if (_navMeshAgent != nullptr && _moveSpeed != nullptr)
        _navMeshAgent->SetSpeed(_speedMultiplier * _moveSpeed->Value());
}

void UnitMovement::MoveTowards(const glm::vec3& targetPosition) {
    if (_isPaused)
        return;
    const glm::vec3 direction = targetPosition - _rootTransform->WorldPosition();
    if (_navMeshAgent != nullptr)
        MoveToDestination(targetPosition);
    else
        MoveToDirection(Normalised(direction));
    // Gets the raw offset, not the unit direction, so the dead zone of 0.01 is a sideways distance
    // to the target.
    UpdateFlipByDirection(direction);
}

void UnitMovement::MoveToDestination(const glm::vec3& targetPosition) {
    if (_isPaused || _navMeshAgent == nullptr)
        return;
    const glm::vec3 moved = targetPosition - _lastDestination;
    // Spares the agent a new destination for small shifts. Squares are compared: a target that
    // moved 0.05 gives 0.0025, below 0.01, so the old destination stands unless the path is
    // missing or nearly walked.
    bool set = glm::dot(moved, moved) > MIN_DESTINATION_UPDATE_DISTANCE * MIN_DESTINATION_UPDATE_DISTANCE;
    if (!set)
        set = !_navMeshAgent->HasPath() || _navMeshAgent->RemainingDistance() < 0.5f;
    if (set) {
        _navMeshAgent->SetDestination(targetPosition);
        _lastDestination = targetPosition;
    }
}

void UnitMovement::MoveToDirection(const glm::vec3& direction) {
    const float speed = _moveSpeed ? _moveSpeed->Value() : 0.0f;
    _rootTransform->SetWorldPosition(_rootTransform->WorldPosition() +
                                     direction * speed * _speedMultiplier * DeltaTime());
    // A zero direction keeps the present facing, as it cannot be normalised.
    if (glm::dot(direction, direction) >= 1e-10f)
        _rootTransform->SetLocalRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

void UnitMovement::SetDestinationForced(const glm::vec3& targetPosition) {
    if (_isPaused || _navMeshAgent == nullptr)
        return;
    _navMeshAgent->SetDestination(targetPosition);
    // Stored here too, so the next MoveToDestination measures its shift from this point.
    _lastDestination = targetPosition;
}

void UnitMovement::Stop() {
    if (_navMeshAgent != nullptr && _navMeshAgent->IsOnField())
        _navMeshAgent->ResetPath();
}

void UnitMovement::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    if (_navMeshAgent != nullptr)
        _navMeshAgent->SetStopped(isPaused);
}

void UnitMovement::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    ApplyAgentSpeed();
}

void UnitMovement::SetMoveSpeed(float moveSpeed) {
    if (_moveSpeed != nullptr)
        _moveSpeed->SetValue(moveSpeed);
}

void UnitMovement::Displace(const glm::vec3& offset) {
    if (_navMeshAgent != nullptr && _navMeshAgent->IsOnField())
        _navMeshAgent->Move(offset);
    else
        _rootTransform->SetWorldPosition(_rootTransform->WorldPosition() + offset);
}

void UnitMovement::Pull(const glm::vec3& offset, float maxPullSpeedRatio) {
    if (maxPullSpeedRatio <= 0) {
        Displace(offset);
        return;
    }
    const std::uint64_t frame = _clock ? _clock->Frame() : 0;
    // A new frame renews the budget; the starting value of _pullFrame is the largest possible, so
    // it does not match an ordinary first frame.
    if (frame != _pullFrame) {
        _pullFrame = frame;
        _pulledDistanceThisFrame = 0;
    }
    const float speed = _moveSpeed ? _moveSpeed->Value() : 0.0f;
    const float budget =
        DeltaTime() * (speed * _speedMultiplier * maxPullSpeedRatio) - _pulledDistanceThisFrame;
    const float length = glm::length(offset);
    const float step = std::min(length, budget);
    if (step <= 0)
        return;
    _pulledDistanceThisFrame += step;
    if (length > 1e-5f)
        Displace(offset / length * step);
}

void UnitMovement::UpdateFlipByDirection(const glm::vec3& direction) {
    if (std::abs(direction.x) < 0.01f)
        return;
    const int flip = direction.x < 0 ? -1 : 1;
    // The delay counts from the last applied flip, so a unit jostled to and fro turns at most once
    // per FLIP_DELAY by walking.
    if (flip == _lastFlipDirection || Now() - _lastFlipTime < FLIP_DELAY)
        return;
    ApplyFlip(flip);
}

// Turns at once, without the delay, yet restarts it through ApplyFlip, so walking cannot undo the
// turn straight away.
void UnitMovement::FlipToTargetPosition(const glm::vec3& targetPosition) {
    const float difference = targetPosition.x - _rootTransform->WorldPosition().x;
    if (std::abs(difference) < 0.01f)
        return;
    ApplyFlip(difference < 0 ? -1 : 1);
}

void UnitMovement::ApplyFlip(int flip) {
    if (!_isFlipEnabled)
        return;
    if (_modelTransform != nullptr) {
        glm::vec3 scale = _modelTransform->LocalScale();
        // Taking the absolute value first makes a repeated flip harmless and keeps the model's
        // size: 1.2 with flip -1 becomes -1.2, and stays so the next time.
        scale.x = std::abs(scale.x) * static_cast<float>(flip);
        _modelTransform->SetLocalScale(scale);
    }
    _lastFlipDirection = flip;
    _lastFlipTime = Now();
}

void UnitMovement::SetIgnoreObstacles(bool status) {
    if (_navMeshAgent == nullptr)
        return;
    _navMeshAgent->SetAvoidance(status ? false : _defaultAvoidance);
    _navMeshAgent->SetAvoidancePriority(status ? 99 : _defaultAvoidancePriority);
}

void UnitMovement::Disable() {
    _moveSpeedChanged.Disconnect();
    if (_navMeshAgent != nullptr)
        _navMeshAgent->SetEnabled(false);
}

float UnitMovement::BodyRadius() const {
    return _navMeshAgent != nullptr ? _navMeshAgent->Radius() : 0.0f;
}

// The agent's actual velocity, not the stat: it is 0 for a standing unit, and also for one moved
// without an agent.
float UnitMovement::MoveSpeed() const {
    return _navMeshAgent ? glm::length(_navMeshAgent->Velocity()) : 0.0f;
}

glm::vec3 UnitMovement::MoveDirection() const {
    return _navMeshAgent ? Normalised(_navMeshAgent->Velocity()) : glm::vec3(0.0f);
}

bool UnitMovement::IsMoving() const {
    if (_navMeshAgent == nullptr)
        return false;
    const glm::vec3 velocity = _navMeshAgent->Velocity();
    // Compares squares, so the unit counts as moving above a speed of 0.1.
    return glm::dot(velocity, velocity) > 0.01f;
}

}  // namespace quorvane
