#pragma once
// Flies its object along an arc to a target that may move, and announces the arrival the frame after it,
// once per flight, for the components beside it to act on (switch off a collider, release, explode,
// fade). It never releases the object itself.
//
// Four parts of the object may take part, each named by its node's path under this node (empty: this
// node): one moves along the straight line, one keeps facing the target, one is lifted along the arc and
// scaled, one turns from the launch heading to the arrival heading. Curves are authored as points
// (progress, value); none: a symmetric arc peaking at 1 halfway, and a constant scale of 1.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/targets/ability_target_location.h"
#include "engine/tween/curve.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class BallisticMovement : public AbilityObjectComponent, public IDestinationReached {
  public:
    static constexpr float ArrivalDistance = 0.1f;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    Event<>& OnDestinationReached() override { return _destinationReached; }

    void Configure(const glm::vec3& startPosition, const glm::vec3& targetPosition);
    float GetMaxHeightByDistance() const { return _maxHeightByDistance; }
    bool IsFlying() const { return _readyToUse; }

    float moveSpeed = 5;
    float maxHeight = 3;
    float maxHeightDistance = 10;
    std::vector<glm::vec2> trajectoryCurve;
    std::vector<glm::vec2> scaleCurve;
    bool useLookAtTarget = false;
    std::string directMovingTransform;
    std::string directRotatingTransform;
    std::string ballisticMovingTransform;
    std::string ballisticRotatingTransform;

  private:
    void MovementStep(float deltaTime);
    Node* Part(const std::string& path);

    Event<> _destinationReached;
    Curve _trajectory;
    Curve _scale;
    Node* _directMoving = nullptr;
    Node* _directRotating = nullptr;
    Node* _ballisticMoving = nullptr;
    Node* _ballisticRotating = nullptr;
    glm::vec3 _startPosition{0.0f};
    AbilityTargetLocation _targetLocation{glm::vec3(0.0f)};
    float _totalDistance = 0;
    float _maxHeightByDistance = 0;
    float _traveledDistance = 0;
    bool _readyToUse = false;
    bool _wasAtDestination = false;
    glm::quat _initialRotation{1, 0, 0, 0};
    glm::quat _finalRotation{1, 0, 0, 0};
    BOOST_DESCRIBE_CLASS(BallisticMovement, (AbilityObjectComponent),
                         (moveSpeed, maxHeight, maxHeightDistance, trajectoryCurve, scaleCurve,
                          useLookAtTarget, directMovingTransform, directRotatingTransform,
                          ballisticMovingTransform, ballisticRotatingTransform),
                         (), ())
};

// A curve through authored points, smooth between them; empty points give an empty curve.
Curve CurveThrough(const std::vector<glm::vec2>& points);
// The heading of a ground direction as a turn about the vertical axis, +z turning towards +x.
glm::quat YawRotation(float degrees);
float YawDegrees(const glm::vec3& direction);

}  // namespace quorvane
