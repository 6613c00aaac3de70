/*
 * CreateUnit first gets a complete inactive body, then hands the unit its parts and looks, then
 * its services, and only then constructs it with its definition and repositories. Injected
 * template parts and damage numbers come last, on a constructed unit.
 */
#include "battle/units/unit_factory.h"

#include "battle/combat/target_layers.h"
#include "battle/units/base_unit.h"
#include "battle/units/looks/unit_looks.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/units/unit_data.h"
#include "engine/content/node_template.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/unit_rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

Node& UnitFactory::Instantiate(const UnitData& unitData) {
    const NodeTemplate* prefab = unitData.Prefab();
    if (prefab == nullptr) {
        Node& root = _scene.CreateNode(unitData.Guid(), _parent);
        root.SetActive(false);
        return root;
    }
    // The clone waits inactive, like a pooled unit, so that its parts first wake with their services.
    NodeTemplate waiting = *prefab;
    // Changed on a copy, so the definition's own template keeps its active flag.
    waiting.active = false;
    // Qualified, because inside the class the plain name finds the member function and not the
    // free one.
    return quorvane::Instantiate(waiting, _scene, _parent);
}

// Each part is looked up before it is added, so what a template brings is kept: one with
// Spawn/Model but no Weapon gains just the Weapon.
void UnitFactory::CompleteBody(Node& root, const UnitData& unitData) {
    Node* spawn = root.Find("Spawn");
    if (spawn == nullptr)
        spawn = &root.AddChild("Spawn");
    Node* model = spawn->Find("Model");
    if (model == nullptr)
        model = &spawn->AddChild("Model");
    if (model->Find("Weapon") == nullptr)
        model->AddChild("Weapon").SetLocalPosition({0.3f, 0.6f, 0.0f});
    if (const RigRecord* rig = unitData.Rig(); rig != nullptr && model->GetComponent<UnitRig>() == nullptr) {
        if (model->GetComponent<Animator>() == nullptr)
            model->AddComponent<Animator>();
        model->AddComponent<UnitRig>(*rig);
    }
    if (root.GetComponent<NavAgent>() == nullptr)
        root.AddComponent<NavAgent>(DefaultAgentRadius);
    if (root.GetComponent<Collider>() == nullptr)
        root.AddComponent<SphereCollider>(DefaultColliderRadius, glm::vec3(0, 0.5f, 0));
    // A template may bring its own kind of BaseUnit; DefaultUnit is added only when there is none.
    if (root.GetComponent<BaseUnit>() == nullptr)
        root.AddComponent<DefaultUnit>();
}

UnitType UnitFactory::SideOf(const UnitData& unitData) const {
    return unitData.UnitType();
}

BaseUnit* UnitFactory::CreateUnit(const UnitData& unitData) {
    // Asked once and used for the collider layer, both repositories and Construct, so these agree
    // even where a subclass overrides SideOf.
    const UnitType side = SideOf(unitData);
    Node* root = &Instantiate(unitData);
    CompleteBody(*root, unitData);
    auto* unit = root->GetComponent<BaseUnit>();
    // These paths rely on CompleteBody, which has just made sure that Spawn, Model and Weapon
    // exist.
    Node* spawn = root->Find("Spawn");
    Node* model = root->Find("Spawn/Model");
    unit->SetParts(model, root->Find("Spawn/Model/Weapon"), spawn, root->GetComponent<NavAgent>());
    unit->SetSkin(AttachUnitLooks(*root, unitData));
    // In a scene without a physics world the colliders keep the layers they have.
    if (PhysicsWorld* physics = _scene.Service<PhysicsWorld>())
        SetColliderLayers(*root, TargetLayerService::GetSideLayer(physics->Layers(), side));
    unit->Inject(_targetHolderFactory, _stateMachineFactory, _abilityFactory, _clock);
    unit->Construct(unitData, *_unitRepositoryFactory.GetRepository(side),
                    *_unitRepositoryFactory.GetEnemyRepository(side), side);
    if (_partInjector != nullptr)
        _partInjector->InjectParts(*root);
    if (_damageNumbers != nullptr) {
        // The handlers capture this factory and read its damage numbers, so both must outlive the
        // health events of the units made here.
        unit->HealthPoints()
            .OnDamageReceived.Connect([this](Damage& damage) { _damageNumbers->ShowDamage(damage); })
            .Release();
        // Decided once, when the unit is made; a later change of the answer does not reach
        // existing units.
        if (ShowsEnemySideHeals())
            unit->HealthPoints()
                .OnHealReceived
                .Connect([this](Damage& damage) { _damageNumbers->ShowEnemySideDamage(damage); })
                .Release();
        else
            unit->HealthPoints()
                .OnHealReceived.Connect([this](Damage& damage) { _damageNumbers->ShowDamage(damage); })
                .Release();
    }
    return unit;
}

}  // namespace quorvane
