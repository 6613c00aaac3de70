#pragma once
// What a card screen's tutorial points at in a grid of item tiles.

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

// The first shown tile of type `Tile` under `grid`, laid out on a rectangle, whose item `accepts` takes;
// none when no tile does.
template <class Tile, class Accepts>
Tile* FirstShownTile(const Node& grid, Accepts&& accepts) {
    Tile* found = nullptr;
    grid.ForEachChild([&](Node& child) {
        if (found != nullptr || !child.IsActiveSelf() || child.GetComponent<RectTransform>() == nullptr)
            return;
        Tile* tile = child.GetComponent<Tile>();
        if (tile != nullptr && tile->Item() != nullptr && accepts(*tile->Item()))
            found = tile;
    });
    return found;
}

}  // namespace quorvane
