#pragma once
// Makes an ability-cast building cast at every enemy that walks into its trigger volume while the board
// fights: the enemy becomes the forced target for that cast, and the cast animation plays, with at most
// one more queued however many casts arrive while it runs. The volume is the trigger collider on this
// component's node; it is switched on only for fights.
//
// It follows the building's display state only while enabled: a building destroyed in a fight takes it
// down with its node, and once restored it acts again from the next display state.

#include "engine/base/event.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class AbilityCastBuilding;
class Collider;
class TowerBuildingAnimation;

class AbilityCastTrigger : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void SetActive(bool active);
    void RequestAnimation();
    void PlayAnimation();
    void CancelAnimation();

    bool IsActive() const { return _isActive; }
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    bool IsAnimationPending() const { return _isAnimationPending; }
    LayerMask EnemyLayerMask() const { return _enemyLayerMask; }

  private:
    void OnTriggerEntered(Collider& other);
    void OnCastStart();
    void OnCastEnd();

    AbilityCastBuilding* _building = nullptr;
    Collider* _triggerCollider = nullptr;
    TowerBuildingAnimation* _animation = nullptr;
    float _castAnimationDuration = 0.5f;
    LayerMask _enemyLayerMask = 0;
    TweenHandle _animationFinishDelay;
    bool _isActive = false;
    bool _isAnimationPlaying = false;
    bool _isAnimationPending = false;
    Connection _stateChanged;
    Connection _triggerEntered;
    BOOST_DESCRIBE_CLASS(AbilityCastTrigger, (Component), (), (), (_castAnimationDuration))
};

}  // namespace quorvane
