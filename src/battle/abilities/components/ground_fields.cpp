/*
 * Deals repeated area damage on countdowns driven by the frame update. The flask waits for its
 * mover to report arrival, then ticks at the stored landing point until its time is up. An
 * explosion takes a burning ground from the pool, which counts down a fixed number of ticks and
 * then a fade, while the aura sets off an explosion at its owner on each tick. ReadyToUse resets
 * the state at every take from the pool. Flask and ground turn the colliders they find into
 * handles before hurting anyone, because one hit may remove another target.
 */
#include "battle/abilities/components/ground_fields.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/damage.h"
#include "core/sound/audio_service.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/gfx/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

using area_hits::FinalStat;

void PoisonFlask::OnCreated() {
    _flaskVisual = GetNode().Find(_flaskVisualName);
    _poisonParticleContainer = GetNode().Find(_poisonParticleContainerName);
    // Has to be found before OnEnabled, which subscribes to it. Without a mover the flask never
    // lands and never poisons.
    _destinationReached = GetNode().GetComponent<IDestinationReached>();
}

void PoisonFlask::OnEnabled() {
    if (_destinationReached != nullptr)
        _landed = _destinationReached->OnDestinationReached().Connect([this] { OnLanded(); });
}

void PoisonFlask::OnDisabled() {
    _landed.Disconnect();
    // Stops the cloud along with the subscription, so a flask enabled again does not go on
    // poisoning from its last use.
    _isPoisonActive = false;
}

void PoisonFlask::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // These stats are fixed at launch; a change during the flight or the cloud's life has no
    // effect.
    _radius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    _tickInterval = FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    _duration = FinalStat(abilityObject, AbilityStatType::DURATION, 0);
    _isPoisonActive = false;
    if (_flaskVisual != nullptr)
        _flaskVisual->SetActive(true);
    if (_poisonParticleContainer != nullptr)
        _poisonParticleContainer->SetActive(false);
}

void PoisonFlask::OnLanded() {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // The picture may be away from the node itself, so the cloud goes where the flask was seen to
    // land. TickDamage uses the same point.
    _poisonPosition = _flaskVisual != nullptr ? _flaskVisual->WorldPosition() : GetNode().WorldPosition();
    if (_flaskVisual != nullptr)
        _flaskVisual->SetActive(false);
    if (_poisonParticleContainer != nullptr) {
        _poisonParticleContainer->SetWorldPosition(_poisonPosition);
        _poisonParticleContainer->SetActive(true);
        // The scale equals the radius, so a radius of 3 draws the cloud at three times its unit
        // size.
        _poisonParticleContainer->SetLocalScale(_radius);
    }
    if (!_landingSFX.empty())
        AudioService::PlaySfxOneShot(_landingSFX, 1);
    _isPoisonActive = true;
    _tickCooldown = _tickInterval;
    _durationRemaining = _duration;
}

// The first tick comes one interval after landing; an interval of 0 or less poisons once a frame.
void PoisonFlask::Update(float deltaTime) {
    if (!_isPoisonActive || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _durationRemaining -= deltaTime;
    // Checked before the tick, so a tick due in the frame where time runs out is dropped: a
    // duration of 3 with an interval of 1 poisons at about 1 and 2, not at 3.
    if (_durationRemaining <= 0) {
        Deactivate();
        return;
    }
    _tickCooldown -= deltaTime;
    if (_tickCooldown > 0)
        return;
    // Adding to the cooldown carries the overshoot over: at interval 1, a cooldown of -0.05
    // becomes 0.95, and the rhythm does not drift. A negative interval counts as 0.
    _tickCooldown += std::max(_tickInterval, 0.0f);
    TickDamage();
}

void PoisonFlask::TickDamage() {
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (physics == nullptr)
        return;
    // The array holds 20 colliders, which bounds how many one tick can affect.
    const std::size_t found =
        physics->OverlapSphere(_poisonPosition, _radius, _abilityObject->EnemyLayerMask, _results);
    std::array<DamageableHandle, MaxColliders> targets{};
    const std::size_t count =
        area_hits::ResolveTargets(*_abilityObject, std::span(_results).first(found), targets);
    area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

void PoisonFlask::Deactivate() {
    _isPoisonActive = false;
    if (_poisonParticleContainer != nullptr)
        _poisonParticleContainer->SetActive(false);
    if (_flaskVisual != nullptr)
        _flaskVisual->SetActive(true);
    // Released last, after the visuals are back to their in-flight state for the next take.
    _abilityObject->Release();
}

void BurningGround::OnCreated() {
    _visualRoot = GetNode().Find(_visualRootName);
    _particleSystems.clear();
    if (_visualRoot != nullptr)
        _visualRoot->GetComponentsInChildren(_particleSystems);
}

void BurningGround::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    const float duration = FinalStat(abilityObject, AbilityStatType::BURNING_GROUND_DURATION, 0);
    const float percent = FinalStat(abilityObject, AbilityStatType::BURNING_GROUND_DAMAGE_PERCENT, 0);
    // The multiplier widens the ground a little beyond the ability's radius: 2 becomes 2.2 by
    // default.
    _radius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0) * _radiusMultiplier;
    // Damage stays a live stat read at each tick, while the radius, tick count and share are
    // settled here.
    _damageStat = area_hits::LiveStat(abilityObject, AbilityStatType::DAMAGE, 0);
    Ability* ability = abilityObject.Ability();
    _baseDamage =
        ability != nullptr ? ability->Shared().AbilityStats().GetBaseStat(AbilityStatType::DAMAGE) : 0;
    _tickCooldown = _tickInterval;
    _fadeOutLeft = _fadeOutDuration;
    // A duration of 3 at an interval of 0.5 gives 6 ticks. An interval of 0 or less would break
    // the division and gives a single tick.
    _ticksLeft = _tickInterval > 0 ? static_cast<int>(std::nearbyint(duration / _tickInterval)) : 1;
    // A duration of 0.2 at 0.5 rounds to 0 ticks; at least one is kept, which also protects the
    // division below.
    _ticksLeft = std::max(_ticksLeft, 1);
    // The share is a fraction split evenly: 0.6 over 6 ticks is 0.1 each, so more ticks do not
    // mean more damage in total.
    _damagePerTickPercent = percent / static_cast<float>(_ticksLeft);
    if (_visualRoot != nullptr) {
        // A pop still running from the last use would fight over the scale set here.
        _pop.Kill();
        // Starts at half size and grows to the full radius, briefly passing it with OutBack. This
        // is only the picture: the hits use the full radius from the start.
        _visualRoot->SetLocalScale(_radius * 0.5f);
        if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
            _pop = tweens->Scale(*_visualRoot, _radius, _popDuration).SetEase(Ease::OutBack);
    }
    PlayVisual();
}

void BurningGround::PlayVisual() {
    for (ParticleSystem* particles : _particleSystems) {
        // Stopped before playing, so a ground taken from the pool starts its flames anew.
        particles->Stop(true);
        particles->Play();
    }
}

void BurningGround::StopVisual() {
    for (ParticleSystem* particles : _particleSystems)
        particles->Stop(false);
}

void BurningGround::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // Two phases: while ticks remain, only the tick cooldown runs, and the fade starts counting
    // the frame after the last tick. Six ticks at 0.5 and a fade of 0.75 last about 3.75 seconds.
    if (_ticksLeft > 0) {
        _tickCooldown -= deltaTime;
        if (_tickCooldown > 0)
            return;
        --_ticksLeft;
        _tickCooldown += _tickInterval;
        TickDamage();
        // The hits may have taken the ground out of play, and a released object must not be driven
        // further.
        if (!_abilityObject->IsInPlay())
            return;
        if (_ticksLeft == 0)
            StopVisual();
        return;
    }
    _fadeOutLeft -= deltaTime;
    if (_fadeOutLeft <= 0)
        _abilityObject->Release();
}

// Straight to the targets, past the damage formula: no debuffs, crits, multipliers or cast-on-hit.
void BurningGround::TickDamage() {
    Ability* ability = _abilityObject->Ability();
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (ability == nullptr || physics == nullptr || _damageStat == nullptr)
        return;
    const glm::vec3 position = GetNode().WorldPosition();
    const std::size_t found =
        physics->OverlapSphere(position, _radius, _abilityObject->EnemyLayerMask, _colliders);
    std::array<DamageableHandle, MAX_COLLIDERS> targets{};
    const std::size_t count =
        area_hits::ResolveTargets(*_abilityObject, std::span(_colliders).first(found), targets, false);
    // The final value follows the current damage stat, the base value the one read at the start.
    // With a share of 0.1 and a damage of 50, each target takes 5.
    const float finalValue = _damagePerTickPercent * _damageStat->Value();
    const float baseValue = _damagePerTickPercent * _baseDamage;
    const RangeType rangeType = ability->Data().RangeType();
    // Held as a handle because the owner may go away between two hits of the same tick.
    const DamageableHandle source(ability->Owner().Damageable);
    int damaged = 0;
    // Play is checked before each target, since any hit may release the ground.
    for (std::size_t i = 0; i < count && _abilityObject->IsInPlay(); ++i) {
        IDamageable* target = targets[i].Get();
        if (target == nullptr || !target->CanTakeDamage())
            continue;
        Damage damage(baseValue, finalValue, target->GetDamagePosition(position), source.Get(), rangeType,
                      DamageType::FIRE);
        target->TakeDamage(damage);
        ++damaged;
    }
    log::Info("[Rune] Burning ground tick {:.1f} DMG ({:.1f}%) to {} enemies, radius {:.2f}, {} ticks left",
              finalValue, _damagePerTickPercent * 100, damaged, _radius, _ticksLeft);
}

void BurningGround::OnDisabled() {
    // A pop left running would go on scaling a node that is back in the pool.
    _pop.Kill();
}

void BurningGroundOnExplosion::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _damagePercentStat =
        area_hits::LiveStat(abilityObject, AbilityStatType::BURNING_GROUND_DAMAGE_PERCENT, 0);
    // The pool is prepared only when the ability has a burning share, so others do not pay for it.
    if (_damagePercentStat != nullptr && _damagePercentStat->Value() > 0)
        if (AbilityObjectPoolContainer* pools = abilityObject.AbilityObjectPoolContainer())
            pools->CreatePool(_burningGroundPrefab.Get(), GROUND_POOL_SIZE);
}

// The ground sizes itself from the ability's radius, not the explosion's.
void BurningGroundOnExplosion::OnAbilityObjectExploded(const glm::vec3& position, float) {
    // The share is read again here, as it may have changed since launch.
    if (_abilityObject == nullptr || _damagePercentStat == nullptr || _damagePercentStat->Value() <= 0)
        return;
    Ability* ability = _abilityObject->Ability();
    AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    if (ability == nullptr || pools == nullptr)
        return;
    // The pool may hand back nothing; otherwise ReadyToUse has to be called for the ground to take
    // its stats and start burning.
    if (AbilityObject* ground = pools->GetAbilityObject(_burningGroundPrefab.Get(), *ability, position))
        ground->ReadyToUse();
}

void BurningGroundAura::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    Ability* ability = abilityObject.Ability();
    _followTransform = ability != nullptr ? ability->Owner().Transform : nullptr;
    _radiusStat = area_hits::LiveStat(abilityObject, AbilityStatType::RADIUS, 0);
    _tickInterval = area_hits::LiveStat(abilityObject, AbilityStatType::TICK_INTERVAL, 1);
    // The first burst comes one full interval after the start, not at once.
    _tickCooldown = _tickInterval != nullptr ? _tickInterval->Value() : 1;
    // Placed at once, so the aura does not show at its old position before the first update.
    if (_followTransform != nullptr)
        GetNode().SetWorldPosition(_followTransform->WorldPosition());
    // Drops the subscription of an earlier use even when there is no ability to listen to now.
    _deactivated.Disconnect();
    if (ability != nullptr)
        _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

void BurningGroundAura::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    if (_abilityObject->Ability() == nullptr) {
        // The owner's abilities were rebuilt or it left: the aura has nobody to burn for.
        _abilityObject->Release();
        return;
    }
    _tickCooldown -= deltaTime;
    if (_tickCooldown <= 0 && _followTransform != nullptr) {
        // Set anew instead of added to, so overshoot is dropped: at interval 1, a burst at 1.05
        // puts the next at 2.05 or later. Interval and radius are read live, so upgrades count
        // from the next burst.
        _tickCooldown = _tickInterval->Value();
        AbilityExtensions::Explode(_followTransform->WorldPosition(), *_abilityObject,
                                   _abilityObject->EnemyLayerMask, _radiusStat->Value());
        // The burst may have ended the aura, in which case its node must be left alone.
        if (!_abilityObject->IsInPlay())
            return;
    }
    if (_followTransform != nullptr)
        GetNode().SetWorldPosition(_followTransform->WorldPosition());
}

void BurningGroundAura::OnAbilityDeactivated() {
    _deactivated.Disconnect();
    // The aura may already have been released, so play is checked first.
    if (_abilityObject != nullptr && _abilityObject->IsInPlay())
        _abilityObject->Release();
}

void BurningGroundAura::OnDisabled() {
    // Without this, the old ability's deactivation could release an aura that has since been taken
    // for another use.
    _deactivated.Disconnect();
}

}  // namespace quorvane
