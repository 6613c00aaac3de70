#pragma once
// The root of a pooled ability object: a projectile, a volley, a beam, a burning patch, an explosion
// flash, a hit effect. It knows the ability it serves now (by a handle, since a unit's abilities are
// rebuilt at each spawn), carries that ability's side as two layer masks, finds its effect components
// once, hands itself to them when put into play and relays hits to the hit listeners on its root. It has
// no timer, motion or damage of its own and never releases itself; its components do.
//
// A component's delayed steps are taken through DelayedCall here, so a release cancels them and none can
// act on the object's next use.

#include "core/pools/pool_element.h"
#include "engine/base/handle.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Ability;
class AbilityObjectComponent;
class AbilityObjectPoolContainer;
class IAbilityObjectHitListener;
class IDamageable;

class AbilityObject : public Component, public IPoolElement {
  public:
    AbilityObject() = default;
    explicit AbilityObject(std::string guid) : _guid(std::move(guid)) {}
    // Its pending steps end with it, as with a release.
    ~AbilityObject() override;

    const std::string& Guid() const { return _guid; }
    // A clone whose template authored no guid of its own carries the template's.
    void SetGuid(std::string guid) { _guid = std::move(guid); }

    // Once per clone, by the container that made it.
    void Init(AbilityObjectPoolContainer& container);
    // At every take from the pool.
    void SetAbility(Ability& ability);
    void ReadyToUse();
    void NotifyHit(IDamageable& target, const glm::vec3& hitPosition);
    void Release();

    // Null once the ability it was taken for has ended.
    quorvane::Ability* Ability() const { return _ability.Get(); }
    quorvane::AbilityObjectPoolContainer* AbilityObjectPoolContainer() const { return _container; }
    LayerMask EnemyLayerMask = 0;
    LayerMask AllyLayerMask = 0;
    bool IsInPlay() const { return _inPlay; }

    // Runs after the game seconds unless the object is released first.
    void DelayedCall(float seconds, std::function<void()> callback);

    void OnPoolGet() override;
    void OnPoolRelease() override;

    const std::vector<AbilityObjectComponent*>& Components() const { return _abilityObjectComponents; }

  private:
    std::string _guid;
    std::vector<AbilityObjectComponent*> _abilityObjectComponents;
    std::vector<IAbilityObjectHitListener*> _hitListeners;
    quorvane::AbilityObjectPoolContainer* _container = nullptr;
    Handle<quorvane::Ability> _ability;
    std::vector<TweenHandle> _delayedCalls;
    bool _inPlay = false;
    BOOST_DESCRIBE_CLASS(AbilityObject, (Component), (), (), (_guid))
};

}  // namespace quorvane
