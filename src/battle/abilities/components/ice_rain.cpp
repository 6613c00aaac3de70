/*
 * Runs a timed sequence of falling shards, area damage and a final release. ReadyToUse resets the
 * pieces, drops the first one at once and schedules the others on the pool container's clock. Each
 * fall is a tween whose completion leads back to OnPieceLanded, which deals the damage and counts
 * landings until the last one schedules the release. Because the object is reused, both OnDisabled
 * and ReadyToUse cancel pending calls and fall tweens.
 */
#include "battle/abilities/components/ice_rain.h"

#include "battle/abilities/components/component_stats.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/damageable.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"

namespace quorvane {
namespace {

Node* PathOrSelf(Node& node, const std::string& path) {
    return path.empty() ? &node : node.Find(path);
}

}  // namespace

void IceRainPiece::OnCreated() {
    _shard = PathOrSelf(GetNode(), shard);
    // A path that finds no node also ends up here, so the methods below can use _shard without a
    // null check.
    if (_shard == nullptr)
        _shard = &GetNode();
    _shardSprite = shardSprite.empty() ? nullptr : GetNode().Find(shardSprite);
    if (Node* node = impactParticles.empty() ? nullptr : GetNode().Find(impactParticles))
        _impactParticles = node->GetComponent<ParticleSystem>();
    _shard->GetComponentsInChildren(_trails);
    _startLocalPosition = _shard->LocalPosition();
}

void IceRainPiece::Prepare() {
    // The tween is stopped first, or it would go on pulling the shard away from the start position
    // set next.
    _fallTween.Kill();
    _fallTween = {};
    _shard->SetLocalPosition(_startLocalPosition);
    // If the shard is the piece's own node, hiding it would switch off the whole piece, so it is
    // left active.
    if (_shard != &GetNode())
        _shard->SetActive(false);
    if (_shardSprite != nullptr)
        _shardSprite->SetActive(true);
    if (_impactParticles != nullptr)
        _impactParticles->Stop(true);
}

void IceRainPiece::Drop(const glm::vec3& landing, const glm::vec3& fallOffset, float duration,
                        std::function<void()> onLanded) {
    _shard->SetLocalPosition(_startLocalPosition);
    // The offset is added in world space, so the rotation of the parent does not turn it. Starting
    // from the stored local position keeps offsets from adding up over repeated drops.
    _shard->SetWorldPosition(_shard->WorldPosition() + fallOffset);
    _shard->SetActive(true);
    // A pooled shard must not streak from where it landed last time.
    for (TrailRenderer* trail : _trails)
        trail->Clear();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    _fallTween = tweens->MoveWorld(*_shard, landing, duration)
                     .SetEase(Ease::Linear)
                     .OnComplete([this, onLanded = std::move(onLanded)] {
                         // The visuals change before onLanded runs, because the damage it deals
                         // can end the object's use, and a reset by Prepare must not be
                         // overwritten afterwards.
                         if (_shardSprite != nullptr)
                             _shardSprite->SetActive(false);
                         if (_impactParticles != nullptr)
                             _impactParticles->Play();
                         onLanded();
                     });
}

void IceRain::OnCreated() {
    GetNode().GetComponentsInChildren(_pieces);
    // A path that is not found leaves a null entry instead of being skipped, so entry i still
    // belongs to piece i.
    for (const std::string& path : landingPoints)
        _landingPoints.push_back(PathOrSelf(GetNode(), path));
}

void IceRain::OnDisabled() {
    KillScheduledCalls();
    for (IceRainPiece* piece : _pieces)
        piece->Prepare();
}

void IceRain::ReadyToUse(AbilityObject& abilityObject) {
    // Must be set before any ScheduleCall, which reaches the clock through this object.
    _abilityObject = &abilityObject;
    _landedCount = 0;
    KillScheduledCalls();
    for (IceRainPiece* piece : _pieces)
        piece->Prepare();
    _hitRadius = FinalStatOf(abilityObject, AbilityStatType::RADIUS, 0);
    _dropInterval = FinalStatOf(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    if (_pieces.empty())
        return;
    DropPiece(0);
    // With four pieces and an interval of 0.2, drops start at 0, 0.2, 0.4 and 0.6 seconds. A fall
    // of 0.3 puts the last landing at about 0.9, and a release delay of 0.5 puts the release at
    // about 1.4.
    for (int i = 1; i < static_cast<int>(_pieces.size()); ++i)
        ScheduleCall(static_cast<float>(i) * _dropInterval, [this, i] { DropPiece(i); });
}

void IceRain::ScheduleCall(float delay, std::function<void()> action) {
    AbilityObjectPoolContainer* pools =
        _abilityObject ? _abilityObject->AbilityObjectPoolContainer() : nullptr;
    if (pools == nullptr)
        return;
    // Finished calls are dropped here, so the list holds little more than what is still pending.
    std::erase_if(_scheduledCalls, [](const TweenHandle& call) { return !call.IsActive(); });
    _scheduledCalls.push_back(pools->Clock().DelayedCall(delay, std::move(action)));
}

void IceRain::KillScheduledCalls() {
    for (TweenHandle& call : _scheduledCalls)
        call.Kill();
    _scheduledCalls.clear();
}

void IceRain::DropPiece(int index) {
    // A piece without its landing point falls where the rain stands.
    Node* point = index < static_cast<int>(_landingPoints.size()) ? _landingPoints[index] : nullptr;
    const glm::vec3 landing = (point ? point : &GetNode())->WorldPosition();
    _pieces[index]->Drop(landing, fallOffset, fallDuration, [this, landing] { OnPieceLanded(landing); });
}

void IceRain::OnPieceLanded(const glm::vec3& position) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    RadiusDamage(position);
    // The damage just dealt can end the object's use, and then neither the sound nor the landing
    // count applies.
    if (!_abilityObject->IsInPlay())
        return;
    AbilityExtensions::PlayHitSound(*_abilityObject);
    _landedCount += 1;
    if (_landedCount == static_cast<int>(_pieces.size())) {
        AbilityObject* object = _abilityObject;
        ScheduleCall(releaseDelay, [object] { object->Release(); });
    }
}

void IceRain::RadiusDamage(const glm::vec3& position) {
    Ability* ability = _abilityObject->Ability();
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (ability == nullptr || physics == nullptr)
        return;
    const std::size_t found =
        physics->OverlapSphere(position, _hitRadius, _abilityObject->EnemyLayerMask, _hitResults);
    std::array<DamageableHandle, MaxColliders> targets{};
    // All targets are resolved into handles before the first hit, since one hit may destroy units
    // found later in the list.
    for (std::size_t i = 0; i < found; ++i)
        targets[i] = DamageableHandle(AbilityTargetUtility::GetTarget(*_hitResults[i], *ability));
    const Handle<Ability> held(ability);
    for (std::size_t i = 0; i < found && held; ++i)
        if (IDamageable* target = targets[i].Get(); target != nullptr && target->CanTakeDamage())
            ability->ApplyDamage(*target, 1);
}

}  // namespace quorvane
