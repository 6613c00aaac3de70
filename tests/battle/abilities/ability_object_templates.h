/*
 * Builds node templates from component prototypes and puts objects made from them into play
 * without a real spawn. ObjectTemplates owns the registered kinds and every template it makes, and
 * has to outlive the pools, which are looked up by a template's address. Launch takes an object
 * from such a pool on behalf of an ability, and CasterFiles defines the units that own one.
 */
#pragma once
// Ability object templates made in code for tests, from the same component kinds that content names, and
// a caster whose main ability uses them.

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_components.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/objects/ability_trigger_sphere.h"
#include "battle/abilities/shared_ability.h"
#include "battle/battle_definitions.h"
#include "engine/content/component_registry.h"
#include "engine/content/node_template.h"

#include <functional>
#include <memory>

namespace quorvane::test {

class ObjectTemplates {
  public:
    // The components are built on kinds, so kinds has to stay declared before them. Registering
    // here lets Component look up its type later.
    ObjectTemplates() : components(kinds) { RegisterAbilityComponents(components); }

    template <class T>
    ComponentTemplate Component(std::function<void(T&)> setup = {}) {
        auto prototype = std::make_shared<T>();
        // Calling an empty std::function throws, so the default setup has to be skipped.
        if (setup)
            setup(*prototype);
        return ComponentTemplate{prototype, kinds.Find(typeid(T))};
    }

    // A root with an ability object of the guid, a trigger sphere and the given components.
    NodeTemplate& Make(const std::string& guid, std::vector<ComponentTemplate> parts,
                       float triggerRadius = 0.5f) {
        auto made = std::make_unique<NodeTemplate>();
        made->guid = guid;
        made->name = guid;
        made->components.push_back(Component<AbilityObject>());
        made->components.push_back(Component<AbilityTriggerSphere>(
            [&](AbilityTriggerSphere& sphere) { sphere.radius = triggerRadius; }));
        for (ComponentTemplate& part : parts)
            made->components.push_back(std::move(part));
        // Held by pointer, so the reference returned and the address used as the pool's key stay
        // valid while the vector grows.
        templates.push_back(std::move(made));
        return *templates.back();
    }

    KindRegistry kinds;
    ComponentRegistry components;
    std::vector<std::unique_ptr<NodeTemplate>> templates;
};

// An ability's object in play at the position, as a spawn module puts it there.
inline AbilityObject* Launch(Ability& ability, const NodeTemplate& objectTemplate, const glm::vec3& position,
                             float yawDegrees = 0) {
    AbilityObjectPoolContainer& pools = ability.Shared().AbilityObjectPoolContainer();
    // Asked for on every launch, so a test need not create the pool first.
    pools.CreatePool(&objectTemplate, 2);
    AbilityObject* object = pools.GetAbilityObject(&objectTemplate, ability, position);
    if (object != nullptr) {
        // Turned before ReadyToUse, since an object may act as soon as it is ready, as one that
        // explodes on enable does.
        object->GetNode().SetLocalYaw(yawDegrees);
        object->ReadyToUse();
    }
    return object;
}

// Both casters share one ability and deal 10 damage: e.target goes from 100 health to 90 at a hit,
// while e.frail with its 5 dies.
inline DefinitionFiles CasterFiles(const std::string& stats) {
    return {AbilityFile(
                "a.object",
                "\"rangeType\": \"RANGE\", \"abilityCastType\": \"MULTIPLE_RELEASE\", \"abilitySpawnType\": "
                "\"SINGLE\", \"spawnTargetProviderType\": \"UNIT_WEAPON\", \"enemyTargetProviderType\": "
                "\"TARGET_HOLDER\"",
                stats),
            UnitFile("p.caster", "PLAYER", "\"HP\": 100, \"DAMAGE\": 10", "\"mainAbility\": \"a.object\""),
            UnitFile("e.caster", "ENEMY", "\"HP\": 100, \"DAMAGE\": 10", "\"mainAbility\": \"a.object\""),
            UnitFile("e.target", "ENEMY", "\"HP\": 100"), UnitFile("e.frail", "ENEMY", "\"HP\": 5")};
}

}  // namespace quorvane::test
