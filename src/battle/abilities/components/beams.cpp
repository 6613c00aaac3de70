/*
 * Draws two kinds of ray and deals their damage. Beam follows its node every frame and repeatedly
 * damages what lies inside a capsule along it, at a pace set by a countdown. BeamBlast fixes its
 * ends at the start of a use, hits one target immediately, and then only plays a fade on a timer.
 * Both look up a line and a sprite among their nodes and work with either, both or none. In each,
 * the end points have to be set before anything is drawn or damaged.
 */
#include "battle/abilities/components/beams.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_module_holder.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace quorvane {

using area_hits::FinalStat;

void Beam::OnCreated() {
    _beam = GetNode().GetComponentInChildren<LineRenderer>();
    _beamSprite = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void Beam::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _overlapEnemies.fill(nullptr);
    _radius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    _interval = FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    _castRange = FinalStat(abilityObject, AbilityStatType::CAST_RANGE, 0);
    // The countdown starts full, so a beam with a positive interval does no damage on appearing.
    _currentTickInterval = _interval;
}

void Beam::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // The beam is placed before the damage tick, because Damage reads the end points that
    // UpdateBeam stores.
    UpdateBeam();
    TickDamage(deltaTime);
}

void Beam::UpdateBeam() {
    _spawnPosition = GetNode().WorldPosition();
    _endPosition = _spawnPosition + area_hits::Forward(GetNode()) * _castRange;
    if (_beam != nullptr) {
        _beam->Style().startWidth = _radius;
        _beam->Style().endWidth = _radius;
        _beam->SetWorldSpace(true);
        // A beam that has not moved keeps its points, so a standing beam makes nothing new each frame.
        const std::vector<glm::vec3>& points = _beam->Points();
        if (points.size() != 2 || points[0] != _spawnPosition || points[1] != _endPosition)
            _beam->SetPoints({_spawnPosition, _endPosition});
    }
    if (_beamSprite != nullptr)
        ray_visuals::Span(*_beamSprite, _spawnPosition, _endPosition, _radius * 2);
}

// An interval of 0 or less damages once a frame: the countdown is tested once per frame.
void Beam::TickDamage(float deltaTime) {
    _currentTickInterval -= deltaTime;
    if (_currentTickInterval >= 0)
        return;
    Damage();
    // Adding the interval keeps the average pace: with 0.02 left, a frame of 0.05 and an interval
    // of 0.5, the next hit is due in 0.47 seconds. Clamping a negative interval to 0 keeps the
    // countdown from sinking by it at each hit.
    _currentTickInterval += std::max(_interval, 0.0f);
}

void Beam::Damage() {
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (physics == nullptr || _abilityObject->Ability() == nullptr)
        return;
    const std::size_t found = physics->OverlapCapsule(_spawnPosition, _endPosition, _radius,
                                                      _abilityObject->EnemyLayerMask, _overlapEnemies);
    // The colliders are turned into handles before any of them is hit, and count, not found, says
    // how many entries were filled.
    std::array<DamageableHandle, MaxColliders> targets{};
    const std::size_t count =
        area_hits::ResolveTargets(*_abilityObject, std::span(_overlapEnemies).first(found), targets);
    area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

void BeamBlast::OnCreated() {
    _lineRenderer = GetNode().GetComponentInChildren<LineRenderer>();
    _raySprite = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void BeamBlast::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // The node was switched off at the end of the last use.
    GetNode().SetActive(true);
    // The order matters: SetupPositions supplies the ends for the line and the target for the
    // damage. The hit falls at once, while the ray is still at alpha 0.
    Begin();
    SetupPositions();
    SetupLineRenderer();
    SetLineRendererAlpha(0);
    ApplyDamageToTarget();
}

void BeamBlast::Begin() {
    _elapsedTime = 0;
    _isActive = true;
    // The durations are summed anew for each play. The linger time follows the visible part and
    // keeps the node switched on with the ray at alpha 0.
    _visualDuration = _fadeInDuration + _stayDuration + _fadeOutDuration;
    _totalDuration = _visualDuration + _lingerDuration;
}

void BeamBlast::SetupPositions() {
    // A target from the previous use must not be hit again. On the debug path it stays empty,
    // which also means no damage.
    _targetLocation.reset();
    Ability* ability = _abilityObject != nullptr ? _abilityObject->Ability() : nullptr;
    if (_useDebugPositions || ability == nullptr) {
        _startPosition = _debugStartPosition;
        _endPosition = _debugEndPosition;
        return;
    }
    const AbilityModuleHolder& modules = ability->Modules();
    _startPosition = modules.SpawnTargetProvider() != nullptr
                         ? modules.SpawnTargetProvider()->GetTargetPosition(*ability).GetPosition()
                         : GetNode().WorldPosition();
    if (modules.EnemyTargetProvider() != nullptr)
        _targetLocation = modules.EnemyTargetProvider()->GetTargetPosition(*ability);
    // Without a target provider the ray has no length and ends where it starts.
    _endPosition = _targetLocation ? _targetLocation->GetPosition() : _startPosition;
}

void BeamBlast::SetupLineRenderer() {
    if (_raySprite != nullptr)
        ray_visuals::Span(*_raySprite, _startPosition, _endPosition, _rayWidth);
    if (_lineRenderer == nullptr)
        return;
    const glm::vec3 span = _endPosition - _startPosition;
    _lineRenderer->SetWorldSpace(true);
    // The two inner points lie the edge offset from either end, as a share of the length: 0.1 on a
    // ray of 10 units puts them at 1 and 9.
    _lineRenderer->SetPoints({_startPosition, _startPosition + span * std::clamp(_edgeOffset, 0.0f, 1.0f),
                              _startPosition + span * std::clamp(1 - _edgeOffset, 0.0f, 1.0f), _endPosition});
}

void BeamBlast::SetLineRendererAlpha(float alpha) {
    // The value is kept even when there is nothing to draw, so Alpha reports the fade in either
    // case.
    _alpha = alpha;
    if (_raySprite != nullptr)
        ray_visuals::SetAlpha(*_raySprite, alpha);
    if (_lineRenderer == nullptr)
        return;
    _lineRenderer->Style().startColor = _lineRenderer->Style().startColor.WithAlpha(alpha);
    _lineRenderer->Style().endColor = _lineRenderer->Style().endColor.WithAlpha(alpha);
}

float BeamBlast::Alpha() const {
    return _alpha;
}

// Only the unit the ray was drawn to is hit; a building target takes nothing.
void BeamBlast::ApplyDamageToTarget() {
    Ability* ability = _abilityObject->Ability();
    if (ability == nullptr || !_targetLocation)
        return;
    IDamageable* target = _targetLocation->GetTarget();
    if (AbilityTargetUtility::GetUnit(target) == nullptr || !target->CanTakeDamage())
        return;
    ability->ApplyDamage(*target, 1);
    // The damage may have ended the use, and the sound needs an object still in play.
    if (_abilityObject->IsInPlay())
        AbilityExtensions::PlayHitSound(*_abilityObject);
}

void BeamBlast::Update(float deltaTime) {
    // Only the timer decides here, not the ability object, so a ray started by DebugPlay runs
    // without one.
    if (!_isActive)
        return;
    // Remembering the state before the step lets the alpha be set to 0 just once, in the frame
    // that crosses into the linger time, even if a long frame skipped the end of the fade.
    const bool wasVisible = _elapsedTime < _visualDuration;
    _elapsedTime += deltaTime;
    if (_elapsedTime >= _totalDuration) {
        _isActive = false;
        SetLineRendererAlpha(0);
        // The node is only switched off; ReadyToUse or DebugPlay switches it on again.
        GetNode().SetActive(false);
        return;
    }
    if (_elapsedTime < _visualDuration)
        SetLineRendererAlpha(CalculateAlpha());
    else if (wasVisible)
        SetLineRendererAlpha(0);
}

float BeamBlast::CalculateAlpha() const {
    const float t = _elapsedTime;
    if (t < _fadeInDuration)
        return _fadeInDuration > 0 ? t / _fadeInDuration : 1;
    if (t < _fadeInDuration + _stayDuration)
        return 1;
    return _fadeOutDuration > 0 ? 1 - (t - _fadeInDuration - _stayDuration) / _fadeOutDuration : 0;
}

// Plays the visual alone, with no damage step. The debug flag stays set, so a later ReadyToUse
// also draws between the debug points.
void BeamBlast::DebugPlay() {
    _useDebugPositions = true;
    _targetLocation.reset();
    _startPosition = _debugStartPosition;
    _endPosition = _debugEndPosition;
    Begin();
    GetNode().SetActive(true);
    SetupLineRenderer();
    SetLineRendererAlpha(0);
}

}  // namespace quorvane
