/*
 * Drives a ship and its pooled rockets through two separate update loops. ReadyToUse resets the
 * ship's state, after which each Update moves it, makes the launches that have fallen due and
 * releases it once it is past the far edge. Launch takes a rocket from the pool and hands it
 * start, target and ship velocity; from then on the rocket follows its own path and releases
 * itself after exploding. Both loops stop as soon as their ability object is out of play.
 */
#include "battle/abilities/components/war_airship.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/airship/war_airship_rocket_mix.h"
#include "battle/combat/ability_extensions.h"
#include "battle/environment/world_bounds.h"
#include "core/random/random_service.h"
#include "core/sound/audio_service.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {

void WarAirship::OnCreated() {
    _body = GetNode().Find(_bodyName);
    _leftLauncher = GetNode().Find(_leftLauncherName);
    _rightLauncher = GetNode().Find(_rightLauncherName);
    // The authored scale is kept here because ReadyToUse shrinks the body to zero and needs a size
    // to grow it back to.
    if (_body != nullptr)
        _bodyScale = _body->LocalScale();
}

void WarAirship::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    AbilityObjectPoolContainer* pools = abilityObject.AbilityObjectPoolContainer();
    Ability* ability = abilityObject.Ability();
    _screenBounds = pools != nullptr ? pools->ScreenBounds() : nullptr;
    // The ship leaves when it is past the screen's far edge: without a screen it would never leave.
    if (ability == nullptr || _screenBounds == nullptr) {
        log::Error("War airship of {} has no screen bounds to cross", ability ? ability->Data().Guid() : "?");
        abilityObject.Release();
        return;
    }
    pools->CreatePool(_rocketPrefab.Get(), _rocketPoolSize);
    // The stat itself is held, not its value, so LaunchTick picks up a changed rate in mid-flight.
    _rocketsPerSecond = area_hits::LiveStat(abilityObject, AbilityStatType::ROCKETS, 8);
    _flightTime = 0;
    _currentSpeed = 0;
    _launchCount = 0;
    _launchCooldown = _launchDelay;
    _isLaunchingLeft = RandomService::GetInt(0, 2) == 0;
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (_body != nullptr) {
        // A tween left from an earlier use would go on writing the scale, so it is stopped before
        // the body is set to zero. Without a tween service the body gets its full scale at once.
        _appear.Kill();
        _body->SetLocalScale(0.0f);
        if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
            _appear = tweens->Scale(*_body, _bodyScale, _appearDuration).SetEase(Ease::OutBack);
        else
            _body->SetLocalScale(_bodyScale);
    }
    _isFlying = true;
    // Launching and the deactivation connection go together: both are set up here and both end in
    // StopLaunching.
    _isLaunching = true;
    _deactivated.Disconnect();
    _deactivated = ability->OnDeactivated.Connect([this] { StopLaunching(); });
    if (ability->Data().CastSound())
        AudioService::PlaySfx(&*ability->Data().CastSound());
}

void WarAirship::Update(float deltaTime) {
    if (!_isFlying || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    Fly(deltaTime);
    if (_isLaunching)
        LaunchTick(deltaTime);
    // Launching can take the ship out of play, and Finish must not release it a second time.
    if (!_abilityObject->IsInPlay())
        return;
    // The bounds are not null here, since ReadyToUse sets _isFlying only after checking them.
    if (GetNode().WorldPosition().z > _screenBounds->Max().z + _exitPadding)
        Finish();
}

void WarAirship::Fly(float deltaTime) {
    _flightTime += deltaTime;
    // Speed eases in along a smoothstep: 0.15 s into a 0.3 s take-off t is 0.5, the factor is 0.75
    // - 0.25 = 0.5, and a move speed of 2.5 gives 1.25. A duration of 0 means full speed from the
    // first frame.
    const float t = _takeOffDuration > 0 ? std::clamp(_flightTime / _takeOffDuration, 0.0f, 1.0f) : 1.0f;
    _currentSpeed = _moveSpeed * (3 * t * t - 2 * t * t * t);
    GetNode().SetWorldPosition(GetNode().WorldPosition() + glm::vec3(0, 0, 1) * _currentSpeed * deltaTime);
    // Only the body sways, so the root keeps a straight course. At 0.5 swings a second and 3
    // degrees, the yaw peaks at 3 after half a second.
    if (_body != nullptr)
        _body->SetLocalYaw(std::sin(_swayFrequency * glm::two_pi<float>() * _flightTime) * _swayAngle);
}

// Launches due within a long frame are all made, each from where the ship was when it fell due; those due
// before the ship reached the band are dropped. A rate of 0 or less launches nothing.
void WarAirship::LaunchTick(float deltaTime) {
    _launchCooldown -= deltaTime;
    while (_isLaunching && _launchCooldown <= 0) {
        const float rate = _rocketsPerSecond != nullptr ? _rocketsPerSecond->Value() : 0;
        // Written as a negation so that a NaN rate is refused too.
        if (!(rate > 0))
            return;
        // The overdue time becomes a distance behind the ship. With a cooldown of -0.07, speed 2.5
        // and rate 20, the first rocket starts 0.175 back, the cooldown rises to -0.02, the second
        // starts 0.05 back, and 0.03 ends the loop.
        const float back = -_launchCooldown * _currentSpeed;
        _launchCooldown += 1 / rate;
        const glm::vec3 due = GetNode().WorldPosition() - glm::vec3(0, 0, back);
        if (due.z > _launchEndZ) {
            StopLaunching();
            return;
        }
        // The cooldown has already moved on, so the loop still advances, and the side is not
        // switched for a dropped launch.
        if (due.z < _launchStartZ)
            continue;
        const float sideSign = _isLaunchingLeft ? -1.0f : 1.0f;
        Node* launcher = _isLaunchingLeft ? _leftLauncher : _rightLauncher;
        const glm::vec3 from = (launcher != nullptr ? launcher->WorldPosition() : GetNode().WorldPosition()) -
                               glm::vec3(0, 0, back);
        _isLaunchingLeft = !_isLaunchingLeft;
        Launch(from, sideSign, due);
        if (!_abilityObject->IsInPlay())
            return;
    }
    // Ends the launching past the band even when no launch fell due in this frame.
    if (GetNode().WorldPosition().z > _launchEndZ)
        StopLaunching();
}

// May be called repeatedly: deactivation, the band's end, Finish and OnDisabled all come through
// here, and only the first call acts.
void WarAirship::StopLaunching() {
    if (!_isLaunching)
        return;
    _isLaunching = false;
    _deactivated.Disconnect();
}

void WarAirship::Launch(const glm::vec3& launchPosition, float sideSign, const glm::vec3& dueShipPosition) {
    Ability* ability = _abilityObject->Ability();
    AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    if (ability == nullptr || pools == nullptr)
        return;
    AbilityObject* rocket = pools->GetAbilityObject(_rocketPrefab.Get(), *ability, launchPosition);
    if (rocket == nullptr)
        return;
    // Pooled rockets come back, so the component is looked up once per object. A missing one is
    // remembered as null, and such an object is released each time it is drawn.
    auto [found, added] = _rocketCache.try_emplace(rocket, nullptr);
    if (added)
        found->second = rocket->GetNode().GetComponent<WarAirshipRocket>();
    if (found->second == nullptr) {
        rocket->Release();
        return;
    }
    // Counts only rockets that really start; a launch that failed above has still used up its turn
    // and its side.
    ++_launchCount;
    const Node& hull = _body != nullptr ? *_body : GetNode();
    found->second->Launch(*rocket, launchPosition, ImpactPoint(dueShipPosition, sideSign),
                          area_hits::Forward(hull), sideSign, glm::vec3(0, 0, 1) * _currentSpeed);
}

// Picks a point 1 to 3 units to the given side of where the ship was when the launch fell due,
// shifted up to 0.5 along the hull. An unswayed ship at x 0, z 2 with sideSign 1, lateral 2 and
// jitter 0.3 gives (2, 0, 2.3).
glm::vec3 WarAirship::ImpactPoint(const glm::vec3& dueShipPosition, float sideSign) const {
    const float lateral = RandomService::GetFloat(NEAREST_CELL_NEAR_EDGE, NEAREST_CELL_FAR_EDGE);
    const float jitter = RandomService::GetFloat(-IMPACT_FORWARD_JITTER, IMPACT_FORWARD_JITTER);
    const Node& hull = _body != nullptr ? *_body : GetNode();
    const glm::vec3 right(hull.WorldMatrix()[0]);
    glm::vec3 side = area_hits::Flat(right * sideSign);
    // The matrix column carries the hull's scale, so a hull scaled to zero has no sideways
    // direction; world x stands in.
    if (glm::dot(side, side) == 0)
        side = sideSign < 0 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
    glm::vec3 forward = area_hits::Flat(area_hits::Forward(hull));
    glm::vec3 point = dueShipPosition + side * lateral + forward * jitter;
    const WorldBounds& screen = *_screenBounds;
    // Near an edge the point is pulled back onto the screen, so it can end up closer to the ship
    // than the lateral minimum.
    point.x = std::clamp(point.x, screen.Min().x, screen.Max().x);
    point.z = std::clamp(point.z, screen.Min().z, screen.Max().z);
    point.y = 0;
    return point;
}

void WarAirship::Finish() {
    _isFlying = false;
    StopLaunching();
    _abilityObject->Release();
}

void WarAirship::OnDisabled() {
    _appear.Kill();
    _isFlying = false;
    StopLaunching();
}

void WarAirshipRocket::OnCreated() {
    _trail = GetNode().GetComponentInChildren<TrailRenderer>();
    _sprite = GetNode().GetComponentInChildren<SpriteRenderer>();
    // Half the sprite's length along the flight: size 1.2 at scale 0.5 gives 0.3, which puts the
    // trail at z -0.3, the tail. A trail on the rocket's own node is not shifted, as that would
    // move the rocket.
    if (_sprite != nullptr)
        _halfLength = _sprite->Size().y * _sprite->GetNode().LocalScale().z / 2;
    if (_trail != nullptr && &_trail->GetNode() != &GetNode())
        _trail->GetNode().SetLocalPosition({0, 0, -_halfLength});
}

void WarAirshipRocket::Launch(AbilityObject& abilityObject, const glm::vec3& launchPosition,
                              const glm::vec3& impactPoint, const glm::vec3& forward, float sideSign,
                              const glm::vec3& shipVelocity) {
    _abilityObject = &abilityObject;
    _flight = WarAirshipRocketMix::Default.CreateFlight(sideSign);
    glm::vec3 impactVelocity = shipVelocity * WarAirshipRocketMix::Default.ShipLevelLead;
    impactVelocity.y = 0;
    _launchPosition = launchPosition;
    _impactPoint = {impactPoint.x, 0, impactPoint.z};
    _path = _flight.Build(_launchPosition, _impactPoint, forward, _halfLength, impactVelocity);
    // The floor keeps the division in Update away from zero and a very short path visible.
    _flightDuration = std::max(_path.Duration, 0.2f);
    _lifetime = 0;
    _isFlying = true;
    glm::vec3 position, tangent;
    _path.Sample(0, position, tangent);
    GetNode().SetWorldPosition(position);
    area_hits::LookAlong(GetNode(), tangent);
    // Cleared only after the node has been placed, so a reused rocket draws no streak from where
    // it last was.
    if (_trail != nullptr) {
        _trail->SetEmitting(false);
        _trail->Clear();
        _trail->SetEmitting(true);
    }
}

void WarAirshipRocket::Update(float deltaTime) {
    if (!_isFlying || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _lifetime += deltaTime;
    const float progress = _lifetime / _flightDuration;
    glm::vec3 position, tangent;
    // Progress is capped so that a long frame ends exactly on the path's end, and the node is
    // moved there before Explode reads its position.
    _path.Sample(std::min(progress, 1.0f), position, tangent);
    GetNode().SetWorldPosition(position);
    if (progress >= 1) {
        Explode();
        return;
    }
    // A near-zero tangent gives no direction, so the last facing is kept.
    if (glm::dot(tangent, tangent) > 0.0001f)
        area_hits::LookAlong(GetNode(), tangent);
}

void WarAirshipRocket::Explode() {
    _isFlying = false;
    const glm::vec3 position = GetNode().WorldPosition();
    const float radius = area_hits::FinalStat(*_abilityObject, AbilityStatType::RADIUS, 0);
    AbilityExtensions::Explode({position.x, 0, position.z}, *_abilityObject, _abilityObject->EnemyLayerMask,
                               radius);
    // The explosion may already have taken the rocket out of play, so it is released only if still
    // in it.
    if (_abilityObject->IsInPlay())
        _abilityObject->Release();
}

// A rocket disabled in flight just stops, without exploding.
void WarAirshipRocket::OnDisabled() {
    _isFlying = false;
}

}  // namespace quorvane
