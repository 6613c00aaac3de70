#pragma once
// A unit's walker: it steers its node in a straight line towards a destination on the crowd's field,
// slides round the agents in its way, and is kept apart from them.
//
// The agent is stepped by its scene's AgentCrowd, which must exist before it is created; between steps
// its node may be moved by anything else, and the agent carries on from there. Positions lie on the
// ground: the node's height is left as it is. Buildings are no obstacle; the field's edge is the only one.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace quorvane {

class AgentCrowd;

class NavAgent : public Component {
  public:
    explicit NavAgent(float radius = 0.5f, float speed = 3.5f) : _radius(radius), _speed(speed) {}
    ~NavAgent() override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Change of velocity per second; infinite turns at once.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    // How near the destination counts as there.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    // Without avoidance the agent passes through others, and they through it.
    bool Avoidance() const { return _avoidance; }
    void SetAvoidance(bool avoidance) { _avoidance = avoidance; }
    // 0 is the most important, 99 the least: an agent steers round only those at least as important
    // as itself, and the less important gives way more when two press together.
    int AvoidancePriority() const { return _priority; }
    void SetAvoidancePriority(int priority) { _priority = priority; }

    // False, with nothing changed, while the agent is not on a field (switched off, or no crowd).
    bool SetDestination(const glm::vec3& destination);
    const glm::vec3& Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    void ResetPath();
    // Straight distance to the destination at the last step or move; 0 without a path.
    float RemainingDistance() const { return _hasPath ? _remaining : 0.0f; }
    // A stopped agent keeps its path but does not walk it.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }
    // Its move over the last step, pushes from the crowd included.
    const glm::vec3& Velocity() const { return _velocity; }

    bool IsOnField() const { return _crowd != nullptr; }
    // Puts the agent at the point (clamped into the field), with no path and no velocity.
    bool Warp(const glm::vec3& position);
    // Moves the agent by the offset at once, kept inside the field.
    void Move(const glm::vec3& offset);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class AgentCrowd;

    AgentCrowd* _crowd = nullptr;
    std::uint32_t _id = 0;
    float _radius;
    float _speed;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    bool _avoidance = true;
    int _priority = 50;
    bool _hasPath = false;
    bool _stopped = false;
    float _remaining = 0.0f;
    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    // The velocity it chose at the last step, before the crowd pushed it: the next step accelerates
    // from this, so a push moves an agent once instead of sliding it on.
    glm::vec3 _chosenVelocity{0.0f};
};

}  // namespace quorvane
