/*
 * MakeBuilding puts a FakeBuilding on a new scene node, and a test adds its pointer to
 * FakeBuildings by hand to make it findable. Code under test then asks for the closest building
 * and hits it through IDamageable. A building whose health has run out drops out of the search but
 * stays in the list.
 */
#pragma once
// A board of plain targets for battle tests: buildings and a castle that take hits and count them, and
// the repository that answers the closest building that can still be hit.

#include "battle/board/building_targets.h"
#include "battle/combat/damage.h"
#include "battle/combat/damageable.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include <vector>

namespace quorvane::test {

class FakeBuilding : public Component, public IDamageable {
  public:
    explicit FakeBuilding(float startHealth) : health(startHealth) {}

    Event<>& OnDied() override { return died; }
    void TakeDamage(Damage& damage) override {
        // A hit on a dead building changes nothing, so died fires once and taken holds only hits
        // that landed.
        if (health <= 0)
            return;
        // The damage is cut to the health left and written back for the caller. A hit of 30 on 12
        // health records 12 and leaves exactly 0.
        damage.ActualDamage = std::min(damage.FinalValue, health);
        health -= damage.ActualDamage;
        taken.push_back(damage.ActualDamage);
        if (health <= 0)
            died();
    }
    Node& GetTransform() override { return GetNode(); }
    glm::vec3 GetDamagePosition(const glm::vec3&) override { return GetNode().WorldPosition(); }
    bool CanTakeDamage() const override { return health > 0; }
    bool CanBeTargeted() const override { return true; }
    IDamageable* LastDamageSource() const override { return nullptr; }
    const Trackable& Lifetime() const override { return *this; }

    float health;
    std::vector<float> taken;
    Event<> died;
};

class FakeBuildings : public IBuildingTargets {
  public:
    // On equal distances the earlier entry in the list wins. The answer is null when the list is
    // empty or no building has health left.
    IDamageable* GetClosestBuilding(const glm::vec3& position) override {
        FakeBuilding* best = nullptr;
        for (FakeBuilding* building : buildings)
            if (building->CanBeTargeted() && building->CanTakeDamage() &&
                (best == nullptr || glm::distance(building->GetNode().WorldPosition(), position) <
                                        glm::distance(best->GetNode().WorldPosition(), position)))
                best = building;
        return best;
    }
    std::vector<FakeBuilding*> buildings;
};

inline FakeBuilding& MakeBuilding(Scene& scene, const glm::vec3& position, float health) {
    Node& node = scene.CreateNode("Building");
    node.SetWorldPosition(position);
    return node.AddComponent<FakeBuilding>(health);
}

}  // namespace quorvane::test
