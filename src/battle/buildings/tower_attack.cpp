/*
 * Flies pooled projectiles and returns them to their pool. The factory makes or reuses one, and
 * Configure sets it up for a shot and makes it ready; Update then moves it until it either hits
 * something through its trigger or reaches its target point. A hit deals damage and releases at
 * once, while an arrival without a hit fades the drawables first and releases after a delay. The
 * ready flag ties these paths together: while it is false, neither movement nor damage happens.
 */
#include "battle/buildings/tower_attack.h"

#include "battle/abilities/components/ballistic_movement.h"
#include "battle/combat/damage.h"
#include "battle/combat/damageable.h"
#include "core/sound/audio_service.h"
#include "engine/content/node_template.h"
#include "engine/gfx/drawable.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace quorvane {
namespace {

void LookAlong(Node& node, const glm::vec3& direction) {
    // A direction of almost no length cannot be normalized, as when the projectile stands on its
    // target, so the node keeps the rotation it had.
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    node.SetLocalRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

}  // namespace

void TowerAttackObject::OnCreated() {
    // Without points of its own the arc starts at share 0, reaches 1 at half the flight and is
    // back at 0 on landing.
    _trajectoryCurve = CurveThrough(_trajectoryPoints.empty()
                                        ? std::vector<glm::vec2>{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}
                                        : _trajectoryPoints);
    _ballisticMovingTransform = GetNode().Find(BallisticNodeName);
    _collider = GetNode().GetComponentInChildren<Collider>();
    GetNode().GetComponentsInChildren(_fadeInSprites);
}

void TowerAttackObject::OnPoolGet() {
    GetNode().SetActive(true);
}

void TowerAttackObject::OnPoolRelease() {
    GetNode().SetActive(false);
}

// Must be called for every shot, since a reused projectile still holds the distance, rotation and
// target of its last one.
void TowerAttackObject::Configure(float attackDamage, const glm::vec3& startPosition,
                                  const glm::vec3& targetPosition, float moveSpeed, float range) {
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    _attackDamage = attackDamage;
    _startPosition = startPosition;
    _targetPosition = targetPosition;
    _moveSpeed = moveSpeed;
    _totalDistance = glm::length(startPosition - targetPosition);
    // The arc grows with the length of the shot. With heights 1 and 3 and a range of 10, a shot of
    // length 5 gets 1 + 0.5 * 2 = 2, and one of length 10 or more gets 3.
    _maxHeightByDistance =
        _totalDistance >= range
            ? _maxHeight
            : _minHeight + std::clamp(range > 0 ? _totalDistance / range : 1.0f, 0.0f, 1.0f) *
                               (_maxHeight - _minHeight);
    _traveledDistance = 0;
    _previousBallisticPosition = startPosition;
    GetNode().SetWorldPosition(startPosition);
    _readyToUse = true;
    // A step of no time places the arc child at the start of its curve, so it does not show where
    // the last shot left it.
    Step(0);
    // The old fade ends before the tints are read, because these tints are what the next fade
    // scales and what Release puts back.
    _fade.Kill();
    _initialColors.clear();
    for (Drawable* sprite : _fadeInSprites)
        _initialColors.emplace_back(sprite, sprite->Tint());
    if (_arrowSound)
        AudioService::PlaySfx(&*_arrowSound);
}

void TowerAttackObject::Update(float deltaTime) {
    if (!_readyToUse)
        return;
    // The step that reaches the target only moves the projectile there; Arrive runs on the
    // following update. A shot of length 0 arrives on its first update.
    if (_traveledDistance < _totalDistance)
        Step(deltaTime);
    else
        Arrive();
}

void TowerAttackObject::Step(float deltaTime) {
    _traveledDistance += _moveSpeed * deltaTime;
    // Clamped so that a long frame cannot carry the projectile past its target: 12 travelled of 10
    // still gives 1. A shot of no length counts as finished, which also avoids dividing by zero.
    const float progress =
        _totalDistance > 0 ? std::clamp(_traveledDistance / _totalDistance, 0.0f, 1.0f) : 1.0f;
    GetNode().SetWorldPosition(_startPosition + (_targetPosition - _startPosition) * progress);
    if (_useLookAtTarget)
        LookAlong(GetNode(), _targetPosition - GetNode().WorldPosition());
    if (_ballisticMovingTransform == nullptr)
        return;
    const float height = _trajectoryCurve.Evaluate(progress);
    // The height is set along the child's local z axis, on top of the straight path of the parent
    // node.
    _ballisticMovingTransform->SetLocalPosition(glm::vec3(0, 0, height * _maxHeightByDistance));
    const glm::vec3 position = _ballisticMovingTransform->WorldPosition();
    // The child faces along its own last movement, which includes the rise and fall of the arc,
    // not towards the target.
    if (_useLookAtTarget)
        LookAlong(*_ballisticMovingTransform, position - _previousBallisticPosition);
    _previousBallisticPosition = position;
}

void TowerAttackObject::Arrive() {
    // From here on the projectile neither moves nor damages; the collider is switched off for the
    // fade and comes back on in Release.
    _readyToUse = false;
    if (_collider != nullptr)
        _collider->SetEnabled(false);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        Release();
        return;
    }
    // The fade works on its own copy of the original tints, so each step scales the starting alpha
    // and not the last faded one: 0.8 at share 0.5 gives 0.4.
    std::vector<std::pair<Drawable*, Color>> colors = _initialColors;
    _fade = tweens
                ->Value<float>(1.0f, 0.0f, _releaseDelayAfterDestination,
                               [colors](const float& share) {
                                   for (auto [sprite, color] : colors) {
                                       color.a *= share;
                                       sprite->SetTint(color);
                                   }
                               })
                .SetOwner(*this);
    _releaseCall = tweens->DelayedCall(
        _releaseDelayAfterDestination, [this] { Release(); }, false, this);
}

void TowerAttackObject::ApplyDamage(IDamageable& target, const glm::vec3& hitPosition) {
    // Touches that come in before Configure, after a landing or after a release do nothing.
    if (!_readyToUse)
        return;
    Damage damage(_attackDamage, _attackDamage, hitPosition, nullptr, RangeType::RANGE, DamageType::DEFAULT);
    target.TakeDamage(damage);
    Release();
}

// Ends a shot from either path and leaves the projectile fit for reuse: pending tweens killed,
// collider on, tints restored. Killing the delayed call keeps it from releasing the projectile a
// second time during a later shot.
void TowerAttackObject::Release() {
    _readyToUse = false;
    _releaseCall.Kill();
    _fade.Kill();
    if (_collider != nullptr)
        _collider->SetEnabled(true);
    for (const auto& [sprite, color] : _initialColors)
        sprite->SetTint(color);
    if (_pool != nullptr)
        _pool->ReleaseObject(this);
}

void TowerAttackTrigger::OnEnabled() {
    // The trigger may sit on a child node, so its projectile is looked up through the parents.
    _targetDamageApplier = GetNode().GetComponentInParent<TowerAttackObject>();
    if (auto* trigger = GetNode().GetComponent<Collider>())
        _triggerEntered =
            trigger->TriggerEntered.Connect([this](Collider& other) { OnTriggerEntered(other); });
}

void TowerAttackTrigger::OnDisabled() {
    _triggerEntered.Disconnect();
}

void TowerAttackTrigger::OnTriggerEntered(Collider& other) {
    // The collider touched may be only a part of the target, so the damageable is searched for
    // upwards from it. Targets that cannot take damage now are passed over, and the projectile
    // flies on.
    IDamageable* target = other.GetNode().GetComponentInParent<IDamageable>();
    if (_targetDamageApplier == nullptr || target == nullptr || !target->CanTakeDamage())
        return;
    _targetDamageApplier->ApplyDamage(*target, GetNode().WorldPosition());
}

TowerAttackFactory::TowerAttackFactory(Scene& scene, const NodeTemplate& towerAttackTemplate, Node* parent)
    : _scene(scene), _towerAttackTemplate(towerAttackTemplate), _parent(parent) {
    // The capacity only makes room: projectiles are made as they are first needed, since one made while
    // the pool is still being built would not know its pool and would stay out for good after its shot.
    std::vector<TowerAttackObject*> idle;
    idle.reserve(DEFAULT_CAPACITY);
    _attackPool =
        std::make_unique<ObjectPool<TowerAttackObject>>([this] { return Create(); }, std::move(idle));
}

TowerAttackObject* TowerAttackFactory::Create() {
    Node& node = Instantiate(_towerAttackTemplate, _scene, _parent);
    // The template may carry its own configured component; one with default settings is added only
    // when it has none.
    TowerAttackObject* projectile = node.GetComponent<TowerAttackObject>();
    if (projectile == nullptr)
        projectile = &node.AddComponent<TowerAttackObject>();
    projectile->SetPool(_attackPool.get());
    return projectile;
}

// The projectile returned stays still until the caller configures it.
TowerAttackObject& TowerAttackFactory::GetProjectile() {
    return *_attackPool->GetObject();
}

}  // namespace quorvane
