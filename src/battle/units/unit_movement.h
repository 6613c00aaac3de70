#pragma once
// Moves one unit through its walking agent (or, without one, straight along the ground), keeps the
// agent's speed at the live SPEED times a slow factor, flips the model left or right with a delay so that
// a crowd does not flicker, and lets effects push and pull the unit within a per-frame budget. Pause,
// speed factor and last destination carry over between lives; what it listens to ends with each life.

#include "engine/base/event.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace quorvane {

class BattleClock;
class NavAgent;
class Node;
class StatValue;

class UnitMovement {
  public:
    static constexpr float MIN_DESTINATION_UPDATE_DISTANCE = 0.1f;
    static constexpr float FLIP_DELAY = 1.0f;

    explicit UnitMovement(const BattleClock* clock = nullptr) : _clock(clock) {}
    void SetClock(const BattleClock* clock) { _clock = clock; }

    void Initialize(Node& transform, Node* modelTransform, StatValue& moveSpeed, NavAgent* navMeshAgent,
                    bool isFlipEnabled);
    void MoveTowards(const glm::vec3& targetPosition);
    void MoveToDestination(const glm::vec3& targetPosition);
    void MoveToDirection(const glm::vec3& direction);
    void SetDestinationForced(const glm::vec3& targetPosition);
    void Stop();
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    void SetSpeedMultiplier(float multiplier);
    void SetMoveSpeed(float moveSpeed);
    void Displace(const glm::vec3& offset);
    void Pull(const glm::vec3& offset, float maxPullSpeedRatio);
    void FlipToTargetPosition(const glm::vec3& targetPosition);
    void SetIgnoreObstacles(bool status);
    // Unit release: the agent stops and leaves the crowd; the speed listener ends.
    void Disable();

    float MoveSpeed() const;
    // How far the unit's body reaches from its position among the walkers; 0 without an agent.
    float BodyRadius() const;
    glm::vec3 MoveDirection() const;
    bool IsMoving() const;
    float SpeedMultiplier() const { return _speedMultiplier; }
    int LastFlipDirection() const { return _lastFlipDirection; }

  private:
    void ApplyAgentSpeed();
    void UpdateFlipByDirection(const glm::vec3& direction);
    void ApplyFlip(int flip);
    float DeltaTime() const;
    float Now() const;

    const BattleClock* _clock;
    Node* _rootTransform = nullptr;
    Node* _modelTransform = nullptr;
    NavAgent* _navMeshAgent = nullptr;
    StatValue* _moveSpeed = nullptr;
    Connection _moveSpeedChanged;
    glm::vec3 _lastDestination{0.0f};
    float _lastFlipTime = 0;
    int _lastFlipDirection = 1;
    std::uint64_t _pullFrame = ~std::uint64_t{0};
    float _pulledDistanceThisFrame = 0;
    bool _isPaused = false;
    bool _isFlipEnabled = true;
    bool _defaultAvoidance = true;
    int _defaultAvoidancePriority = 50;
    float _speedMultiplier = 1;
};

}  // namespace quorvane
