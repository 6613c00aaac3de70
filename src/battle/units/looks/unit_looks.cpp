#include "battle/units/looks/unit_looks.h"

#include "battle/units/looks/skin_2d.h"
#include "battle/units/looks/unit_revived_skin.h"
#include "battle/units/looks/unit_size.h"
#include "battle/units/looks/unit_weapon_point_swappers.h"
#include "defs/units/unit_data.h"
#include "engine/content/component_binding.h"
#include "engine/scene/node.h"

namespace quorvane {

Skin2D* AttachUnitLooks(Node& root, const UnitData& unitData) {
    if (root.GetComponent<UnitSize>() == nullptr) {
        const UnitSize& size = root.AddComponent<UnitSize>(UnitSize::ScaleFor(unitData.EnemyCategory()));
        if (Node* model = root.Find("Spawn/Model"))
            model->SetLocalScale(model->LocalScale() * size.Scale());
    }
    if (Skin2D* authored = root.GetComponentInChildren<Skin2D>())
        return authored;
    Node* spawn = root.Find("Spawn");
    return &(spawn != nullptr ? *spawn : root).AddComponent<Skin2D>();
}

void RegisterUnitLookComponents(ComponentRegistry& components) {
    components.Register<Skin2D>()
        .Register<UnitSize>()
        .Register<UnitRevivedSkin>()
        .Register<UnitWeaponPointSwapper>()
        .Register<UnitWeaponPointListSwapper>();
}

}  // namespace quorvane
