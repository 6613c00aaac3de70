#pragma once
// Idle glances: an eye that looks aside and comes back, and a target that wobbles to a random angle and
// back. Both repeat one cycle for as long as they are enabled: ease out to the glance, hold, ease back,
// wait; disabling puts the node straight back at rest. Game time; the engine's cosmetic stream draws the
// glances.

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class Node;

// Where one cycle stands: progress 0 at rest, 1 at the glance.
class GlanceCycle {
  public:
    struct Durations {
        float look = 0.12f, hold = 0.6f, back = 0.18f, wait = 1.0f;
    };
    void Start(const Durations& durations);
    // True when the cycle is over and a new one should be drawn.
    bool Advance(float deltaTime);
    float Progress(Ease ease) const;

  private:
    Durations _durations;
    float _elapsed = 0;
};

struct EyeMovementSettings {
    glm::vec2 offsetRangeX{-0.175f, 0.175f};
    glm::vec2 offsetRangeY{-0.1f, 0.1f};
    glm::vec2 scaleRange{0.8f, 1.0f};
    Ease ease = Ease::OutQuad;
    float lookDuration = 0.12f;
    float lookHoldDuration = 0.6f;
    float returnDuration = 0.18f;
    float interval = 1.0f;
};

// A template names the eye by its path under the node; the node itself when it names none.
class EyeMovement : public Component {
  public:
    explicit EyeMovement(Node* eye = nullptr, const EyeMovementSettings& settings = {});

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    void PickGlance();
    void Apply(float progress);

    std::string _eye;
    Node* _eyeNode;
    glm::vec2 _offsetRangeX, _offsetRangeY;
    glm::vec2 _scaleRange;  // the eye's scale at the farthest glance, and at the centre
    Ease _ease;
    float _lookDuration, _lookHoldDuration, _returnDuration, _interval;

    glm::vec3 _restPosition{0.0f}, _restScale{1.0f};
    float _largestOffset = 0;
    glm::vec2 _offset{0.0f};
    float _glanceScale = 1;
    GlanceCycle _cycle;
    BOOST_DESCRIBE_CLASS(EyeMovement, (Component), (), (),
                         (_eye, _offsetRangeX, _offsetRangeY, _scaleRange, _lookDuration, _lookHoldDuration,
                          _returnDuration, _interval))
};

struct RotationMovementSettings {
    glm::vec3 minRotationAngle{0, 0, -15}, maxRotationAngle{0, 0, 15};
    glm::vec2 rotateDurationRange{0.1f, 0.2f}, holdDurationRange{0.4f, 0.8f};
    glm::vec2 returnDurationRange{0.15f, 0.25f}, intervalRange{0.5f, 1.5f};
    Ease ease = Ease::OutQuad;
};
BOOST_DESCRIBE_STRUCT(RotationMovementSettings, (),
                      (minRotationAngle, maxRotationAngle, rotateDurationRange, holdDurationRange,
                       returnDurationRange, intervalRange))

// A template names its target by its path under the node; the node itself when it names none.
class RotationMovement : public Component {
  public:
    explicit RotationMovement(Node* target = nullptr, RotationMovementSettings settings = {})
        : _targetNode(target), _settings(settings) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    void PickCycle();
    void Apply(float progress);

    std::string _target;
    Node* _targetNode;
    RotationMovementSettings _settings;
    glm::quat _restRotation{1, 0, 0, 0};
    glm::vec3 _angles{0.0f};
    GlanceCycle _cycle;
    BOOST_DESCRIBE_CLASS(RotationMovement, (Component), (), (), (_target, _settings))
};

}  // namespace quorvane
