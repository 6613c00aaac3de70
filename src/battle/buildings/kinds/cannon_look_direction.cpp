/*
 * Each Update picks a goal rotation, either the flat direction to the tower's current target or
 * the rotation stored at creation, and turns the node part of the way to it. All turning is worked
 * out in world space and converted to the parent's space only when it is written. LateUpdate then
 * derives a compass heading from the rotation and chooses the sprite's sorting order by it. The
 * building state that decides between the goals arrives through the tower's state event.
 */
#include "battle/buildings/kinds/cannon_look_direction.h"

#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/combat/damageable.h"
#include "engine/gfx/drawable.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace quorvane {

namespace {

// Takes the rotation out of a world matrix by scaling each axis to length 1, since a quaternion
// made from scaled axes would be wrong. An axis of length 0 is left alone to avoid dividing by
// zero.
glm::quat RotationOf(const glm::mat4& world) {
    glm::mat3 basis(world);
    for (int column = 0; column < 3; ++column) {
        const float length = glm::length(basis[column]);
        if (length > 0)
            basis[column] /= length;
    }
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace

void CannonLookDirection::OnCreated() {
    _towerBuilding = GetNode().GetComponentInParent<TowerBuilding>();
    _cannonRenderer = GetNode().GetComponentInChildren<Drawable>();
    // Must be read before the first turn, as this is the pose the weapon returns to.
    _initialRotation = WorldRotation();
    if (_cannonRenderer != nullptr)
        _defaultSortingOrder = _cannonRenderer->SortingOrder();
}

void CannonLookDirection::OnEnabled() {
    if (_towerBuilding != nullptr)
        _stateChanged = _towerBuilding->OnBuildingStateChanged.Connect(
            [this](BuildingState state) { _currentBuildingState = state; });
}

void CannonLookDirection::OnDisabled() {
    _stateChanged.Disconnect();
}

glm::quat CannonLookDirection::WorldRotation() const {
    return RotationOf(GetNode().WorldMatrix());
}

void CannonLookDirection::SetWorldRotation(const glm::quat& rotation) {
    const Node* parent = GetNode().Parent();
    const glm::quat parentRotation =
        parent != nullptr ? RotationOf(parent->WorldMatrix()) : glm::quat(1, 0, 0, 0);
    // World rotation is parent times local, so the inverse of the parent's rotation on the left
    // gives the local one.
    GetNode().SetLocalRotation(glm::normalize(glm::inverse(parentRotation) * rotation));
}

void CannonLookDirection::TurnTowards(const glm::quat& rotation, float deltaTime) {
    // The factor is the share of the remaining angle covered this frame: at speed 10 a frame of
    // 0.02 s covers 0.2 of it, and a frame of 0.1 s or longer covers all. Without the clamp a long
    // frame would swing past the goal.
    const float factor = std::clamp(_rotationSpeed * deltaTime, 0.0f, 1.0f);
    SetWorldRotation(glm::slerp(WorldRotation(), rotation, factor));
}

void CannonLookDirection::Update(float deltaTime) {
    const bool aims = _currentBuildingState == BuildingState::FIGHT && _towerBuilding != nullptr &&
                      _towerBuilding->TargetHolder() != nullptr &&
                      _towerBuilding->TargetHolder()->CurrentTarget() != nullptr;
    if (aims)
        RotateToTarget(deltaTime);
    else
        ReturnToInitialRotation(deltaTime);
}

void CannonLookDirection::RotateToTarget(float deltaTime) {
    IDamageable* target = _towerBuilding->TargetHolder()->CurrentTarget();
    glm::vec3 direction = target->GetTransform().WorldPosition() - GetNode().WorldPosition();
    // Dropping the height keeps the weapon level. A target straight above or below then leaves a
    // zero vector, which cannot be normalized, so the weapon holds its rotation for that frame.
    direction.y = 0;
    if (direction == glm::vec3(0.0f))
        return;
    TurnTowards(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)), deltaTime);
}

void CannonLookDirection::ReturnToInitialRotation(float deltaTime) {
    TurnTowards(_initialRotation, deltaTime);
}

float CannonLookDirection::Heading() const {
    const glm::vec3 forward = WorldRotation() * glm::vec3(0, 0, 1);
    // With x as the first argument, +z gives 0 and +x gives 90; -x gives -90, which becomes 270.
    float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    if (degrees < 0)
        degrees += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in a float, so it is folded back to
    // 0 to keep the range half open.
    return degrees >= 360 ? degrees - 360 : degrees;
}

void CannonLookDirection::LateUpdate(float /*deltaTime*/) {
    if (_cannonRenderer == nullptr)
        return;
    _cannonRenderer->SetSortingOrder(IsLookingDown(Heading()) ? LOOKING_DOWN_SORTING_ORDER
                                                              : _defaultSortingOrder);
}

}  // namespace quorvane
