#pragma once
// A provider's answer: a fixed point, or a followed node that answers its current position while the life
// it was taken from lasts and its last seen position afterwards (a unit that died or went back to its
// pool).

#include "engine/base/handle.h"

#include <glm/vec3.hpp>

#include <limits>

namespace quorvane {

class IDamageable;
class Node;

class AbilityTargetLocation {
  public:
    // The point the searching providers answer when they find nothing.
    static constexpr glm::vec3 DEFAULT_TARGET_POSITION{0.0f, 0.0f, 100.0f};
    // The NONE provider's answer; spawn modules recognise it by its z.
    static constexpr float NoTarget = -std::numeric_limits<float>::infinity();

    explicit AbilityTargetLocation(const glm::vec3& position) : _lastKnownPosition(position) {}
    // Follows the target's node while the target's life lasts.
    explicit AbilityTargetLocation(IDamageable* target);

    static AbilityTargetLocation None() { return AbilityTargetLocation(glm::vec3(NoTarget)); }
    bool IsNoTarget() const { return _lastKnownPosition.z == NoTarget && _target == nullptr; }

    glm::vec3 GetPosition();
    // The followed node while it is followed, else null.
    Node* GetTransform() const;
    IDamageable* GetTarget() const;

  private:
    glm::vec3 _lastKnownPosition;
    IDamageable* _target = nullptr;
    Handle<const Trackable> _life;
};

}  // namespace quorvane
