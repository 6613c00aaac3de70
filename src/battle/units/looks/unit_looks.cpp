/*
 * Fills in the look components a unit body lacks and registers the component kinds.
 * AttachUnitLooks settles the size first, because the height of the buff icon and the radius of
 * the dust are computed from it. Parts that are already on the body are kept, so each step looks
 * before it adds.
 */
#include "battle/units/looks/unit_looks.h"

#include "battle/units/looks/skin_2d.h"
#include "battle/units/looks/unit_fight_buff_visuals.h"
#include "battle/units/looks/unit_revived_skin.h"
#include "battle/units/looks/unit_size.h"
#include "battle/units/looks/unit_skin_death_buff_tracker.h"
#include "battle/units/looks/unit_weapon_point_swappers.h"
#include "defs/units/unit_data.h"
#include "engine/content/component_binding.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

namespace quorvane {
namespace {

constexpr float BuffIconSize = 0.6f;
constexpr float BuffIconGap = 0.35f;
constexpr int BuffSortingOrder = 30;

// The icon over the unit's head and the dust round its feet; only the player's units stand on buildings.
void AddFightBuffVisuals(Node& root, const UnitSize& size) {
    Node& icon = root.AddChild("BuffIcon");
    // The gap is added after scaling, so it is the same for every size: height 2 at scale 1.2 puts
    // the icon at 2.4 + 0.35 = 2.75.
    icon.SetLocalPosition({0, 0, size.Height() * size.Scale() + BuffIconGap});
    SpriteRenderer& iconRenderer = icon.AddComponent<SpriteRenderer>("icons/swords");
    iconRenderer.SetSize(glm::vec2(BuffIconSize));
    iconRenderer.SetSortingOrder(BuffSortingOrder);
    ParticleSettings dust;
    dust.looping = true;
    dust.playOnStart = false;
    dust.rate = 6;
    dust.lifetime = {0.5f, 0.8f};
    dust.speed = {0.2f, 0.6f};
    dust.size = {0.25f, 0.4f};
    dust.endSize = 1.4f;
    dust.radius = 0.4f * size.Scale();
    dust.startColor = Color::Hex("#e0cfa6aa");
    dust.endColor = Color::Hex("#b09a7a00");
    dust.sprite = "fx/smoke-puff";
    dust.maxParticles = 16;
    ParticleSystem& dustParticles = root.AddChild("BuffDust").AddComponent<ParticleSystem>(dust);
    dustParticles.SetSortingOrder(BuffSortingOrder - 1);
    // Both pointers are passed in, so OnCreated skips its search by name and only hides the icon
    // until a buff runs.
    root.AddComponent<UnitFightBuffVisuals>(&iconRenderer, &dustParticles);
}

}  // namespace

Skin2D* AttachUnitLooks(Node& root, const UnitData& unitData) {
    const UnitSize* size = root.GetComponent<UnitSize>();
    // The model is scaled only together with adding the size. A body that already has a UnitSize
    // keeps its model as it stands, and a second call does not scale it twice.
    if (size == nullptr) {
        size = &root.AddComponent<UnitSize>(UnitSize::ScaleFor(unitData.EnemyCategory()));
        if (Node* model = root.Find("Spawn/Model"))
            model->SetLocalScale(model->LocalScale() * size->Scale());
    }
    if (unitData.UnitType() == UnitType::PLAYER && root.GetComponent<UnitFightBuffVisuals>() == nullptr)
        AddFightBuffVisuals(root, *size);
    if (Skin2D* authored = root.GetComponentInChildren<Skin2D>())
        return authored;
    // The buff icon and dust made above hang from the root, so a skin on "Spawn" leaves them out
    // of flashes and greying.
    Node* spawn = root.Find("Spawn");
    return &(spawn != nullptr ? *spawn : root).AddComponent<Skin2D>();
}

// UnitWeaponPointFollower is not registered because it is abstract; its two concrete swappers are.
void RegisterUnitLookComponents(ComponentRegistry& components) {
    components.Register<Skin2D>()
        .Register<UnitSize>()
        .Register<UnitRevivedSkin>()
        .Register<UnitFightBuffVisuals>()
        .Register<UnitSkinDeathBuffTracker>()
        .Register<UnitWeaponPointSwapper>()
        .Register<UnitWeaponPointListSwapper>();
}

}  // namespace quorvane
