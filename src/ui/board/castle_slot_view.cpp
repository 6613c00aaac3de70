/*
 * Sets the castle's sprite from the placement system's castle card, on the placing event or on
 * enabling.
 */
#include "ui/board/castle_slot_view.h"

#include "battle/board/building_placement_system.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/gfx/sprite_renderer.h"

namespace quorvane {

void CastleSlotView::OnEnabled() {
    _castlePlaced = _buildingPlacementSystem.OnCastlePlaced.Connect([this] { ShowCastle(); });
    // The castle may have been placed before this view was connected, and that event won't come
    // again.
    if (_buildingPlacementSystem.CastleUpgrade() != nullptr)
        ShowCastle();
}

void CastleSlotView::ShowCastle() {
    if (const AddCastleUpgrade* castle = _buildingPlacementSystem.CastleUpgrade())
        _spriteRenderer.SetSprite(castle->Icon().name);
}

}  // namespace quorvane
