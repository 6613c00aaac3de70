/*
 * Holds at most one pooled effect object, and a null pointer means nothing is shown.
 */
#include "battle/abilities/debuffs/debuff_effect.h"

#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "engine/scene/node.h"

namespace quorvane {

void DebuffEffect::Show(AbilityObjectPoolContainer& pools, const NodeTemplate* effectTemplate,
                        Ability& ability, const glm::vec3& position, float scale) {
    // Any effect still held goes back first, or its pointer would be lost when the new one is
    // stored.
    Hide();
    if (effectTemplate == nullptr || !pools.HasPool(effectTemplate))
        return;
    _effect = pools.GetAbilityObject(effectTemplate, ability, position);
    if (_effect == nullptr)
        return;
    _effect->GetNode().SetLocalScale(scale);
    _effect->ReadyToUse();
}

void DebuffEffect::Follow(const glm::vec3& position) {
    // The effect may have left play on its own and must then not be moved.
    if (_effect != nullptr && _effect->IsInPlay())
        _effect->GetNode().SetWorldPosition(position);
}

void DebuffEffect::Hide() {
    // The field is emptied before the release, so a call that comes back here finds nothing to
    // release.
    AbilityObject* effect = _effect;
    _effect = nullptr;
    if (effect != nullptr && effect->IsInPlay())
        effect->Release();
}

}  // namespace quorvane
