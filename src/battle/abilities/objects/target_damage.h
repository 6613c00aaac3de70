#pragma once
// The simplest damage pair: a trigger on a child hands every target it meets to the applier on the
// object, which hits the first once and releases the object.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/base/event.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class Collider;

class TargetDamageApplier : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void ApplyDamage(IDamageable& target);
    AbilityObject* Object() const { return _abilityObject; }

  private:
    AbilityObject* _abilityObject = nullptr;
    bool _hasApplied = false;
    BOOST_DESCRIBE_CLASS(TargetDamageApplier, (AbilityObjectComponent), (), (), ())
};

// Sits on the node of the trigger collider; finds the applier on its object.
class TargetDamageTrigger : public Component {
  public:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnTriggerEntered(Collider& other);
    Connection _triggerEntered;
    BOOST_DESCRIBE_CLASS(TargetDamageTrigger, (Component), (), (), ())
};

}  // namespace quorvane
