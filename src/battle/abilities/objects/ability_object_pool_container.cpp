/*
 * Lends out ability objects from pools keyed by template guid. A pool has to be created before the
 * first take, since a take never makes one and only logs an error. Each clone carries its
 * template's guid, and a return uses that guid alone to find the pool it goes back to.
 */
#include "battle/abilities/objects/ability_object_pool_container.h"

#include "battle/abilities/objects/ability_object.h"
#include "engine/base/log.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

AbilityObjectPoolContainer::AbilityObjectPoolContainer(Scene& scene, BattleClock& clock, Node* parent)
    : _scene(scene), _clock(clock), _parent(parent) {}

AbilityObjectPoolContainer::~AbilityObjectPoolContainer() = default;

AbilityObject* AbilityObjectPoolContainer::MakeClone(const NodeTemplate& abilityObjectTemplate) {
    Node& node = Instantiate(abilityObjectTemplate, _scene, _parent);
    auto* object = node.GetComponent<AbilityObject>();
    // A template without an AbilityObject on its root gets one here, so a plain effect node can be
    // pooled as well.
    if (object == nullptr)
        object = &node.AddComponent<AbilityObject>(abilityObjectTemplate.guid);
    // Returns look the pool up by this guid. A clone that kept a different one would miss its pool
    // and could not be given back.
    if (object->Guid() != abilityObjectTemplate.guid)
        object->SetGuid(abilityObjectTemplate.guid);
    object->Init(*this);
    return object;
}

void AbilityObjectPoolContainer::CreatePool(const NodeTemplate* abilityObjectTemplate, int initialSize) {
    if (abilityObjectTemplate == nullptr || HasPool(abilityObjectTemplate))
        return;
    // The maker keeps a reference to the template, not a copy, so the template must live as long
    // as the pool can make clones. Asking again for the same guid with a larger size does not
    // enlarge the pool.
    const NodeTemplate& made = *abilityObjectTemplate;
    _abilityObjectPools.emplace(made.guid, std::make_unique<MonoObjectPool<AbilityObject>>(
                                               [this, &made] { return MakeClone(made); }, initialSize));
}

bool AbilityObjectPoolContainer::HasPool(const NodeTemplate* abilityObjectTemplate) const {
    return abilityObjectTemplate != nullptr && _abilityObjectPools.count(abilityObjectTemplate->guid) != 0;
}

// The object comes back placed and bound to the ability, but ReadyToUse is not called here, so its
// components still have to be started after the take.
AbilityObject* AbilityObjectPoolContainer::GetAbilityObject(const NodeTemplate* abilityObjectTemplate,
                                                            Ability& ability, const glm::vec3& position) {
    if (abilityObjectTemplate == nullptr) {
        log::Error("No pool found for: (no template)");
        return nullptr;
    }
    const auto found = _abilityObjectPools.find(abilityObjectTemplate->guid);
    if (found == _abilityObjectPools.end()) {
        log::Error("No pool found for: {}", abilityObjectTemplate->guid);
        return nullptr;
    }
    AbilityObject* object = found->second->GetObject(position);
    object->SetAbility(ability);
    return object;
}

void AbilityObjectPoolContainer::ReturnAbilityObject(AbilityObject& abilityObject) {
    // An object whose guid has no pool is only logged and stays as it was, still in play if it was
    // so before.
    const auto found = _abilityObjectPools.find(abilityObject.Guid());
    if (found == _abilityObjectPools.end()) {
        log::Error("Trying to return an ability object to a non-existent pool: {}", abilityObject.Guid());
        return;
    }
    found->second->ReleaseObject(&abilityObject);
}

void AbilityObjectPoolContainer::ReleaseAllActiveObjects() {
    for (auto& [guid, pool] : _abilityObjectPools)
        pool->ReleaseAll();
}

std::size_t AbilityObjectPoolContainer::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& [guid, pool] : _abilityObjectPools)
        count += pool->Active().size();
    return count;
}

// A result of 0 can mean no template, no pool or a pool with nothing idle; HasPool tells the last
// case from the others.
std::size_t AbilityObjectPoolContainer::IdleCount(const NodeTemplate* abilityObjectTemplate) const {
    if (abilityObjectTemplate == nullptr)
        return 0;
    const auto found = _abilityObjectPools.find(abilityObjectTemplate->guid);
    return found == _abilityObjectPools.end() ? 0 : found->second->IdleCount();
}

}  // namespace quorvane
