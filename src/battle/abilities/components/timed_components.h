#pragma once
// Components that act on time rather than on contact: an area that hits everything within its radius on a
// rhythm, an object that explodes as soon as it is put into play, and one that explodes after a delay.
// Their delayed steps go through the object, so a release first cancels them.

#include "battle/abilities/objects/ability_object_component.h"

#include <boost/describe/class.hpp>

#include <array>

namespace quorvane {

class Collider;

class DamageTick : public AbilityObjectComponent {
  public:
    static constexpr int MaxColliders = 20;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void TickDamage();

  private:
    std::array<Collider*, MaxColliders> _results{};
    AbilityObject* _abilityObject = nullptr;
    float _interval = 0;
    float _currentTickInterval = 0;
    float _radius = 0;
    BOOST_DESCRIBE_CLASS(DamageTick, (AbilityObjectComponent), (), (), ())
};

class ExplodeOnEnable : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    float LastExplosionRadius() const { return _lastExplosionRadius; }

  private:
    float _releaseDelay = 0.5f;
    float _lastExplosionRadius = 0;
    BOOST_DESCRIBE_CLASS(ExplodeOnEnable, (AbilityObjectComponent), (), (), (_releaseDelay))
};

class ExplodeWithDelay : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

  private:
    float _delay = 0;
    bool _releaseAfterExplode = true;
    BOOST_DESCRIBE_CLASS(ExplodeWithDelay, (AbilityObjectComponent), (), (), (_delay, _releaseAfterExplode))
};

}  // namespace quorvane
