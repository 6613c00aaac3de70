/*
 * Drives a whirl that weaves along a heading, turns back at the edges of a padded screen box, and
 * drags in and damages the enemies around it. Update moves the node first and then pulls toward
 * its new position. Within Move, ForcedReturn and EdgeTurn only set up a turn in shared fields,
 * and Turn carries it out step by step, beginning in the same frame. Deactivation stops movement
 * and damage at once, but the object is released only after a delay.
 */
#include "battle/abilities/components/tornado.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_module_holder.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/base_unit.h"
#include "core/random/random_service.h"
#include "core/sound/audio_service.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/gfx/animator.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The result lies flat, whatever height the input had. Turning (0, 0, 1) by 90 degrees gives (1,
// 0, 0).
glm::vec3 RotateAboutUp(const glm::vec3& direction, float degrees) {
    // Positive turns +z toward +x, as a node's yaw does.
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    return {direction.x * c + direction.z * s, 0, direction.z * c - direction.x * s};
}

// The signed angle about world up from one flat direction to another, in degrees, positive toward +x.
float SignedAngle(const glm::vec3& from, const glm::vec3& to) {
    // Neither direction needs unit length, because scaling one scales cross and dot alike. From
    // (0, 0, 1) to (1, 0, 0) cross is 1 and dot is 0, which gives 90 degrees.
    const float cross = from.z * to.x - from.x * to.z;
    const float dot = from.x * to.x + from.z * to.z;
    return glm::degrees(std::atan2(cross, dot));
}

// The borders count as inside, and height is ignored.
bool InsideFlat(const WorldBounds& box, const glm::vec3& position) {
    const glm::vec3 min = box.Min(), max = box.Max();
    return position.x >= min.x && position.x <= max.x && position.z >= min.z && position.z <= max.z;
}

}  // namespace

void Tornado::OnCreated() {
    _animator = GetNode().GetComponentInChildren<Animator>();
}

void Tornado::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _radius = area_hits::LiveStat(abilityObject, AbilityStatType::RADIUS, 0);
    _tickInterval = area_hits::LiveStat(abilityObject, AbilityStatType::TICK_INTERVAL, 1);
    _tickCooldown = _tickInterval != nullptr ? _tickInterval->Value() : 1;
    // Cleared by hand because the component can be put into play again, and a turn left unfinished
    // would otherwise carry on.
    _wavePhase = 0;
    _outsideDuration = 0;
    _isTurning = false;
    _isReturning = false;
    _turnTarget.reset();
    _direction = {0, 0, 1};
    Ability* ability = abilityObject.Ability();
    if (ability == nullptr) {
        abilityObject.Release();
        return;
    }
    if (ITargetProvider* enemies = ability->Modules().EnemyTargetProvider();
        enemies && enemies->HasTarget(*ability)) {
        const glm::vec3 heading =
            area_hits::Flat(enemies->GetTargetPosition(*ability).GetPosition() - GetNode().WorldPosition());
        // A target with no flat distance to the tornado gives no heading, so the default of +z
        // stays.
        if (glm::dot(heading, heading) > 0)
            _direction = heading;
    }
    _isActive = true;
    _deactivated.Disconnect();
    _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
    if (ability->Data().CastSound())
        AudioService::PlaySfx(&*ability->Data().CastSound());
}

std::optional<WorldBounds> Tornado::PlayableBox() const {
    const AbilityObjectPoolContainer* pools =
        _abilityObject != nullptr ? _abilityObject->AbilityObjectPoolContainer() : nullptr;
    if (pools == nullptr || pools->ScreenBounds() == nullptr)
        return std::nullopt;
    const WorldBounds& screen = *pools->ScreenBounds();
    glm::vec3 min = screen.Min(), max = screen.Max();
    min.x += _horizontalPadding;
    max.x -= _horizontalPadding;
    min.z += _bottomPadding;
    max.z -= _topPadding;
    // Padding wider than the screen would turn the box inside out, so its half size stops at zero.
    // With x from -2 to 2 and a padding of 3, the box shrinks to x = 0.
    WorldBounds box{(min + max) * 0.5f, glm::max((max - min) * 0.5f, glm::vec3(0.0f))};
    return box;
}

void Tornado::Update(float deltaTime) {
    if (!_isActive || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    Move(deltaTime);
    PullAndDamage(deltaTime);
}

void Tornado::Move(float deltaTime) {
    if (const std::optional<WorldBounds> box = PlayableBox()) {
        // Runs before EdgeTurn so that a forced return can replace a turn in progress, and
        // EdgeTurn then leaves it alone. Without a box no turn is started or continued.
        ForcedReturn(*box, deltaTime);
        if (!_isTurning)
            EdgeTurn(*box);
        if (_isTurning)
            Turn(*box, deltaTime);
    }
    _wavePhase += _waveFrequency * glm::two_pi<float>() * deltaTime;
    // This is the speed of a sine path, the derivative of amplitude * sin(phase), so the sway
    // swings to either side of the heading. With a frequency of 0.5 and an amplitude of 2 it peaks
    // at about 6.28. The sway is off during a forced return, so it can't push the tornado back
    // out.
    const float sideways =
        _isReturning ? 0 : _waveFrequency * glm::two_pi<float>() * _waveAmplitude * std::cos(_wavePhase);
    const glm::vec3 velocity =
        glm::cross(glm::vec3(0, 1, 0), _direction) * sideways + _direction * _moveSpeed;
    GetNode().SetWorldPosition(GetNode().WorldPosition() + velocity * deltaTime);
}

// Acts when the tornado has been outside without a break for _maxOutsideDuration; one frame inside
// starts the count again. Once set, _isReturning blocks further forced turns until the tornado is
// inside.
void Tornado::ForcedReturn(const WorldBounds& box, float deltaTime) {
    if (InsideFlat(box, GetNode().WorldPosition())) {
        _outsideDuration = 0;
        _isReturning = false;
        return;
    }
    if (_isReturning)
        return;
    _outsideDuration += deltaTime;
    if (_outsideDuration < _maxOutsideDuration)
        return;
    Ability* ability = _abilityObject->Ability();
    ITargetProvider* enemies = ability != nullptr ? ability->Modules().EnemyTargetProvider() : nullptr;
    _turnTarget.reset();
    if (enemies != nullptr && enemies->HasTarget(*ability))
        _turnTarget = enemies->GetTargetPosition(*ability);
    _turnFallbackDirection = area_hits::Flat(box.center - GetNode().WorldPosition());
    // Maps a draw of 0 to -1 and of 1 to +1, the side to turn toward when the angle itself doesn't
    // decide.
    _turnSign = static_cast<float>(2 * RandomService::GetInt(0, 2) - 1);
    _isTurning = true;
    _isReturning = true;
}

void Tornado::EdgeTurn(const WorldBounds& box) {
    const glm::vec3 position = GetNode().WorldPosition();
    const glm::vec3 min = box.Min(), max = box.Max();
    // Being outside is not enough; the heading must also point further out. At x = 11 with a
    // border at 10, a heading of x = -0.4 is already coming back and is left alone.
    const bool acrossX = (position.x < min.x && _direction.x < 0) || (position.x > max.x && _direction.x > 0);
    const bool acrossZ = (position.z < min.z && _direction.z < 0) || (position.z > max.z && _direction.z > 0);
    if (!acrossX && !acrossZ)
        return;
    Ability* ability = _abilityObject->Ability();
    ITargetProvider* enemies = ability != nullptr ? ability->Modules().EnemyTargetProvider() : nullptr;
    _turnTarget.reset();
    if (enemies != nullptr && enemies->HasTarget(*ability))
        _turnTarget = enemies->GetTargetPosition(*ability);
    _turnFallbackDirection = GetRicochetDirection(acrossX, acrossZ);
    _turnSign = static_cast<float>(2 * RandomService::GetInt(0, 2) - 1);
    _isTurning = true;
}

// Mirrors the heading like a ball off a wall, then adds a random spread. Hitting a side turns
// (0.6, 0, 0.8) into (-0.6, 0, 0.8) before the spread, and a corner flips both parts.
glm::vec3 Tornado::GetRicochetDirection(bool isHittingSide, bool isHittingEnd) const {
    glm::vec3 reflected = _direction;
    if (isHittingSide)
        reflected.x = -reflected.x;
    if (isHittingEnd)
        reflected.z = -reflected.z;
    return RotateAboutUp(reflected, RandomService::GetFloat(-_ricochetAngleSpread, _ricochetAngleSpread));
}

// Turns along a circle of the turn radius; a wanted heading straight behind keeps the side first chosen.
void Tornado::Turn(const WorldBounds& box, float deltaTime) {
    glm::vec3 wanted = _turnFallbackDirection;
    if (_turnTarget) {
        // Clamping to the box keeps a target beyond the border from leading the tornado out again.
        const glm::vec3 goal = glm::clamp(_turnTarget->GetPosition(), box.Min(), box.Max());
        wanted = area_hits::Flat(goal - GetNode().WorldPosition());
        if (glm::dot(wanted, wanted) == 0)
            wanted = _direction;
    }
    const float angle = SignedAngle(_direction, wanted);
    // Distance travelled over the radius is the angle in radians: a speed of 3, a radius of 2 and
    // 0.1 seconds give 0.15, about 8.6 degrees.
    const float step = glm::degrees(deltaTime * _moveSpeed / _turnRadius);
    // Takes the wanted heading exactly once it is within one step; turning a full step would
    // overshoot and swing back and forth.
    if (std::abs(angle) <= step) {
        _direction = wanted;
        _isTurning = false;
        return;
    }
    // Near 180 degrees the sign can flip between frames, say from 179 to -179, and the turn would
    // stall. Below the limit the sign is trusted and picks the shorter way.
    if (std::abs(angle) < AMBIGUOUS_TURN_ANGLE)
        _turnSign = angle >= 0 ? 1.0f : -1.0f;
    _direction = area_hits::Flat(RotateAboutUp(_direction, step * _turnSign));
}

void Tornado::PullAndDamage(float deltaTime) {
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (physics == nullptr || _abilityObject->Ability() == nullptr || _radius == nullptr)
        return;
    const glm::vec3 center = GetNode().WorldPosition();
    const std::size_t found =
        physics->OverlapSphere(center, _radius->Value(), _abilityObject->EnemyLayerMask, _results);
    _tickCooldown -= deltaTime;
    const bool ticks = _tickCooldown <= 0;
    // Adds to the cooldown so that the overrun counts toward the next tick, and treats a negative
    // interval as zero.
    if (ticks)
        _tickCooldown += std::max(_tickInterval->Value(), 0.0f);
    std::array<DamageableHandle, MAX_TARGETS> targets{};
    const std::size_t count =
        area_hits::ResolveTargets(*_abilityObject, std::span(_results).first(found), targets);
    for (std::size_t i = 0; i < count; ++i) {
        BaseUnit* unit = AbilityTargetUtility::GetUnit(targets[i].Get());
        if (unit == nullptr)
            continue;
        const glm::vec3 position = unit->Position();
        const glm::vec3 offset(center.x - position.x, 0, center.z - position.z);
        const float distance = glm::length(offset);
        // The pull stops at the core radius: a pull of 0.4 on a unit 1.2 away with a core of 1
        // moves it only 0.2. Units already within the core get zero or less and are not pushed
        // out.
        const float move = std::min(_pullSpeed * deltaTime, distance - _coreRadius);
        if (move > 0)
            unit->Movement().Displace(offset / distance * move);
    }
    // Pulling happens every frame but damage only on a tick, and it comes last because hits may
    // kill units or end the ability.
    if (ticks)
        area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

void Tornado::OnAbilityDeactivated() {
    // Lets only the first call through, so the fade and the release are started once.
    if (!_isActive)
        return;
    _isActive = false;
    _deactivated.Disconnect();
    if (_animator != nullptr)
        _animator->SetTrigger(DISAPPEAR_TRIGGER);
    _abilityObject->DelayedCall(_releaseDelay, [object = _abilityObject] { object->Release(); });
}

// Drops the connection with the object, so a later deactivation of the ability can't reach a
// tornado that is no longer in use.
void Tornado::OnDisabled() {
    _isActive = false;
    _deactivated.Disconnect();
}

}  // namespace quorvane
