#include "battle/abilities/components/straight_flyers.h"

#include "battle/abilities/components/ballistic_movement.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/environment/world_bounds.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace quorvane {
namespace {

constexpr float TwoPi = 6.28318531f;

}  // namespace

void StraightFlyer::Launch(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    const glm::vec3 forward = GetNode().LocalRotation() * glm::vec3(0, 0, 1);
    const float length = glm::length(forward);
    _direction = length <= 1e-5f ? glm::vec3(0.0f) : forward / length;
}

bool StraightFlyer::IsFlying() const {
    return _abilityObject != nullptr && _abilityObject->IsInPlay();
}

void StraightFlyer::MoveOrRelease(const glm::vec3& next) {
    const AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    const WorldBounds* field = pools ? pools->EnvironmentBounds() : nullptr;
    if (field == nullptr || field->Contains(next))
        GetNode().SetWorldPosition(next);
    else
        _abilityObject->Release();
}

void StraightFlyer::Face() {
    if (glm::length(glm::vec3(_direction.x, 0, _direction.z)) > 1e-5f)
        GetNode().SetLocalYaw(YawDegrees(_direction));
}

void ForwardMovement::ReadyToUse(AbilityObject& abilityObject) {
    Launch(abilityObject);
    if (controlRotation)
        Face();
}

void ForwardMovement::FixedUpdate(float fixedDeltaTime) {
    if (IsFlying())
        MoveOrRelease(GetNode().WorldPosition() + _direction * speed * fixedDeltaTime);
}

void ShotgunBullet::ReadyToUse(AbilityObject& abilityObject) {
    Launch(abilityObject);
    // A cosmetic spread: the engine's generator, not a game stream.
    _speed = UniformRandom::Current().Range(minSpeed, maxSpeed);
    if (controlRotation)
        Face();
}

void ShotgunBullet::FixedUpdate(float fixedDeltaTime) {
    if (IsFlying())
        MoveOrRelease(GetNode().WorldPosition() + _direction * _speed * fixedDeltaTime);
}

void SineWaveMovement::ReadyToUse(AbilityObject& abilityObject) {
    Launch(abilityObject);
    _startPosition = GetNode().WorldPosition();
    const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), _direction);
    const float length = glm::length(side);
    _waveAxis = length <= 1e-5f ? glm::vec3(0.0f) : side / length;
    _traveledDistance = 0;
    _phase = 0;
    // The wobble turns the path, not the object: its picture is drawn round.
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void SineWaveMovement::FixedUpdate(float fixedDeltaTime) {
    if (!IsFlying())
        return;
    _traveledDistance += speed * fixedDeltaTime;
    _phase += fixedDeltaTime * frequency * TwoPi;
    MoveOrRelease(_startPosition + _direction * _traveledDistance + _waveAxis * SidewaysOffset());
}

float SineWaveMovement::SidewaysOffset() const {
    return std::sin(_phase) * amplitude;
}

}  // namespace quorvane
