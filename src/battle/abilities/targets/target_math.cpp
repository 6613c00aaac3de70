/*
 * Reads an ability's owner and stats into plain vectors and numbers, and turns vectors on the
 * ground. The cast point falls back to the owner's position, and that to the world origin.
 */
#include "battle/abilities/targets/target_math.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {

glm::vec3 OwnerPosition(const Ability& ability) {
    return ability.Owner().Transform ? ability.Owner().Transform->WorldPosition() : glm::vec3(0.0f);
}

glm::vec3 CastPoint(const Ability& ability) {
    const AbilityOwner& owner = ability.Owner();
    return owner.WeaponTransform ? owner.WeaponTransform->WorldPosition() : OwnerPosition(ability);
}

float FinalStatOf(Ability& ability, AbilityStatType stat, float defaultValue) {
    return ability.Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value();
}

glm::vec3 TurnAboutVertical(const glm::vec3& vector, float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // At 90 degrees c is about 0 and s is 1, so (0, 2, 1) becomes (1, 2, 0): the height and the
    // length are kept.
    return {vector.x * c + vector.z * s, vector.y, -vector.x * s + vector.z * c};
}

}  // namespace quorvane
