#pragma once
// What the units of a battle need of the board: the closest building an enemy can attack, and the castle
// it walks to last. The board supplies both; a battle without a board (the sandbox) has neither, and its
// enemies fight units only.

#include <glm/vec3.hpp>

namespace quorvane {

class IDamageable;

class IBuildingTargets {
  public:
    virtual ~IBuildingTargets() = default;
    // Among the buildings that can be targeted, the nearest by straight distance; null when none is.
    virtual IDamageable* GetClosestBuilding(const glm::vec3& position) = 0;
};

}  // namespace quorvane
