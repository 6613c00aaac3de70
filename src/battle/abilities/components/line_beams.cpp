/*
 * Drives two kinds of lasting beam that aim at a unit and deal damage on a tick timer.
 * JiggerLineRendererBeam stays on the unit picked at the start, redraws its line from the moving
 * weapon, and ends with a particle spray before it releases its object. TargetBeam starts from a
 * fixed point, moves its end towards a target it may change, and damages units along the line.
 * Beams of the second kind find each other through a static map keyed by ability, so that they can
 * spread over different units. Both listen for the ability's deactivation and drop that connection
 * when they are released or disabled.
 */
#include "battle/abilities/components/line_beams.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_module_holder.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The unit the ability's enemy provider aims at now, if it aims at a unit.
BaseUnit* ProvidedUnit(Ability& ability) {
    // The result is null without a provider and also when the provider aims at a bare position.
    ITargetProvider* provider = ability.Modules().EnemyTargetProvider();
    if (provider == nullptr)
        return nullptr;
    const AbilityTargetLocation location = provider->GetTargetPosition(ability);
    return location.GetTransform() != nullptr ? AbilityTargetUtility::GetUnit(location.GetTarget()) : nullptr;
}

// The order of the tests matters: the unit is a raw pointer that may outlive its unit, so its
// lifetime handle is checked before anything is called on it.
bool IsLiveUnit(const BaseUnit* unit, const Handle<const Trackable>& life) {
    return unit != nullptr && life && unit->CanTakeDamage();
}

}  // namespace

// Keys and entries are raw pointers, so a beam has to leave the map through Unregister before it
// goes idle. A list that becomes empty is removed with its key.
std::map<const Ability*, std::vector<TargetBeam*>> TargetBeam::ACTIVE_BEAMS;
// One scratch list shared by all beams. CollectOtherBeamTargets overwrites it, so its content is
// good only until the next call of that method or of IsShared.
std::vector<BaseUnit*> TargetBeam::OTHER_BEAM_TARGETS;

void JiggerLineRendererBeam::OnCreated() {
    // The line and both particle systems are optional. What is not found stays null and is skipped
    // wherever it would be used.
    _lineRenderer = GetNode().GetComponentInChildren<LineRenderer>();
    if (Node* hit = GetNode().Find(_hitParticlesName))
        _hitParticles = hit->GetComponent<ParticleSystem>();
    if (Node* spray = GetNode().Find(_disappearParticlesName))
        _disappearParticles = spray->GetComponent<ParticleSystem>();
}

void JiggerLineRendererBeam::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _isDisappearing = false;
    Ability* ability = abilityObject.Ability();
    _originTransform = nullptr;
    if (ability != nullptr)
        _originTransform = ability->Owner().WeaponTransform != nullptr ? ability->Owner().WeaponTransform
                                                                       : ability->Owner().Transform;
    _tickInterval = area_hits::FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    // Starting with a full interval puts the first damage one interval after the start, not on the
    // first update.
    _currentTickTime = _tickInterval;
    const float duration = area_hits::FinalStat(abilityObject, AbilityStatType::DURATION, 0);
    _lifetimeLeft = duration;
    // The fade takes up the last part of the duration and is not added to it. With a duration of 3
    // and a fade of 0.5, the line shows for 2.5 seconds and the spray has the rest. A duration of
    // 0.3 caps the threshold at 0.3, so the fade begins on the first update.
    _disappearThreshold = std::min(_disappearDuration, duration);
    _targetUnit = ability != nullptr ? ProvidedUnit(*ability) : nullptr;
    _targetLife = Handle<const Trackable>(_targetUnit != nullptr ? &_targetUnit->Lifetime() : nullptr);
    _positions.clear();
    if (_lineRenderer != nullptr)
        _lineRenderer->SetPoints({});
    if (_hitParticles != nullptr)
        _hitParticles->Stop(true);
    if (_disappearParticles != nullptr)
        _disappearParticles->Stop(true);
    const glm::vec3 origin =
        _originTransform != nullptr ? _originTransform->WorldPosition() : GetNode().WorldPosition();
    // Both ends begin at the origin, so a use without a target does not keep the end point of the
    // previous one.
    _lastStartPosition = origin;
    _lastEndPosition = origin;
    // Decided once per use. Without a target at the start nothing is drawn, hit or sprayed, but
    // the lifetime still runs down to the release.
    _hasBeam = IsTargetValid();
    if (_hasBeam) {
        if (_hitParticles != nullptr)
            _hitParticles->Play();
        DrawLine();
    }
    // The beam is reused, so an old connection is dropped before a new one is made, even if this
    // use has no ability to connect to.
    _deactivated.Disconnect();
    if (ability != nullptr)
        _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

bool JiggerLineRendererBeam::IsTargetValid() const {
    return IsLiveUnit(_targetUnit, _targetLife);
}

// A dead target leaves the line on its last end point.
void JiggerLineRendererBeam::DrawLine() {
    // The start keeps following the weapon even after the target has died.
    if (_originTransform != nullptr)
        _lastStartPosition = _originTransform->WorldPosition();
    if (IsTargetValid())
        _lastEndPosition = _targetUnit->Position();
    if (_hitParticles != nullptr)
        _hitParticles->GetNode().SetWorldPosition(_lastEndPosition);
    const float length = glm::distance(_lastStartPosition, _lastEndPosition);
    // A length of 5 with an interval of 0.5 gives 10 segments and so 11 points. The tiny lower
    // bound avoids a division by zero in the interval, and the minimum of one segment does the
    // same for the loop below when both ends coincide.
    const int segments =
        std::clamp(static_cast<int>(std::ceil(length / std::max(_positionInterval, 1e-4f))), 1, MAX_SEGMENTS);
    if (_positions.size() != static_cast<std::size_t>(segments + 1))
        _positions.resize(static_cast<std::size_t>(segments + 1));
    for (int i = 0; i <= segments; ++i)
        _positions[static_cast<std::size_t>(i)] =
            _lastStartPosition + (_lastEndPosition - _lastStartPosition) * (static_cast<float>(i) / segments);
    if (_lineRenderer != nullptr) {
        _lineRenderer->SetWorldSpace(true);
        _lineRenderer->SetPoints(_positions);
    }
}

void JiggerLineRendererBeam::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _lifetimeLeft -= deltaTime;
    // Once the fade has begun, only the countdown to the release goes on, with no more drawing or
    // damage.
    if (_isDisappearing) {
        if (_lifetimeLeft <= 0)
            ReleaseBeam();
        return;
    }
    if (_lifetimeLeft <= _disappearThreshold) {
        StartDisappearing();
        return;
    }
    if (!_hasBeam)
        return;
    DrawLine();
    // The line is drawn even for a dead target, but damage needs a live one, because TickDamage
    // dereferences the unit.
    if (IsTargetValid())
        TickDamage(deltaTime);
}

void JiggerLineRendererBeam::TickDamage(float deltaTime) {
    _currentTickTime -= deltaTime;
    if (_currentTickTime > 0)
        return;
    // Adding the interval instead of resetting the timer carries the overshoot along: at -0.1 with
    // an interval of 0.5, the next tick is due in 0.4. One call deals at most one hit, and an
    // interval of 0 means a hit on every update.
    _currentTickTime += std::max(_tickInterval, 0.0f);
    if (Ability* ability = _abilityObject->Ability())
        ability->ApplyDamage(*_targetUnit, 1);
}

int JiggerLineRendererBeam::DisappearParticleCount(float length) const {
    // Rounds to the nearest whole particle, so 2.5 units at 3 per unit are 7.5 and give 8 before
    // the limits apply. std::clamp requires the minimum not to be above the maximum.
    const int count = static_cast<int>(std::nearbyint(length * _disappearParticlesPerUnit));
    return std::clamp(count, _minDisappearParticles, _maxDisappearParticles);
}

// The line breaks into a spray strewn along where it was.
void JiggerLineRendererBeam::StartDisappearing() {
    _isDisappearing = true;
    _positions.clear();
    if (_lineRenderer != nullptr)
        _lineRenderer->SetPoints({});
    if (_hitParticles != nullptr)
        _hitParticles->Stop(false);
    // The state has already changed at this point, so a beam without a line or spray still counts
    // down to its release.
    if (!_hasBeam || _disappearParticles == nullptr)
        return;
    Node& spray = _disappearParticles->GetNode();
    spray.SetWorldPosition(_lastStartPosition);
    const glm::vec3 along = _lastEndPosition - _lastStartPosition;
    const float length = glm::length(along);
    if (length > 0.001f)
        area_hits::LookAlong(spray, along);
    const int count = DisappearParticleCount(length);
    // A line shorter than 0.001 has no usable direction to normalise, so the x axis stands in for
    // the sideways one.
    const glm::vec3 side =
        length > 0.001f ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), along)) : glm::vec3(1, 0, 0);
    for (int i = 0; i < count; ++i) {
        // Takes the middle of each equal share of the line: four particles sit at 0.125, 0.375,
        // 0.625 and 0.875 of its length.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Cycles through the left edge, the centre and the right edge, so a width of 0.4 gives
        // offsets of -0.2, 0 and 0.2.
        const float across = (static_cast<float>(i % 3) - 1) * _disappearWidth / 2;
        _disappearParticles->EmitOne(_lastStartPosition + along * t + side * across);
    }
}

void JiggerLineRendererBeam::OnAbilityDeactivated() {
    if (_isDisappearing)
        return;
    // Cuts the remaining time to the fade, so 2 seconds left with a threshold of 0.5 become 0.5.
    // The release itself is left to Update, which lets the spray play out.
    _lifetimeLeft = std::min(_lifetimeLeft, _disappearThreshold);
    StartDisappearing();
}

void JiggerLineRendererBeam::ReleaseBeam() {
    _isDisappearing = false;
    _positions.clear();
    if (_lineRenderer != nullptr)
        _lineRenderer->SetPoints({});
    // Disconnected before the release, so a later deactivation cannot start a fade on an idle
    // beam.
    _deactivated.Disconnect();
    _abilityObject->Release();
}

void JiggerLineRendererBeam::OnDisabled() {
    // Covers a release that did not come through ReleaseBeam.
    _deactivated.Disconnect();
}

void TargetBeam::OnCreated() {
    _stream = GetNode().GetComponentInChildren<LineRenderer>();
    _streamSprite = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void TargetBeam::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    Ability* ability = abilityObject.Ability();
    _enemyRepository = ability != nullptr ? ability->Owner().EnemyRepository : nullptr;
    _overlapEnemies.fill(nullptr);
    _spawnPosition = GetNode().WorldPosition();
    _currentDuration = area_hits::FinalStat(abilityObject, AbilityStatType::DURATION, 0);
    _tickInterval = area_hits::FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    _currentTickTime = _tickInterval;
    _damage = area_hits::FinalStat(abilityObject, AbilityStatType::DAMAGE, 0);
    _radius = area_hits::FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    _castRange = area_hits::FinalStat(abilityObject, AbilityStatType::CAST_RANGE, 0);
    _registeredAbility = nullptr;
    SetTarget(ability != nullptr ? ProvidedUnit(*ability) : nullptr);
    // A second beam at the same unit takes another one that no beam of the ability holds, when there is one.
    if (ability != nullptr && IsTargetValid() && _enemyRepository != nullptr) {
        _registeredAbility = ability;
        if (IsShared(_targetUnit)) {
            CollectOtherBeamTargets();
            if (BaseUnit* other =
                    _enemyRepository->GetRandomTargetableUnit(_spawnPosition, _castRange, OTHER_BEAM_TARGETS))
                SetTarget(other);
        }
        _registeredAbility = nullptr;
    }
    // The end starts right over the target but at the height of the spawn point: a spawn height of
    // 1.2 and a target at (4, 0, 7) give (4, 1.2, 7). MoveEndPoint brings it to the hit height
    // later.
    if (IsTargetValid()) {
        const glm::vec3 target = _targetUnit->Position();
        _currentBeamPosition = {target.x, _spawnPosition.y, target.z};
        _previousBeamPosition = _currentBeamPosition;
    } else {
        _currentBeamPosition = _previousBeamPosition = _spawnPosition;
    }
    if (ability != nullptr) {
        Register();
        _deactivated = ability->OnDeactivated.Connect([this] { ReleaseBeam(); });
    }
}

std::size_t TargetBeam::ActiveBeamCount(const Ability& ability) {
    // Uses find because operator[] would add an empty list for an ability that has no beams.
    const auto found = ACTIVE_BEAMS.find(&ability);
    return found != ACTIVE_BEAMS.end() ? found->second.size() : 0;
}

bool TargetBeam::IsTargetValid() const {
    return IsLiveUnit(_targetUnit, _targetLife);
}

void TargetBeam::SetTarget(BaseUnit* unit) {
    _targetUnit = unit;
    _targetLife = Handle<const Trackable>(unit != nullptr ? &unit->Lifetime() : nullptr);
}

// The targets of the other live beams of this ability.
void TargetBeam::CollectOtherBeamTargets() const {
    OTHER_BEAM_TARGETS.clear();
    const Ability* ability = _registeredAbility != nullptr ? _registeredAbility : _abilityObject->Ability();
    const auto found = ACTIVE_BEAMS.find(ability);
    if (found == ACTIVE_BEAMS.end())
        return;
    for (const TargetBeam* beam : found->second)
        if (beam != this && beam->IsTargetValid())
            OTHER_BEAM_TARGETS.push_back(beam->_targetUnit);
}

bool TargetBeam::IsShared(const BaseUnit* unit) const {
    // Refills the shared scratch list as a side effect.
    CollectOtherBeamTargets();
    return std::find(OTHER_BEAM_TARGETS.begin(), OTHER_BEAM_TARGETS.end(), unit) != OTHER_BEAM_TARGETS.end();
}

void TargetBeam::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _currentDuration -= deltaTime;
    // A beam lasts while it has time, an ability and a live target. If one of these is missing
    // after Retarget, control falls through to the release.
    if (_currentDuration > 0 && _abilityObject->Ability() != nullptr) {
        Retarget();
        if (IsTargetValid()) {
            TickDamage(deltaTime);
            // The hits may have ended the ability and released this beam, and then its end point
            // must not be moved any more.
            if (!_abilityObject->IsInPlay())
                return;
            MoveEndPoint(deltaTime);
            return;
        }
    }
    ReleaseBeam();
}

// An unshared target stays; otherwise the closest unit no other beam holds, then the shared one, then any.
void TargetBeam::Retarget() {
    // Beams update one after another, which settles a shared target: the first one to see it
    // shared moves to a free unit, and the other then finds it unshared and stays.
    if (IsTargetValid() && !IsShared(_targetUnit))
        return;
    if (_enemyRepository == nullptr)
        return;
    CollectOtherBeamTargets();
    BaseUnit* closest =
        _enemyRepository->GetClosestUnit(_currentBeamPosition, _castRange, OTHER_BEAM_TARGETS);
    if (closest != nullptr && closest->CanTakeDamage()) {
        SetTarget(closest);
        return;
    }
    if (IsTargetValid())
        return;
    // Reached only without a live target, so a unit held by another beam is better than none. If
    // nothing is in range the target becomes null and Update releases the beam.
    SetTarget(_enemyRepository->GetClosestUnit(_currentBeamPosition, _castRange, {}));
}

void TargetBeam::TickDamage(float deltaTime) {
    _currentTickTime -= deltaTime;
    if (_currentTickTime > 0)
        return;
    _currentTickTime += std::max(_tickInterval, 0.0f);
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    Ability* ability = _abilityObject->Ability();
    if (physics == nullptr || ability == nullptr)
        return;
    // The capsule uses the end point of the previous update, because the end is moved after the
    // damage.
    const std::size_t found = physics->OverlapCapsule(_spawnPosition, _currentBeamPosition, _radius,
                                                      _abilityObject->EnemyLayerMask, _overlapEnemies);
    // Units only: buildings along the laser are not hit.
    std::array<DamageableHandle, MaxColliders> targets{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < found; ++i)
        if (BaseUnit* unit = _overlapEnemies[i]->GetNode().GetComponentInParent<BaseUnit>();
            unit != nullptr && unit->GetNode().IsActiveInHierarchy() && unit->CanTakeDamage())
            targets[count++] = DamageableHandle(unit);
    area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

void TargetBeam::MoveEndPoint(float deltaTime) {
    const glm::vec3 target = _targetUnit->Position();
    // The goal takes its height from _hitPositionHeight, not from the target, so units of
    // different height do not tilt the path of the end point.
    const glm::vec3 goal(target.x, _hitPositionHeight, target.z);
    const glm::vec3 toGoal = goal - _previousBeamPosition;
    const float distance = glm::length(toGoal);
    const float step = _beamLerpSpeed * deltaTime;
    // Moves at a constant speed and stops on the goal. At speed 10 and a step time of 0.05 the
    // reach is 0.5: a goal 2 away is approached by 0.5, and one 0.3 away is reached. The
    // comparison also keeps a distance of 0 out of the division.
    _currentBeamPosition = distance <= step ? goal : _previousBeamPosition + toGoal / distance * step;
    if (_stream != nullptr) {
        _stream->SetWorldSpace(true);
        _stream->SetPoints({_spawnPosition, _currentBeamPosition + glm::vec3(0, _hitPositionHeight, 0)});
    }
    if (_streamSprite != nullptr)
        ray_visuals::Span(*_streamSprite, _spawnPosition, _currentBeamPosition, _streamWidth);
    _previousBeamPosition = _currentBeamPosition;
}

void TargetBeam::Register() {
    ACTIVE_BEAMS[_abilityObject->Ability()].push_back(this);
    // The key is remembered because the object may no longer give the same ability when the beam
    // unregisters.
    _registeredAbility = _abilityObject->Ability();
}

void TargetBeam::Unregister() {
    // Makes a second call harmless, as happens when ReleaseBeam is followed by OnDisabled.
    if (_registeredAbility == nullptr)
        return;
    if (auto found = ACTIVE_BEAMS.find(_registeredAbility); found != ACTIVE_BEAMS.end()) {
        std::erase(found->second, this);
        if (found->second.empty())
            ACTIVE_BEAMS.erase(found);
    }
    _registeredAbility = nullptr;
}

void TargetBeam::ReleaseBeam() {
    // The beam leaves the map before its object is released, so its target no longer counts as
    // taken for the other beams.
    Unregister();
    _deactivated.Disconnect();
    if (_abilityObject != nullptr && _abilityObject->IsInPlay())
        _abilityObject->Release();
}

void TargetBeam::OnDisabled() {
    Unregister();
    _deactivated.Disconnect();
}

}  // namespace quorvane
