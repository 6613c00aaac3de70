#pragma once
// How long an object lives when nothing else ends it: until it has gone a distance, for the ability's
// duration, for a fixed time, until its trigger first meets a target, or until its particle effect has
// stopped. A frame that brings the time left to exactly 0 does not release; the next one with any time
// does, so a paused game never does. The owner kill ends the caster (a unit only) and the object at once.

#include "battle/abilities/components/contact_component.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class ReleaseAfterDistance : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    float maxDistance = 8;

  private:
    AbilityObject* _abilityObject = nullptr;
    glm::vec3 _startPosition{0.0f};
    float _sqrMaxDistance = 0;
    BOOST_DESCRIBE_CLASS(ReleaseAfterDistance, (AbilityObjectComponent), (maxDistance), (), ())
};

// Counts a time left down by the frame's game time and releases once it is below 0.
class ReleaseCountdown : public AbilityObjectComponent {
  public:
    void Update(float deltaTime) override;
    float TimeLeft() const { return _releaseDuration; }

  protected:
    void Start(AbilityObject& abilityObject, float seconds);

  private:
    AbilityObject* _abilityObject = nullptr;
    float _releaseDuration = 0;
};

class ReleaseAfterDuration : public ReleaseCountdown {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

  private:
    BOOST_DESCRIBE_CLASS(ReleaseAfterDuration, (ReleaseCountdown), (), (), ())
};

class ReleaseByTime : public ReleaseCountdown {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

    float timeToRelease = 0.25f;

  private:
    BOOST_DESCRIBE_CLASS(ReleaseByTime, (ReleaseCountdown), (timeToRelease), (), ())
};

class ReleaseOnHit : public ContactComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

  protected:
    void OnContact(IDamageable& target) override;

  private:
    bool _hasTriggered = false;
    BOOST_DESCRIBE_CLASS(ReleaseOnHit, (ContactComponent), (), (), ())
};

// The particle effect on the same node must stop by itself (a duration that does not loop).
class OnParticleCallbackRelease : public AbilityObjectComponent {
  public:
    void OnEnabled() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;

  private:
    AbilityObject* _abilityObject = nullptr;
    Connection _stopped;
    BOOST_DESCRIBE_CLASS(OnParticleCallbackRelease, (AbilityObjectComponent), (), (), ())
};

class KillOwnerAbility : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

  private:
    BOOST_DESCRIBE_CLASS(KillOwnerAbility, (AbilityObjectComponent), (), (), ())
};

}  // namespace quorvane
