#pragma once
// Components that keep a node turning or trembling, with no game logic: a steady spin about its own axes,
// a spin about its up axis whose direction is drawn at each enable, a propeller's flutter (its size along
// one axis swinging twice a revolution) and a random shake of several targets at a fixed interval. All run
// in game time and draw from the engine's cosmetic stream, never from the rules' streams.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class Node;

class LocalRotation : public Component {
  public:
    explicit LocalRotation(glm::vec3 degreesPerSecond = {}) : _rotation(degreesPerSecond) {}
    void Update(float deltaTime) override;

  private:
    glm::vec3 _rotation;
    BOOST_DESCRIBE_CLASS(LocalRotation, (Component), (), (), (_rotation))
};

class Rotation : public Component {
  public:
    explicit Rotation(float degreesPerSecond = 0) : _rotationSpeed(degreesPerSecond) {}
    void OnEnabled() override;
    void Update(float deltaTime) override;
    float Speed() const { return _rotationSpeed; }

  private:
    float _rotationSpeed;
    BOOST_DESCRIBE_CLASS(Rotation, (Component), (), (), (_rotationSpeed))
};

class PropellerFlutter : public Component {
  public:
    PropellerFlutter(glm::vec3 axis = {0, 1, 0}, float revolutionsPerSecond = 4, float minScale = 0.15f)
        : _axis(axis), _revolutionsPerSecond(revolutionsPerSecond), _minScale(minScale) {}
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    glm::vec3 _axis;
    float _revolutionsPerSecond;
    float _minScale;
    glm::vec3 _restScale{1.0f};
    float _phase = 0;
    BOOST_DESCRIBE_CLASS(PropellerFlutter, (Component), (), (), (_axis, _revolutionsPerSecond, _minScale))
};

struct ShakeRanges {
    float interval = 0.1f;
    glm::vec3 minEuler{0.0f}, maxEuler{0.0f};    // degrees
    glm::vec3 minOffset{0.0f}, maxOffset{0.0f};  // local units
};
BOOST_DESCRIBE_STRUCT(ShakeRanges, (), (interval, minEuler, maxEuler, minOffset, maxOffset))

// A template names its targets by their paths under the node (an empty path is the node itself).
class RandomRotationShake : public Component {
  public:
    RandomRotationShake(std::vector<Node*> targets = {}, ShakeRanges ranges = {})
        : _targetNodes(std::move(targets)), _ranges(ranges) {}
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    struct Rest {
        glm::quat rotation;
        glm::vec3 position;
    };
    std::vector<std::string> _targets;
    std::vector<Node*> _targetNodes;
    ShakeRanges _ranges;
    std::vector<Rest> _rest;
    float _timer = 0;
    BOOST_DESCRIBE_CLASS(RandomRotationShake, (Component), (), (), (_targets, _ranges))
};

// A rotation of Euler angles in degrees about the local axes.
glm::quat EulerDegrees(const glm::vec3& degrees);
// Uniform per component between the two, both ends included.
glm::vec3 RandomBetween(const glm::vec3& min, const glm::vec3& max);

}  // namespace quorvane
