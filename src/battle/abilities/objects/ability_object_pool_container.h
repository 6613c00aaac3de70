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

// What summoning components need of the battle beyond their ability: the pools of the caster's side and
// the tracker that despawns what abilities summoned. Either may be missing (a fight with no summons).
struct AbilityObjectServices {
    quorvane::SideUnitSpawnProvider* SideUnitSpawnProvider = nullptr;
    quorvane::AbilitySpawnedUnitsTracker* AbilitySpawnedUnitsTracker = nullptr;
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

    // The boxes that free-flying objects keep to: the authored play field and what the camera sees; each
    // may be absent (a fight without a field). They are watched, not copied: the screen's box follows
    // the camera.
    void SetPlayField(const WorldBounds* environment, const WorldBounds* screen) {
        _environmentBounds = environment;
        _screenBounds = screen;
    }
    const WorldBounds* EnvironmentBounds() const { return _environmentBounds; }
    const WorldBounds* ScreenBounds() const { return _screenBounds; }
    Scene& GetScene() const { return _scene; }
    AbilityObjectServices& Services() { return _services; }
    const AbilityObjectServices& Services() const { return _services; }

  private:
    AbilityObject* MakeClone(const NodeTemplate& abilityObjectTemplate);

    Scene& _scene;
    BattleClock& _clock;
    Node* _parent;
    const WorldBounds* _environmentBounds = nullptr;
    const WorldBounds* _screenBounds = nullptr;
    std::map<std::string, std::unique_ptr<MonoObjectPool<AbilityObject>>, std::less<>> _abilityObjectPools;
    AbilityObjectServices _services;
};

}  // namespace quorvane
