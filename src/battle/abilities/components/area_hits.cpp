/*
 * Helpers that carry an area effect from stats to damage. A component reads its stats, resolves
 * the overlap's colliders into handles, and passes those handles to the hit loop. Each step first
 * asks the object for its ability and falls back to a default, null or zero without one. The
 * direction helpers treat vectors too short to normalise as having no direction.
 */
#include "battle/abilities/components/area_hits.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_target_utility.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quorvane::area_hits {

float FinalStat(const AbilityObject& abilityObject, AbilityStatType stat, float defaultValue) {
    StatValue* value = LiveStat(abilityObject, stat, defaultValue);
    return value != nullptr ? value->Value() : defaultValue;
}

StatValue* LiveStat(const AbilityObject& abilityObject, AbilityStatType stat, float defaultValue) {
    Ability* ability = abilityObject.Ability();
    return ability != nullptr ? &ability->Shared().AbilityStats().GetFinalStat(stat, defaultValue) : nullptr;
}

// Reads the definition directly, so changes made to the live stat do not show here.
float AuthoredStat(const AbilityObject& abilityObject, AbilityStatType stat) {
    const Ability* ability = abilityObject.Ability();
    if (ability == nullptr)
        return 0;
    const auto found = ability->Data().FloatStats().find(stat);
    return found != ability->Data().FloatStats().end() ? found->second : 0;
}

std::size_t ResolveTargets(const AbilityObject& abilityObject, std::span<Collider* const> colliders,
                           std::span<DamageableHandle> targets, bool targetableOnly) {
    const Ability* ability = abilityObject.Ability();
    if (ability == nullptr)
        return 0;
    // The smaller span sets the limit: 5 colliders and 3 slots resolve the first 3. The count is
    // of slots filled, and a slot may hold an empty handle, which HitTargets skips.
    const std::size_t count = std::min(colliders.size(), targets.size());
    for (std::size_t i = 0; i < count; ++i)
        targets[i] =
            DamageableHandle(targetableOnly ? AbilityTargetUtility::GetTarget(*colliders[i], *ability)
                                            : AbilityTargetUtility::GetDamageable(*colliders[i], *ability));
    return count;
}

void HitTargets(AbilityObject& abilityObject, std::span<const DamageableHandle> targets, float multiplier) {
    Ability* ability = abilityObject.Ability();
    if (ability == nullptr)
        return;
    const Handle<Ability> held(ability);
    for (const DamageableHandle& handle : targets) {
        // Tested before every hit, since the one before may have ended the ability or taken the
        // object out of play. Handles serve the same end for targets that died meanwhile.
        if (!held || !abilityObject.IsInPlay())
            return;
        if (IDamageable* target = handle.Get(); target != nullptr && target->CanTakeDamage())
            ability->ApplyDamage(*target, multiplier);
    }
}

glm::vec3 Forward(const Node& node) {
    // The third column is the local z axis in world space; its length carries the node's scale,
    // hence the division.
    const glm::vec3 forward(node.WorldMatrix()[2]);
    const float length = glm::length(forward);
    return length > 0 ? forward / length : glm::vec3(0, 0, 1);
}

void LookAlong(Node& node, const glm::vec3& direction) {
    // This compares a squared length, so the limit is a length of 1e-5, as in Flat. A zero result
    // from Flat therefore leaves the rotation as it was.
    if (glm::dot(direction, direction) <= 1e-10f)
        return;
    node.SetLocalRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

// The height is dropped before normalising: (3, 7, 4) has a ground length of 5 and gives (0.6, 0,
// 0.8).
glm::vec3 Flat(const glm::vec3& direction) {
    const glm::vec3 flat(direction.x, 0, direction.z);
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length : glm::vec3(0.0f);
}

}  // namespace quorvane::area_hits
