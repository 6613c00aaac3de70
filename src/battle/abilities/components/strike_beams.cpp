#include "battle/abilities/components/strike_beams.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_module_holder.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane {

void SatelliteBeam::OnCreated() {
    _animator = GetNode().GetComponentInChildren<Animator>();
    _disappearVfx = GetNode().Find(_disappearVfxName);
    _stars = GetNode().Find(_starsName);
    _widthScaleTargets.clear();
    _widthScaleTargetBaseScales.clear();
    for (const std::string& name : _widthScaleTargetNames)
        if (Node* target = GetNode().Find(name)) {
            _widthScaleTargets.push_back(target);
            _widthScaleTargetBaseScales.push_back(target->LocalScale());
        }
}

void SatelliteBeam::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _isDisappearing = false;
    // The look is drawn for the width the definition authors; without it the beam has no size at all.
    const float referenceWidth = area_hits::AuthoredStat(abilityObject, AbilityStatType::BEAM_WIDTH);
    if (referenceWidth <= 0) {
        const Ability* ability = abilityObject.Ability();
        log::Error("Satellite beam of {} has no BEAM_WIDTH",
                   ability != nullptr ? ability->Data().Guid() : "?");
        abilityObject.Release();
        return;
    }
    if (_disappearVfx != nullptr)
        _disappearVfx->SetActive(false);
    if (_stars != nullptr)
        _stars->SetActive(true);
    _remainingDuration = area_hits::FinalStat(abilityObject, AbilityStatType::DURATION, 0);
    _tickInterval = area_hits::FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    _currentTickTime = _tickInterval;
    const float width = area_hits::FinalStat(abilityObject, AbilityStatType::BEAM_WIDTH, 0);
    _beamWidth = width > 0 ? width : referenceWidth;
    for (std::size_t i = 0; i < _widthScaleTargets.size(); ++i) {
        const glm::vec3 base = _widthScaleTargetBaseScales[i];
        _widthScaleTargets[i]->SetLocalScale({base.x * _beamWidth / referenceWidth, base.y, base.z});
    }
    _deactivated.Disconnect();
    if (Ability* ability = abilityObject.Ability())
        _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

void SatelliteBeam::Update(float deltaTime) {
    if (_isDisappearing || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _remainingDuration -= deltaTime;
    if (_remainingDuration <= 0) {
        StartDisappearing();
        return;
    }
    _currentTickTime -= deltaTime;
    if (_currentTickTime > 0)
        return;
    Damage();
    _currentTickTime += std::max(_tickInterval, 0.0f);
}

void SatelliteBeam::Damage() {
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (physics == nullptr || _abilityObject->Ability() == nullptr)
        return;
    const glm::mat4& world = GetNode().WorldMatrix();
    const glm::quat rotation =
        glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                                 glm::normalize(glm::vec3(world[2]))));
    const glm::vec3 center = GetNode().WorldPosition() + area_hits::Forward(GetNode()) * (_beamLength / 2);
    const glm::vec3 halfExtents(_beamWidth / 2, _beamWidth / 2, _beamLength / 2);
    const std::size_t found =
        physics->OverlapBox(center, halfExtents, rotation, _abilityObject->EnemyLayerMask, _overlapEnemies);
    std::array<DamageableHandle, MAX_OVERLAP_ENEMIES> targets{};
    const std::size_t count =
        area_hits::ResolveTargets(*_abilityObject, std::span(_overlapEnemies).first(found), targets);
    area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

void SatelliteBeam::StartDisappearing() {
    if (_isDisappearing)
        return;
    _isDisappearing = true;
    if (_disappearVfx != nullptr)
        _disappearVfx->SetActive(true);
    if (_stars != nullptr)
        _stars->SetActive(false);
    if (_animator != nullptr)
        _animator->SetTrigger(DISAPPEAR);
    // Through the object, so a release before it comes cancels it.
    _abilityObject->DelayedCall(_disappearDuration, [this] {
        _deactivated.Disconnect();
        _abilityObject->Release();
    });
}

void SatelliteBeam::OnAbilityDeactivated() {
    StartDisappearing();
}

void SatelliteBeam::OnDisabled() {
    _deactivated.Disconnect();
}

void SpriteBeamBlast::OnCreated() {
    _spriteRenderer = GetNode().GetComponentInChildren<SpriteRenderer>();
    _beamTransform = _spriteRenderer != nullptr ? &_spriteRenderer->GetNode() : nullptr;
}

void SpriteBeamBlast::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // The node was switched off at the end of the last use.
    GetNode().SetActive(true);
    _targetLocation.reset();
    Ability* ability = abilityObject.Ability();
    if (ability == nullptr) {
        Begin(GetNode().WorldPosition(), GetNode().WorldPosition());
        return;
    }
    const AbilityModuleHolder& modules = ability->Modules();
    const glm::vec3 start = modules.SpawnTargetProvider() != nullptr
                                ? modules.SpawnTargetProvider()->GetTargetPosition(*ability).GetPosition()
                                : GetNode().WorldPosition();
    if (modules.EnemyTargetProvider() != nullptr)
        _targetLocation = modules.EnemyTargetProvider()->GetTargetPosition(*ability);
    Begin(start, _targetLocation ? _targetLocation->GetPosition() : start);
    if (!_targetLocation || _targetLocation->GetTransform() == nullptr)
        return;
    IDamageable* target = _targetLocation->GetTarget();
    if (AbilityTargetUtility::GetUnit(target) == nullptr || !target->CanTakeDamage())
        return;
    ability->ApplyDamage(*target, 1);
    if (abilityObject.IsInPlay())
        AbilityExtensions::PlayHitSound(abilityObject);
}

// The sprite lies from the start to the end on the ground, its length along its own x.
void SpriteBeamBlast::Begin(const glm::vec3& start, const glm::vec3& end) {
    _elapsedTime = 0;
    _isActive = true;
    _visualDuration = _zoomInDuration + _stayDuration + _zoomOutDuration;
    _startPosition = start;
    _endPosition = end;
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    _length = std::sqrt(dx * dx + dz * dz);
    if (_beamTransform != nullptr) {
        _beamTransform->SetWorldPosition(start);
        if (_length > 0.001f)
            ray_visuals::FaceAlongX(*_beamTransform, end - start);
    }
    if (_spriteRenderer != nullptr)
        _spriteRenderer->SetPivot({0, 0.5f});
    ApplyZoom(0);
}

void SpriteBeamBlast::ApplyZoom(float zoom) {
    _zoom = zoom;
    if (_spriteRenderer != nullptr)
        _spriteRenderer->SetSize({_length * _lengthMultiplier, _beamThickness * zoom});
}

float SpriteBeamBlast::CalculateZoom() const {
    const float t = _elapsedTime;
    if (t < _zoomInDuration)
        return _zoomInDuration > 0 ? EaseValue(Ease::OutQuad, t / _zoomInDuration) : 1;
    if (t < _zoomInDuration + _stayDuration)
        return 1;
    if (_zoomOutDuration <= 0)
        return 0;
    return 1 - EaseValue(Ease::InQuad, (t - _zoomInDuration - _stayDuration) / _zoomOutDuration);
}

void SpriteBeamBlast::Update(float deltaTime) {
    if (!_isActive)
        return;
    _elapsedTime += deltaTime;
    if (_elapsedTime < _visualDuration) {
        ApplyZoom(CalculateZoom());
        return;
    }
    _isActive = false;
    ApplyZoom(0);
    GetNode().SetActive(false);
}

void SpriteBeamBlast::DebugPlay() {
    _useDebugPositions = true;
    _targetLocation.reset();
    GetNode().SetActive(true);
    Begin(_debugStartPosition, _debugEndPosition);
}

}  // namespace quorvane
