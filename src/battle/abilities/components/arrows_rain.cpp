/*
 * Turns one use of the ability into a timed series of falling arrows. ReadyToUse reads the stats
 * and fixes the disc. Update then runs two countdowns, one for the whole volley and one for the
 * next arrow, and calls SpawnArrow when the second runs out. Each arrow is a pooled node moved by
 * a tween, whose end calls Hit and then hands the arrow back after a pause. _activeArrows lists
 * the arrows taken from the pool, so that ReleaseArrows can recall them early. OnCreated has to
 * run first, because it builds the pool that the other steps use.
 */
#include "battle/abilities/components/arrows_rain.h"

#include "battle/abilities/components/ballistic_movement.h"
#include "battle/abilities/components/component_stats.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/damageable.h"
#include "engine/content/node_template.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

// A point of the unit ball, drawn evenly by rejection on the engine's generator.
glm::vec3 InsideUnitSphere() {
    UniformRandom& random = UniformRandom::Current();
    for (;;) {
        const glm::vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                              random.Range(-1.0f, 1.0f));
        // The ball fills a little over half of the cube, so about two draws are needed on average.
        if (glm::dot(point, point) <= 1.0f)
            return point;
    }
}

}  // namespace

void ArrowsRainParticle::OnPoolGet() {
    GetNode().SetActive(true);
}

void ArrowsRainParticle::OnPoolRelease() {
    // An arrow recalled early may still have its own delayed release pending; killing it keeps
    // that release from firing on an arrow already back in the pool.
    _tween.Kill();
    GetNode().SetActive(false);
}

// Without a tween runner neither the release nor the callback happens.
void ArrowsRainParticle::DelayedRelease(float delay, std::function<void()> onCompleted) {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    _tween = tweens->DelayedCall(delay, [this, onCompleted = std::move(onCompleted)] {
        // The handle is dropped before the release, so that the Kill in OnPoolRelease does not act
        // on the call that is running now.
        _tween = {};
        if (_objectPool != nullptr)
            _objectPool->ReleaseObject(this);
        if (onCompleted)
            onCompleted();
    });
}

void ArrowsRain::OnCreated() {
    std::vector<ArrowsRainParticle*> placed;
    GetNode().GetComponentsInChildren(placed);
    _arrowsPool = std::make_unique<ObjectPool<ArrowsRainParticle>>([this] { return MakeArrow(); }, placed);
    for (ArrowsRainParticle* arrow : placed) {
        // Placed arrows need the pool pointer for DelayedRelease just as cloned ones do, and stay
        // hidden until they are taken out.
        arrow->Init(*_arrowsPool);
        arrow->GetNode().SetActive(false);
    }
}

ArrowsRainParticle* ArrowsRain::MakeArrow() {
    if (!arrowPrefab)
        return nullptr;
    Node& made = Instantiate(*arrowPrefab, GetScene(), &GetNode());
    auto* arrow = made.GetComponent<ArrowsRainParticle>();
    if (arrow == nullptr)
        arrow = &made.AddComponent<ArrowsRainParticle>();
    arrow->Init(*_arrowsPool);
    return arrow;
}

void ArrowsRain::ReadyToUse(AbilityObject& abilityObject) {
    // Arrows left over from the previous use go back first: OnDisabled stops their flight but
    // leaves them in _activeArrows.
    ReleaseArrows();
    _abilityObject = &abilityObject;
    _isReleasing = false;
    _spawnCenter = GetNode().WorldPosition();
    _spawnRadius = FinalStatOf(abilityObject, AbilityStatType::RADIUS, 0);
    _totalDuration = FinalStatOf(abilityObject, AbilityStatType::DURATION, 0);
    // The pause between arrows is the tick interval divided by the radius: an interval of 0.5 and
    // a radius of 2 give 0.25 seconds, four arrows a second. A full pause passes before the first
    // arrow.
    _tickInterval = FinalStatOf(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    // No disc: the first arrow is never due.
    _spawnDelay = _spawnRadius > 0 ? _tickInterval / _spawnRadius : std::numeric_limits<float>::infinity();
}

void ArrowsRain::OnDisabled() {
    // Released with arrows in the air: none may land for this use any more.
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        for (ArrowsRainParticle* arrow : _activeArrows)
            tweens->KillTweensOf(arrow->GetNode());
    _isReleasing = true;
}

void ArrowsRain::Update(float deltaTime) {
    if (_isReleasing || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _totalDuration -= deltaTime;
    // The end is tested before the spawn, so the frame that uses up the duration starts no arrow.
    // The wait covers an arrow started one frame earlier: with the defaults it falls for 0.35
    // seconds and lies for 0.5, so the object is released after 0.85.
    if (_totalDuration < 0) {
        _isReleasing = true;
        AbilityObject* object = _abilityObject;
        object->DelayedCall(arrowFallDuration + releaseDelay, [this, object] {
            ReleaseArrows();
            object->Release();
        });
        return;
    }
    _spawnDelay -= deltaTime;
    // The pause is added rather than assigned, so the overshoot counts towards the next arrow:
    // 0.01 left, a frame of 0.03 and a pause of 0.25 leave 0.23.
    if (_spawnDelay < 0) {
        SpawnArrow();
        _spawnDelay +=
            _spawnRadius > 0 ? _tickInterval / _spawnRadius : std::numeric_limits<float>::infinity();
    }
}

void ArrowsRain::SpawnArrow() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Out of placed arrows with no template to clone: the volley shows no more.
    if (tweens == nullptr || (_arrowsPool->IdleCount() == 0 && !arrowPrefab))
        return;
    ArrowsRainParticle* arrow = _arrowsPool->GetObject();
    _activeArrows.push_back(arrow);
    // Only x and z are used, which flattens the ball onto the ground and makes landings denser
    // near the centre. With a radius of 2, the point (0.6, 0.5, 0.2) lands at an offset of (1.2,
    // 0, 0.4).
    const glm::vec3 r = InsideUnitSphere();
    const glm::vec3 landing = _spawnCenter + glm::vec3(r.x * _spawnRadius, 0.0f, r.z * _spawnRadius);
    // All arrows of a volley start from this one point, so each needs its own yaw towards its
    // landing point.
    const glm::vec3 from = _spawnCenter + arrowOffset;
    Node& node = arrow->GetNode();
    node.SetLocalYaw(YawDegrees(landing - from));
    tweens->MoveWorld(node, landing, arrowFallDuration)
        .From(from)
        .SetEase(Ease::Linear)
        .OnComplete([this, arrow, landing] {
            Hit(landing);
            // The arrow stays listed as active while it lies on the ground, so ReleaseArrows can
            // still recall it during that pause.
            arrow->DelayedRelease(releaseDelay, [this, arrow] { std::erase(_activeArrows, arrow); });
        });
}

void ArrowsRain::Hit(const glm::vec3& position) {
    AbilityObject* object = _abilityObject;
    Ability* ability = object ? object->Ability() : nullptr;
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (ability == nullptr || physics == nullptr || !object->IsInPlay())
        return;
    const std::size_t found =
        physics->OverlapSphere(position, hitRadius, object->EnemyLayerMask, _hitResults);
    // Every collider is resolved to a handle before the first damage, since damage may remove a
    // target that comes later in the list.
    std::array<DamageableHandle, MaxHitColliders> targets{};
    for (std::size_t i = 0; i < found; ++i)
        targets[i] = DamageableHandle(AbilityTargetUtility::GetTarget(*_hitResults[i], *ability));
    // The damage may also end the ability itself; the loop stops once this handle is empty.
    const Handle<Ability> held(ability);
    for (std::size_t i = 0; i < found && held; ++i)
        if (IDamageable* target = targets[i].Get(); target != nullptr && target->CanTakeDamage())
            ability->ApplyDamage(*target, 1);
}

void ArrowsRain::ReleaseArrows() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // The list is moved out first, so that nothing called during the release can change the vector
    // being walked. The clear is needed because a moved-from vector has no guaranteed content.
    std::vector<ArrowsRainParticle*> active = std::move(_activeArrows);
    _activeArrows.clear();
    for (ArrowsRainParticle* arrow : active) {
        if (tweens != nullptr)
            tweens->KillTweensOf(arrow->GetNode());
        _arrowsPool->ReleaseObject(arrow);
    }
}

}  // namespace quorvane
