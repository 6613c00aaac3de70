#pragma once
// What an object does when its trigger meets an enemy: hit the first and vanish (telling the hit
// listeners beside it), hit a number of them, hit all it passes, or explode on the first.

#include "battle/abilities/components/contact_component.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class IAbilityObjectHitListener;

class DamageOnHit : public ContactComponent {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;

  protected:
    void OnContact(IDamageable& target) override;

  private:
    std::vector<IAbilityObjectHitListener*> _hitListeners;
    bool _hasTriggered = false;
    BOOST_DESCRIBE_CLASS(DamageOnHit, (ContactComponent), (), (), ())
};

class DamageOnHitPenetration : public ContactComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    int RemainingPenetrations() const { return _remainingPenetrations; }

  protected:
    void OnContact(IDamageable& target) override;

  private:
    int _remainingPenetrations = 0;
    BOOST_DESCRIBE_CLASS(DamageOnHitPenetration, (ContactComponent), (), (), ())
};

class DamageOnHitPiercing : public ContactComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

  protected:
    void OnContact(IDamageable& target) override;

    BOOST_DESCRIBE_CLASS(DamageOnHitPiercing, (ContactComponent), (), (), ())
};

class ExplodeOnHit : public ContactComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

  protected:
    void OnContact(IDamageable& target) override;

  private:
    float _radius = 0;
    bool _hasTriggered = false;
    BOOST_DESCRIBE_CLASS(ExplodeOnHit, (ContactComponent), (), (), ())
};

}  // namespace quorvane
