#include "battle/buildings/building_components.h"

#include "battle/buildings/building_template_parts.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/tower_attack.h"
#include "engine/content/component_binding.h"

namespace quorvane {

void RegisterBuildingComponents(ComponentRegistry& components) {
    components.Register<BuildingSprite>()
        .Register<BuildingCollider>()
        .Register<BuildingAnimator>()
        .Register<Castle>()
        .Register<TowerActivator>()
        .Register<TowerStateSwitcher>()
        .Register<Tower>()
        .Register<TowerAttackObject>()
        .Register<TowerAttackTrigger>();
}

}  // namespace quorvane
