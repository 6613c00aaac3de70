#pragma once
// Objects that fly on in the direction they were launched, once per physics step, so that their trigger
// meets what they pass, until their next step would leave the play field's authored box: straight ahead
// at an authored speed, at a speed drawn for each shot, or with a sideways sine wobble. A damage or
// release component beside them acts on their contacts. In a fight without a play field they fly until
// something else releases them.

#include "battle/abilities/objects/ability_object_component.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class StraightFlyer : public AbilityObjectComponent {
  protected:
    // Keeps the object and takes its launch direction.
    void Launch(AbilityObject& abilityObject);
    // Moves there, or releases the object when there is outside the play field.
    void MoveOrRelease(const glm::vec3& next);
    bool IsFlying() const;
    // Turns the object to look along its direction.
    void Face();

    AbilityObject* _abilityObject = nullptr;
    glm::vec3 _direction{0.0f};
};

class ForwardMovement : public StraightFlyer {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void FixedUpdate(float fixedDeltaTime) override;

    float speed = 0;
    bool controlRotation = true;

  private:
    BOOST_DESCRIBE_CLASS(ForwardMovement, (StraightFlyer), (speed, controlRotation), (), ())
};

class ShotgunBullet : public StraightFlyer {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void FixedUpdate(float fixedDeltaTime) override;
    float Speed() const { return _speed; }

    float minSpeed = 8;
    float maxSpeed = 12;
    bool controlRotation = true;

  private:
    float _speed = 0;
    BOOST_DESCRIBE_CLASS(ShotgunBullet, (StraightFlyer), (minSpeed, maxSpeed, controlRotation), (), ())
};

class SineWaveMovement : public StraightFlyer {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void FixedUpdate(float fixedDeltaTime) override;
    // How far the object stands off its straight line now.
    float SidewaysOffset() const;

    float speed = 6;
    float amplitude = 0.5f;
    float frequency = 2;  // cycles per second

  private:
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _waveAxis{0.0f};
    float _traveledDistance = 0;
    float _phase = 0;
    BOOST_DESCRIBE_CLASS(SineWaveMovement, (StraightFlyer), (speed, amplitude, frequency), (), ())
};

}  // namespace quorvane
