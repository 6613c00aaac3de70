#pragma once
// A collider: a solid shape on a node, on one physics layer, found by queries and, as a trigger, told
// when other colliders start and stop touching it.
//
// The shape follows the node's world transform, scale included. A collider takes part only while it is
// enabled and its node active; switching it off ends its contacts at once, each with an exit. Contact
// events come from the world's step, lower creation id first; a handler may disable or destroy anything,
// this collider included.

#include "engine/base/event.h"
#include "engine/physics/shapes.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace quorvane {

class PhysicsWorld;

class Collider : public Component {
  public:
    ~Collider() override;

    // The other collider of a contact. A trigger hears of every collider its layer meets; any
    // collider hears of the triggers that meet it.
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    // Order of creation in its world: the last tie-break of every query and contact.
    std::uint32_t Id() const { return _id; }
    PhysicsWorld* World() const { return _world; }

    virtual Shape WorldShape() const = 0;
    // A trigger sweeps from where it was at the last step, so that a fast one cannot skip past a unit;
    // after a jump, start the sweep afresh here.
    void ResetSweep() { _sweepFresh = true; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr;
    std::uint32_t _id = 0;
    int _layer = 0;
    bool _trigger = false;
    bool _sweepFresh = true;
    glm::vec3 _sweepFrom{0.0f};
    std::int32_t _entry = -1;  // its row in the world's last snapshot
};

// Sets the layer of every collider on the node and below it.
void SetColliderLayers(Node& node, int layer);

}  // namespace quorvane
