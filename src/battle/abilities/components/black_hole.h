#pragma once
// A black hole: it grows, holds for the ability's duration and shrinks away, and that one animation is its
// whole life. On every frame of it, enemy units within its radius are drawn toward its core (buildings stay
// where they are), and on every tick everything targetable in it is hit. Its look grows with radius upgrades.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>

namespace quorvane {

class AbilityData;
class Collider;
class IDamageable;
class Node;
class StatValue;

class BlackHole : public AbilityObjectComponent {
  public:
    static constexpr int MAX_TARGETS = 32;

    void OnCreated() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    float GetRadiusScale() const;

  private:
    void PullTowardsCenter(IDamageable& target, float deltaTime);
    void PlayLifetimeAnimation(float duration, float radiusScale);

    std::string _visualName = "Visual";
    float _pullSpeed = 3;
    float _coreRadius = 0.3f;
    float _appearDuration = 0.35f;
    float _disappearDuration = 0.35f;
    Node* _visual = nullptr;
    std::array<Collider*, MAX_TARGETS> _results{};
    AbilityObject* _abilityObject = nullptr;
    StatValue* _radius = nullptr;
    StatValue* _tickInterval = nullptr;
    glm::vec3 _visualScale{1.0f};
    float _tickCooldown = 0;
    TweenHandle _lifetime;
    BOOST_DESCRIBE_CLASS(BlackHole, (AbilityObjectComponent), (), (),
                         (_visualName, _pullSpeed, _coreRadius, _appearDuration, _disappearDuration))
};

}  // namespace quorvane
