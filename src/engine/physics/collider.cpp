/*
 * Ties a collider's life to its scene's physics world: enabling adds it, disabling removes it, and
 * destruction makes the world forget it. Without a world, enabling does nothing.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

Collider::~Collider() {
    if (_world)
        _world->Forget(*this);
}

void Collider::OnCreated() {
    if (PhysicsWorld* world = GetScene().Service<PhysicsWorld>())
        _id = world->TakeId();
}

void Collider::OnEnabled() {
    PhysicsWorld* world = GetScene().Service<PhysicsWorld>();
    if (world == nullptr)
        return;
    // Zero means that no world was there at creation.
    if (_id == 0)
        _id = world->TakeId();
    // Otherwise the next sweep could start from where it was before being switched off.
    _sweepFresh = true;
    world->Add(*this);
}

void Collider::OnDisabled() {
    if (_world)
        _world->Remove(*this);
}

void Collider::OnDestroyed() {
    if (_world)
        _world->Forget(*this);
}

void SetColliderLayers(Node& node, int layer) {
    std::vector<Collider*> colliders;
    node.GetComponentsInChildren(colliders);
    for (Collider* collider : colliders)
        collider->SetLayer(layer);
}

}  // namespace quorvane
