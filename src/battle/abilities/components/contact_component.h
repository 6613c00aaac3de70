#pragma once
// The base of the components that act when their object's trigger collider meets another: it listens to
// the trigger on its own node while enabled, and hands on only contacts that resolve to a target of the
// object's ability. A shot aimed at anything but the castle passes over the castle's walls.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/base/event.h"

namespace quorvane {

class Collider;

class ContactComponent : public AbilityObjectComponent {
  public:
    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    virtual void OnContact(IDamageable& target) = 0;
    AbilityObject* _abilityObject = nullptr;

  private:
    void OnTriggerEntered(Collider& other);
    Connection _triggerEntered;
};

}  // namespace quorvane
