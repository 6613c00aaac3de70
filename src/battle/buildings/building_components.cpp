#include "battle/buildings/building_components.h"

#include "battle/buildings/building_views.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/tower_attack.h"
#include "engine/content/component_binding.h"
#include "engine/scene/scene.h"

namespace quorvane {

void RegisterBuildingComponents(ComponentRegistry& components) {
    components.Register<BuildingViewsSlot>()
        .Register<Castle>()
        .Register<TowerActivator>()
        .Register<TowerStateSwitcher>()
        .Register<Tower>()
        .Register<TowerAttackObject>()
        .Register<TowerAttackTrigger>();
}

void BuildingViewsSlot::OnCreated() {
    if (auto* factory = GetScene().Service<IBuildingViewsFactory>())
        factory->AddViews(GetNode());
}

}  // namespace quorvane
