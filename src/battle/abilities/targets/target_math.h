#pragma once
// Small sums the providers and spawn modules share: the owner's position and cast point, the cast range,
// and turning a ground vector about the vertical axis.

#include "defs/stats/stat_types.h"

#include <glm/vec3.hpp>

namespace quorvane {

class Ability;

glm::vec3 OwnerPosition(const Ability& ability);
// The weapon point, or the owner's position without one.
glm::vec3 CastPoint(const Ability& ability);
float FinalStatOf(Ability& ability, AbilityStatType stat, float defaultValue);
// Positive degrees turn +z towards +x.
glm::vec3 TurnAboutVertical(const glm::vec3& vector, float degrees);

}  // namespace quorvane
