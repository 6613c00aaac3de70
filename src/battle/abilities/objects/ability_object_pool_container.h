#pragma once
// Every pooled ability object of one battle (projectiles, areas, hit and source effects, debuff effects,
// components' sub-objects), one pool per template guid. Clones are made inactive under the container's
// node, never destroyed while the battle lasts, and handed out with the ability they serve.

#include "core/pools/mono_object_pool.h"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>

namespace quorvane {

class Ability;
class AbilityObject;
class AbilitySpawnedUnitsTracker;
class BattleClock;
class Node;
class PhysicsLayers;
class Scene;
class SideUnitSpawnProvider;
struct NodeTemplate;
struct WorldBounds;

// What the components of its objects need of the battle beyond their ability: summons' pools and the
// tracker that despawns them, and the box the camera sees. Any may be missing (a fight without a camera).
struct AbilityObjectServices {
    quorvane::SideUnitSpawnProvider* SideUnitSpawnProvider = nullptr;
    quorvane::AbilitySpawnedUnitsTracker* AbilitySpawnedUnitsTracker = nullptr;
    // Watched, not copied: it follows the camera.
    const WorldBounds* ScreenBounds = nullptr;
};

class AbilityObjectPoolContainer {
  public:
    AbilityObjectPoolContainer(Scene& scene, BattleClock& clock, Node* parent = nullptr);
    ~AbilityObjectPoolContainer();
    AbilityObjectPoolContainer(const AbilityObjectPoolContainer&) = delete;
    AbilityObjectPoolContainer& operator=(const AbilityObjectPoolContainer&) = delete;

    // Nothing for no template or one whose guid has a pool.
    void CreatePool(const NodeTemplate* abilityObjectTemplate, int initialSize);
    bool HasPool(const NodeTemplate* abilityObjectTemplate) const;
    // Null, with an error, when the template has no pool.
    AbilityObject* GetAbilityObject(const NodeTemplate* abilityObjectTemplate, Ability& ability,
                                    const glm::vec3& position);
    void ReturnAbilityObject(AbilityObject& abilityObject);
    void ReleaseAllActiveObjects();

    std::size_t ActiveCount() const;
    std::size_t IdleCount(const NodeTemplate* abilityObjectTemplate) const;
    BattleClock& Clock() const { return _clock; }
    Scene& GetScene() const { return _scene; }
    AbilityObjectServices& Services() { return _services; }
    const AbilityObjectServices& Services() const { return _services; }

  private:
    AbilityObject* MakeClone(const NodeTemplate& abilityObjectTemplate);

    Scene& _scene;
    BattleClock& _clock;
    Node* _parent;
    AbilityObjectServices _services;
    std::map<std::string, std::unique_ptr<MonoObjectPool<AbilityObject>>, std::less<>> _abilityObjectPools;
};

}  // namespace quorvane
