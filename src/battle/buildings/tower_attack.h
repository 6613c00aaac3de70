#pragma once
// The fallback towers' projectiles: pooled clones of one template that fly in a straight line to their aim
// point while a child rides an arc above it, hit the first damageable their hit volume touches, and fade
// out where they land when they touch nothing. One projectile damages at most one target.

#include "core/pools/object_pool.h"
#include "core/pools/pool_element.h"
#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

class Collider;
class Drawable;
class IDamageable;
class Scene;
struct NodeTemplate;

class TowerAttackObject : public Component, public IPoolElement {
  public:
    static constexpr const char* BallisticNodeName = "Ballistic";

    void OnCreated() override;
    void Update(float deltaTime) override;
    void OnPoolGet() override;
    void OnPoolRelease() override;

    void SetPool(ObjectPool<TowerAttackObject>* pool) { _pool = pool; }
    // The arc's height for a shot of length 0 and for one as long as the range or longer.
    void SetArcHeights(float minHeight, float maxHeight) {
        _minHeight = minHeight;
        _maxHeight = maxHeight;
    }
    void Configure(float attackDamage, const glm::vec3& startPosition, const glm::vec3& targetPosition,
                   float moveSpeed, float range);
    void ApplyDamage(IDamageable& target, const glm::vec3& hitPosition);
    void Release();

    bool IsReadyToUse() const { return _readyToUse; }
    float MaxHeightByDistance() const { return _maxHeightByDistance; }

  private:
    void Step(float deltaTime);
    void Arrive();

    float _minHeight = 3;
    float _maxHeight = 3;
    // Height share over the flight's progress, as points (progress, share); an arch when empty.
    std::vector<glm::vec2> _trajectoryPoints;
    Curve _trajectoryCurve;
    bool _useLookAtTarget = false;
    float _releaseDelayAfterDestination = 0.5f;
    std::optional<SoundBundleData> _arrowSound;
    Node* _ballisticMovingTransform = nullptr;
    Collider* _collider = nullptr;
    std::vector<Drawable*> _fadeInSprites;
    std::vector<std::pair<Drawable*, Color>> _initialColors;
    ObjectPool<TowerAttackObject>* _pool = nullptr;
    float _attackDamage = 0;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    glm::vec3 _previousBallisticPosition{0.0f};
    float _moveSpeed = 0;
    float _totalDistance = 0;
    float _maxHeightByDistance = 0;
    float _traveledDistance = 0;
    bool _readyToUse = false;
    TweenHandle _fade;
    TweenHandle _releaseCall;
    BOOST_DESCRIBE_CLASS(TowerAttackObject, (Component), (), (),
                         (_minHeight, _maxHeight, _trajectoryPoints, _useLookAtTarget,
                          _releaseDelayAfterDestination, _arrowSound))
};

// On the projectile's hit volume: hands what it touches to its projectile.
class TowerAttackTrigger : public Component {
  public:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnTriggerEntered(Collider& other);

    TowerAttackObject* _targetDamageApplier = nullptr;
    Connection _triggerEntered;
    BOOST_DESCRIBE_CLASS(TowerAttackTrigger, (Component), (), (), ())
};

class TowerAttackFactory {
  public:
    static constexpr int DEFAULT_CAPACITY = 4;

    TowerAttackFactory(Scene& scene, const NodeTemplate& towerAttackTemplate, Node* parent = nullptr);
    TowerAttackObject& GetProjectile();

  private:
    TowerAttackObject* Create();

    Scene& _scene;
    const NodeTemplate& _towerAttackTemplate;
    Node* _parent;
    std::unique_ptr<ObjectPool<TowerAttackObject>> _attackPool;
};

}  // namespace quorvane
