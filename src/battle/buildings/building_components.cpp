/*
 * Registers the component types a building template may name and fills views slots with what the
 * scene's views factory makes. A slot asks for its views when it is created; if the scene has no
 * such factory then, it stays empty until AddMissingViews walks the scene with one.
 */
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

#include <vector>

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
    if (auto* factory = GetScene().Service<IBuildingViewsFactory>())
        AddViews(*factory);
}

void BuildingViewsSlot::AddViews(IBuildingViewsFactory& factory) {
    if (_hasViews)
        return;
    // Set before the factory is called, so a nested call for this slot stops at the check above
    // instead of adding a second set.
    _hasViews = true;
    factory.AddViews(GetNode());
    // The building may have looked for its views before this part of its template came alive.
    if (auto* building = GetNode().GetComponentInParent<BaseBuilding>())
        building->LinkUIComponents();
}

void BuildingViewsSlot::AddMissingViews(Scene& scene, IBuildingViewsFactory& factory) {
    // Slots are gathered before the first is filled, so nodes the factory adds cannot disturb the
    // walk.
    std::vector<BuildingViewsSlot*> slots;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        scene.Root(i).GetComponentsInChildren(slots);
    for (BuildingViewsSlot* slot : slots)
        slot->AddViews(factory);
}

}  // namespace quorvane
