#include "battle/units/looks/unit_skin_death_buff_tracker.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

namespace quorvane {

// A template that names no renderer means the first one under the unit.
void UnitSkinDeathBuffTracker::OnCreated() {
    if (_skinSprite == nullptr)
        _skinSprite = GetNode().GetComponentInChildren<SpriteRenderer>();
}

}  // namespace quorvane
