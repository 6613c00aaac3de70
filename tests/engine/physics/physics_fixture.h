#pragma once
// A scene with a physics world whose two sides meet each other but not themselves, as in a battle.

#include "engine/physics/physics_world.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {

inline PhysicsLayers BattleLayers() {
    PhysicsLayers layers;
    layers.Add("Default");
    layers.Add("PlayerUnit");
    layers.Add("EnemyUnit");
    layers.Add("Buildings");
    layers.SetContact("PlayerUnit", "PlayerUnit", false);
    layers.SetContact("EnemyUnit", "EnemyUnit", false);
    return layers;
}

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() : scene("Battle"), world(scene, BattleLayers()) {}

    int Layer(const char* name) const { return world.Layers().Find(name); }

    template <class T = SphereCollider, class... Args>
    T& Spawn(const std::string& name, const glm::vec3& position, const char* layer, bool trigger,
             Args&&... args) {
        Node& node = scene.CreateNode(name);
        node.SetLocalPosition(position);
        T& collider = node.AddComponent<T>(std::forward<Args>(args)...);
        collider.SetLayer(Layer(layer));
        collider.SetTrigger(trigger);
        return collider;
    }

    // Ends the frame, as the loop does between physics steps.
    void Step() {
        world.Step();
        scene.Step(0.02f);
    }

    Scene scene;
    PhysicsWorld world;
};

// Writes every contact event of the colliders it watches, as "who+other" or "who-other".
class ContactJournal {
  public:
    void Watch(Collider& collider) {
        _connections += collider.TriggerEntered.Connect(
            [this, &collider](Collider& other) { _lines.push_back(Name(collider) + "+" + Name(other)); });
        _connections += collider.TriggerExited.Connect(
            [this, &collider](Collider& other) { _lines.push_back(Name(collider) + "-" + Name(other)); });
    }
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

  private:
    static std::string Name(const Collider& collider) { return collider.GetNode().Name(); }
    std::vector<std::string> _lines;
    Connections _connections;
};

}  // namespace quorvane
