#pragma once
// The base of every effect component of an ability object, and the three ways components of one object
// cooperate: a hit made or relayed by the object, an explosion of a sibling, a mover's arrival. A
// component reads its stats and resets itself in ReadyToUse, each time the object is put into play.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace quorvane {

class AbilityObject;
class IDamageable;

class AbilityObjectComponent : public Component {
  public:
    virtual void ReadyToUse(AbilityObject& abilityObject) = 0;
};

class IAbilityObjectHitListener {
  public:
    virtual ~IAbilityObjectHitListener() = default;
    virtual void OnAbilityObjectHit(IDamageable& target, const glm::vec3& hitPosition) = 0;
};

class IAbilityObjectExplosionListener {
  public:
    virtual ~IAbilityObjectExplosionListener() = default;
    virtual void OnAbilityObjectExploded(const glm::vec3& position, float radius) = 0;
};

class IDestinationReached {
  public:
    virtual ~IDestinationReached() = default;
    virtual Event<>& OnDestinationReached() = 0;
};

}  // namespace quorvane
