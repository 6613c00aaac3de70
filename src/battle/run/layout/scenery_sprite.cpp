/*
 * Passes the authored fields to the sprite renderer before the base class's OnCreated runs, so
 * that step finds them set.
 */
#include "battle/run/layout/scenery_sprite.h"

#include "engine/content/component_binding.h"

namespace quorvane {

void ScenerySprite::OnCreated() {
    SetSprite(sprite.name);
    // One side at 0 is enough to count as no size, and the pivot is then ignored too.
    if (size.x > 0 && size.y > 0) {
        SetSize(size);
        SetPivot(pivot);
    }
    SetDrawMode(tiled ? SpriteDrawMode::Tiled : SpriteDrawMode::Simple);
    SetFlip(flipped, false);
    SetTint(tint);
    SetSortingOrder(sortingOrder);
    SpriteRenderer::OnCreated();
}

void RegisterSceneryComponents(ComponentRegistry& components) {
    components.Register<ScenerySprite>();
}

}  // namespace quorvane
