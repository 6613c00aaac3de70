#pragma once
// Components that carry their own flight. A bouncing card homes on an enemy, hits it and jumps to another
// it has not hit, a number of times; a death scythe flies out past its cast range, brakes, turns and
// comes back to its owner, cutting everything it passes both ways.

#include "battle/abilities/components/contact_component.h"
#include "battle/combat/damageable.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class BaseUnit;
class Node;

class BouncingCard : public AbilityObjectComponent {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    bool IsFlying() const { return _isFlying; }

  private:
    IDamageable* GetInitialTarget();
    BaseUnit* FindNextTarget();
    void HitCurrentTarget();
    void RetargetOrFinish();
    void Finish();

    std::string _spinTransform;  // the spinning picture's node path; empty: this node
    float _bounceRange = 4;
    float _speed = 12;
    float _spinSpeed = 720;
    float _hitDistance = 0.15f;
    bool _isBounceRangeUnlimited = true;
    Node* _spin = nullptr;
    std::vector<BaseUnit*> _hitUnits;
    AbilityObject* _abilityObject = nullptr;
    DamageableHandle _currentTarget;
    int _remainingBounces = 0;
    float _positionY = 0;
    bool _isFlying = false;
    BOOST_DESCRIBE_CLASS(BouncingCard, (AbilityObjectComponent), (), (),
                         (_spinTransform, _bounceRange, _speed, _spinSpeed, _hitDistance,
                          _isBounceRangeUnlimited))
};

class DeathScythe : public ContactComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void FixedUpdate(float fixedDeltaTime) override;
    bool IsReturning() const { return _isReturning; }
    float DistanceTraveled() const { return _distanceTraveled; }
    static float SinInOutEase(float t);

  protected:
    void OnContact(IDamageable& target) override;

  private:
    void UpdateForward(float fixedDeltaTime);
    void UpdateReturn(float fixedDeltaTime);
    float CalculateSpeed() const;

    float _speed = 10;
    float _extraDistance = 3;
    float _slowdownDistance = 3;
    float _minSpeed = 1;
    float _arrivalThreshold = 0.5f;
    Node* _ownerTransform = nullptr;
    glm::vec3 _lastOwnerPosition{0.0f};
    glm::vec3 _direction{0.0f};
    float _travelDistance = 0;
    float _distanceTraveled = 0;
    float _slowdownElapsed = 0;
    bool _isReturning = false;
    bool _isSlowingDown = false;
    BOOST_DESCRIBE_CLASS(DeathScythe, (ContactComponent), (), (),
                         (_speed, _extraDistance, _slowdownDistance, _minSpeed, _arrivalThreshold))
};

}  // namespace quorvane
