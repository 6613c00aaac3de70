#include "battle/units/unit_factory.h"

#include "battle/combat/target_layers.h"
#include "battle/units/base_unit.h"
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

Node& UnitFactory::BuildStandardBody(const UnitData& unitData) {
    Node& root = _scene.CreateNode(unitData.Guid(), _parent);
    root.SetActive(false);
    Node& spawn = root.AddChild("Spawn");
    Node& model = spawn.AddChild("Model");
    model.AddChild("Weapon").SetLocalPosition({0.3f, 0.6f, 0.0f});
    if (const RigRecord* rig = unitData.Rig()) {
        model.AddComponent<Animator>();
        model.AddComponent<UnitRig>(*rig);
    }
    root.AddComponent<NavAgent>(DefaultAgentRadius);
    root.AddComponent<SphereCollider>(DefaultColliderRadius, glm::vec3(0, 0.5f, 0));
    root.AddComponent<DefaultUnit>();
    return root;
}

BaseUnit* UnitFactory::CreateUnit(const UnitData& unitData) {
    Node* root = nullptr;
    if (const NodeTemplate* prefab = unitData.Prefab())
        root = &Instantiate(*prefab, _scene, _parent);
    else
        root = &BuildStandardBody(unitData);
    auto* unit = root->GetComponent<BaseUnit>();
    if (unit == nullptr)
        unit = &root->AddComponent<DefaultUnit>();
    Node* spawn = root->Find("Spawn");
    Node* model = root->Find("Spawn/Model");
    unit->SetParts(model, root->Find("Spawn/Model/Weapon"), spawn, root->GetComponent<NavAgent>());
    if (PhysicsWorld* physics = _scene.Service<PhysicsWorld>())
        SetColliderLayers(*root, TargetLayerService::GetSideLayer(physics->Layers(), unitData.UnitType()));
    unit->Inject(_targetHolderFactory, _stateMachineFactory, _abilityFactory, _clock);
    unit->Construct(unitData, *_unitRepositoryFactory.GetRepository(unitData.UnitType()),
                    *_unitRepositoryFactory.GetEnemyRepository(unitData.UnitType()));
    if (_damageNumbers != nullptr) {
        unit->HealthPoints()
            .OnDamageReceived.Connect([this](Damage& damage) { _damageNumbers->ShowDamage(damage); })
            .Release();
        unit->HealthPoints()
            .OnHealReceived.Connect([this](Damage& damage) { _damageNumbers->ShowDamage(damage); })
            .Release();
    }
    return unit;
}

}  // namespace quorvane
