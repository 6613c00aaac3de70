/*
 * Runs the life cycle of a pooled object. Init gathers the components and listeners once; after
 * that each use switches the node on, binds an ability, starts the components and ends with a
 * release through the container. The _inPlay flag marks the time between take and release, and the
 * handles in _delayedCalls let the release cancel steps that have not run yet.
 */
#include "battle/abilities/objects/ability_object.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/target_layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {
namespace {

// The components of the node and of its children that are active now, the node's own first, then each
// child depth-first.
void CollectActive(Node& node, std::vector<AbilityObjectComponent*>& out) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* component = dynamic_cast<AbilityObjectComponent*>(&node.ComponentAt(i)))
            out.push_back(component);
    node.ForEachChild([&](Node& child) {
        // The child's own flag is tested because the clone itself may be inactive while Init runs.
        // A child that is switched off is skipped with everything below it.
        if (child.IsActiveSelf())
            CollectActive(child, out);
    });
}

}  // namespace

AbilityObject::~AbilityObject() {
    for (TweenHandle& call : _delayedCalls)
        call.Kill();
}

// Clearing first lets a repeated Init rebuild the lists without duplicates. They hold plain
// pointers found at this moment, so components added later are not called, and a hit listener on a
// child is not found.
void AbilityObject::Init(quorvane::AbilityObjectPoolContainer& container) {
    _container = &container;
    _abilityObjectComponents.clear();
    _hitListeners.clear();
    CollectActive(GetNode(), _abilityObjectComponents);
    for (std::size_t i = 0; i < GetNode().ComponentCount(); ++i)
        if (auto* listener = dynamic_cast<IAbilityObjectHitListener*>(&GetNode().ComponentAt(i)))
            _hitListeners.push_back(listener);
}

// Must come before ReadyToUse, so that components find their ability and masks set. The masks
// follow the owner's side and are worked out again at each take; without a physics world they keep
// their former values, and an owner without a transform leaves the collider layers alone.
void AbilityObject::SetAbility(quorvane::Ability& ability) {
    _ability = Handle<quorvane::Ability>(&ability);
    const AbilityOwner& owner = ability.Owner();
    if (PhysicsWorld* physics = GetScene().Service<PhysicsWorld>()) {
        EnemyLayerMask = TargetLayerService::GetEnemyLayerMask(physics->Layers(), owner.Side);
        AllyLayerMask = TargetLayerService::GetAllyLayerMask(physics->Layers(), owner.Side);
        if (owner.Transform != nullptr)
            SetColliderLayers(GetNode(), TargetLayerService::GetSideLayer(physics->Layers(), owner.Side));
    }
}

void AbilityObject::ReadyToUse() {
    // A component may release the object from its ReadyToUse (nothing to fly at); the rest then wait for
    // the next use.
    for (AbilityObjectComponent* component : _abilityObjectComponents) {
        if (!_inPlay)
            break;
        component->ReadyToUse(*this);
    }
}

void AbilityObject::NotifyHit(IDamageable& target, const glm::vec3& hitPosition) {
    for (IAbilityObjectHitListener* listener : _hitListeners)
        listener->OnAbilityObjectHit(target, hitPosition);
}

void AbilityObject::Release() {
    if (_container != nullptr)
        _container->ReturnAbilityObject(*this);
}

void AbilityObject::DelayedCall(float seconds, std::function<void()> callback) {
    // Before Init there is no clock to run on, so the callback is dropped and never runs.
    if (_container == nullptr)
        return;
    // Finished calls are cleared out before one is added, so the list does not keep growing during
    // a long use.
    std::erase_if(_delayedCalls, [](const TweenHandle& call) { return !call.IsActive(); });
    _delayedCalls.push_back(_container->Clock().DelayedCall(seconds, std::move(callback)));
}

void AbilityObject::OnPoolGet() {
    _inPlay = true;
    GetNode().SetActive(true);
}

// The flag falls before the node is switched off, so code that runs on deactivation already sees
// the object as out of play.
void AbilityObject::OnPoolRelease() {
    _inPlay = false;
    for (TweenHandle& call : _delayedCalls)
        call.Kill();
    _delayedCalls.clear();
    GetNode().SetActive(false);
}

}  // namespace quorvane
