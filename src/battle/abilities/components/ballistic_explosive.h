#pragma once
// A lobbed bomb: flies from the spawn point to a target point fixed at launch, its picture lifted and
// bowed sideways along the way and shrunk towards three quarters of it, and explodes on arrival on the
// authored layers, not only the enemies'. Short throws fly slower, so that they still read as a lob.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/physics/layers.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class BallisticExplosive : public AbilityObjectComponent {
  public:
    static constexpr float ArrivalDistance = 0.01f;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void FixedUpdate(float fixedDeltaTime) override;
    // The bomb's size factor at a progress of the flight, for a shrink factor k.
    static float ScaleFactor(float progress, float k);
    // The flight speed over a distance, for an authored speed.
    static float FlightSpeed(float totalDistance, float speed);

    // Layer names the explosion damages; none: the ability's enemies.
    std::vector<std::string> layers;
    float speed = 10;
    float scaleByHeight = 0.25f;
    std::string projectileTransform;  // the visible bomb, a child; empty: this node

  private:
    AbilityObject* _abilityObject = nullptr;
    Node* _projectile = nullptr;
    float _radius = 0;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    bool _readyToUse = false;
    float _totalDistance = 0;
    float _traveledDistance = 0;
    float _flightProgress = 0;
    glm::vec3 _initialScale{1.0f};
    BOOST_DESCRIBE_CLASS(BallisticExplosive, (AbilityObjectComponent),
                         (layers, speed, scaleByHeight, projectileTransform), (), ())
};

}  // namespace quorvane
