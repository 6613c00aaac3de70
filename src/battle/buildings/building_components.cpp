#include "battle/buildings/building_components.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_template_parts.h"
#include "battle/buildings/building_views.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/tower_attack.h"
#include "engine/content/component_binding.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

void RegisterBuildingComponents(ComponentRegistry& components) {
    components.Register<BuildingSprite>()
        .Register<BuildingCollider>()
        .Register<BuildingAnimator>()
        .Register<BuildingViewsSlot>()
        .Register<Castle>()
        .Register<TowerActivator>()
        .Register<TowerStateSwitcher>()
        .Register<Tower>()
        .Register<TowerAttackObject>()
        .Register<TowerAttackTrigger>();
}

void BuildingViewsSlot::OnCreated() {
    auto* factory = GetScene().Service<IBuildingViewsFactory>();
    if (factory == nullptr)
        return;
    factory->AddViews(GetNode());
    // The building may have looked for its views before this part of its template came alive.
    if (auto* building = GetNode().GetComponentInParent<BaseBuilding>())
        building->LinkUIComponents();
}

}  // namespace quorvane
