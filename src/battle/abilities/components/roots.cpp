/*
 * Draws a waving line that grows, holds and retracts over the ability's duration, and damages
 * targets along its visible part at intervals. ReadyToUse reads the stats and Play lays out the
 * phases on one clock, which Update advances to get the growth from 0 to 1. Draw turns that growth
 * into the visible length and the points, and Damage relies on the origin and length Draw has just
 * stored. Both take their positions from PointAt, so the hits follow the drawn wave. A deactivated
 * ability moves the retraction forward, and Finish releases the object.
 */
#include "battle/abilities/components/roots.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "engine/gfx/line_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// Maps a random draw onto the range: a draw of 0.5 between 0.7 and 1.3 gives 1.
float Between(float min, float max) {
    return min + (max - min) * UniformRandom::Current().Value();
}

}  // namespace

void Roots::OnCreated() {
    // May be null; Draw and Finish check for it, and the damage works without a line.
    _lineRenderer = GetNode().GetComponentInChildren<LineRenderer>();
}

void Roots::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _radius = area_hits::FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    _tickInterval = area_hits::FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    // Starts full, so the first hit comes one interval after the start and not at once.
    _tickTimer = _tickInterval;
    Play(area_hits::FinalStat(abilityObject, AbilityStatType::DURATION, 0));
    _deactivated.Disconnect();
    if (Ability* ability = abilityObject.Ability())
        _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

void Roots::Play(float lifetime) {
    _lifetime = lifetime;
    _elapsedTime = 0;
    _isActive = true;
    _growth = 0;
    _disappearFromGrowth = 1;
    // Growing takes its time first and retracting gets what is left. With the default 0.5 each, a
    // lifetime of 3 starts retracting at 2.5; a lifetime of 0.8 leaves 0.3 for it, starting at 0.5
    // with no hold between.
    _appearTime = std::min(_appearDuration, lifetime);
    _disappearTime = std::min(_disappearDuration, lifetime - _appearTime);
    _disappearStartTime = lifetime - _disappearTime;
    SetupShape();
    // Growth 0 yields no points, which clears the line left over from an earlier use.
    Draw(0);
}

// Cosmetic draws, from the engine's own generator: which side the wave starts to, its size and its phase.
void Roots::SetupShape() {
    _direction = area_hits::Flat(area_hits::Forward(GetNode()));
    // Perpendicular to up, so the wave bends the root sideways and not off the ground.
    _lateral = glm::cross(glm::vec3(0, 1, 0), _direction);
    const float side = _randomizeSide ? (UniformRandom::Current().Value() < 0.5f ? -1.0f : 1.0f) : 1.0f;
    _amplitudeMultiplier = side * Between(_amplitudeMultiplierRange.x, _amplitudeMultiplierRange.y);
    _waveCountMultiplier = Between(_waveCountMultiplierRange.x, _waveCountMultiplierRange.y);
    _phaseOffset = _randomizePhase ? Between(0, TWO_PI) : 0;
}

glm::vec3 Roots::PointAt(float distance) const {
    const float along = _length > 0 ? distance / _length : 0;
    // Taking the elapsed time off the phase makes the wave run from the base towards the tip.
    const float wave = std::sin(_phaseOffset + along * _waveCount * _waveCountMultiplier * TWO_PI -
                                _elapsedTime * _waveSpeed);
    // Scaled by the share of the length, so the base stays fixed at the origin and the tip swings
    // widest: with a multiplier of 1 and the default bend, up to 0.25 halfway and 0.5 at the tip.
    const float offset = along * _amplitudeMultiplier * _bendAmplitude * wave;
    return _origin + _direction * distance + _lateral * offset;
}

void Roots::Update(float deltaTime) {
    if (!_isActive || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _elapsedTime += deltaTime;
    // Checked before drawing and damage, so the frame that ends the lifetime deals no last hit.
    if (_elapsedTime >= _lifetime) {
        Finish();
        return;
    }
    if (_elapsedTime < _appearTime) {
        _growth = EaseValue(Ease::InOutSine, _elapsedTime / _appearTime);
    } else if (_elapsedTime >= _disappearStartTime) {
        // For a lifetime of 3, at 2.75 this is 0.5, which the ease keeps at 0.5, so a full root is
        // down to half its length.
        const float t = _disappearTime > 0 ? (_elapsedTime - _disappearStartTime) / _disappearTime : 1;
        _growth = _disappearFromGrowth * (1 - EaseValue(Ease::InOutSine, std::min(t, 1.0f)));
    } else {
        _growth = 1;
    }
    // Must come before Damage, which uses the origin and visible length set here.
    Draw(_growth);
    _tickTimer -= deltaTime;
    if (_tickTimer > 0)
        return;
    // Adds the interval instead of resetting to it, so the overrun is kept: with 0.5, a timer at
    // -0.02 goes to 0.48. An interval of 0 leaves the timer at or below 0 and hits every frame,
    // once per frame at most.
    _tickTimer += std::max(_tickInterval, 0.0f);
    Damage();
}

void Roots::Draw(float growth) {
    // Read anew on each draw, so the root follows a moving object, while its direction stays as it
    // was at the start.
    _origin = GetNode().WorldPosition();
    _visibleLength = std::clamp(growth, 0.0f, 1.0f) * _length;
    _positions.clear();
    if (_visibleLength > MIN_VISIBLE_LENGTH && _maxPointCount > 1) {
        // Spacing comes from the full length, so points keep their places while the root grows: 60
        // points over 5.9 lie 0.1 apart.
        const float spacing = _length / static_cast<float>(_maxPointCount - 1);
        for (int i = 0; i < _maxPointCount && static_cast<float>(i) * spacing <= _visibleLength; ++i)
            _positions.push_back(PointAt(static_cast<float>(i) * spacing));
        // The loop has added at least the point at 0, so the size is not 0 here. At a visible
        // length of 2.95 the regular points end at 2.9 and an extra one marks the tip.
        const float last = static_cast<float>(_positions.size() - 1) * spacing;
        if (_visibleLength - last > 0.0001f && _positions.size() < static_cast<std::size_t>(_maxPointCount))
            _positions.push_back(PointAt(_visibleLength));
    }
    if (_lineRenderer != nullptr) {
        // PointAt gives world positions, which a line in local space would shift by the node's
        // transform a second time.
        _lineRenderer->SetWorldSpace(true);
        _lineRenderer->SetPoints(_positions);
        // The reveal fades the line in as it grows.
        const float reveal =
            _revealAtRetracted + std::clamp(growth, 0.0f, 1.0f) * (_revealAtExtended - _revealAtRetracted);
        const float alpha = std::clamp(1 - reveal, 0.0f, 1.0f);
        _lineRenderer->Style().startColor = _lineRenderer->Style().startColor.WithAlpha(alpha);
        _lineRenderer->Style().endColor = _lineRenderer->Style().endColor.WithAlpha(alpha);
    }
}

// Capsules along the grown part of the root; a target touched by two of them is hit once.
void Roots::Damage() {
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (physics == nullptr || _abilityObject->Ability() == nullptr || _damageSegmentCount <= 0)
        return;
    _damagedThisTick.clear();
    // Targets are gathered from all segments before any is hit, so a hit cannot change what a
    // later segment finds. One tick hits at most MaxColliders targets; further ones are dropped.
    std::array<DamageableHandle, MaxColliders> targets{};
    std::size_t count = 0;
    const float segment = _length / static_cast<float>(_damageSegmentCount);
    for (int i = 0; i < _damageSegmentCount; ++i) {
        const float start = static_cast<float>(i) * segment;
        if (start > _visibleLength)
            break;
        // The last capsule is cut at the tip: the default segments are about 0.983 long, so at a
        // visible length of 2.5 the third runs from 1.967 to 2.5 and the fourth is not reached.
        const float end = std::min(start + segment, _visibleLength);
        const std::size_t found = physics->OverlapCapsule(PointAt(start), PointAt(end), _radius,
                                                          _abilityObject->EnemyLayerMask, _overlapResults);
        std::array<DamageableHandle, MaxColliders> resolved{};
        const std::size_t made =
            area_hits::ResolveTargets(*_abilityObject, std::span(_overlapResults).first(found), resolved);
        for (std::size_t j = 0; j < made && count < targets.size(); ++j) {
            const IDamageable* target = resolved[j].Get();
            if (target == nullptr ||
                std::find(_damagedThisTick.begin(), _damagedThisTick.end(), target) != _damagedThisTick.end())
                continue;
            _damagedThisTick.push_back(target);
            targets[count++] = resolved[j];
        }
    }
    area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

// Before the retraction it starts now, from the growth it has, for the whole retraction time.
void Roots::OnAbilityDeactivated() {
    if (!_isActive || _elapsedTime >= _disappearStartTime)
        return;
    _disappearFromGrowth = _growth;
    // Moves the phase on the same clock: a fully grown root cut short at 1.2 with the default 0.5
    // finishes at 1.7.
    _disappearStartTime = _elapsedTime;
    _disappearTime = _disappearDuration;
    _lifetime = _elapsedTime + _disappearDuration;
}

void Roots::Finish() {
    _isActive = false;
    _visibleLength = 0;
    _positions.clear();
    if (_lineRenderer != nullptr)
        _lineRenderer->SetPoints({});
    // Dropped before the release, so an ability that ends later cannot call back into a finished
    // root.
    _deactivated.Disconnect();
    _abilityObject->Release();
}

void Roots::OnDisabled() {
    // An object disabled before its time is up does not pass through Finish, so the callback has
    // to be dropped here too.
    _deactivated.Disconnect();
    _isActive = false;
}

}  // namespace quorvane
