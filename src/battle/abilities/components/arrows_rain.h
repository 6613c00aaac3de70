#pragma once
// A volley that keeps dropping arrows at random points of a disc round its object for the ability's
// duration, each arrow hitting what lies close to where it lands. Arrows are parts of the object, pooled
// by it from those placed in its template, more cloned from the arrow template when they run out. The
// wider the disc, the more arrows a second, at most one a frame. Once the duration is over no arrow
// starts; those in the air still land, and the object goes back to its pool when the last could have.

#include "battle/abilities/objects/ability_object_component.h"
#include "core/pools/object_pool.h"
#include "core/pools/pool_element.h"
#include "engine/content/ref.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace quorvane {

class Collider;
struct NodeTemplate;

class ArrowsRainParticle : public Component, public IPoolElement {
  public:
    void Init(ObjectPool<ArrowsRainParticle>& pool) { _objectPool = &pool; }
    void OnPoolGet() override;
    void OnPoolRelease() override;
    // Back to its pool after the game seconds, then the callback.
    void DelayedRelease(float delay, std::function<void()> onCompleted);

  private:
    ObjectPool<ArrowsRainParticle>* _objectPool = nullptr;
    TweenHandle _tween;
    BOOST_DESCRIBE_CLASS(ArrowsRainParticle, (Component), (), (), ())
};

class ArrowsRain : public AbilityObjectComponent {
  public:
    static constexpr int MaxHitColliders = 3;

    void OnCreated() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    void SpawnArrow();
    void Hit(const glm::vec3& position);
    void ReleaseArrows();
    std::size_t ActiveArrows() const { return _activeArrows.size(); }
    std::size_t IdleArrows() const { return _arrowsPool ? _arrowsPool->IdleCount() : 0; }

    Ref<NodeTemplate> arrowPrefab;
    glm::vec3 arrowOffset{-1.0f, 0.0f, 5.0f};
    float hitRadius = 0.2f;
    float arrowFallDuration = 0.35f;
    float releaseDelay = 0.5f;

  private:
    ArrowsRainParticle* MakeArrow();

    std::vector<ArrowsRainParticle*> _activeArrows;
    std::array<Collider*, MaxHitColliders> _hitResults{};
    std::unique_ptr<ObjectPool<ArrowsRainParticle>> _arrowsPool;
    glm::vec3 _spawnCenter{0.0f};
    float _spawnRadius = 0;
    float _spawnDelay = 0;
    float _totalDuration = 0;
    float _tickInterval = 0;
    bool _isReleasing = true;
    AbilityObject* _abilityObject = nullptr;
    BOOST_DESCRIBE_CLASS(ArrowsRain, (AbilityObjectComponent),
                         (arrowPrefab, arrowOffset, hitRadius, arrowFallDuration, releaseDelay), (), ())
};

}  // namespace quorvane
