/*
 * Pins widgets of one canvas layer over nodes of the world, and attaches to a building's node the
 * components that show its state. Those components share the canvas's single pool of stat texts.
 */
#include "ui/board/building_overlay_canvas.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/stat_change_item_pool.h"
#include "ui/board/ui_building_ability_cooldown_indicator.h"
#include "ui/board/ui_building_health_point_indicator.h"
#include "ui/board/ui_building_level_indicator.h"
#include "ui/board/ui_building_stat_change_display.h"

namespace quorvane {

// The pool is built on the same root and theme, both kept by reference, so they must outlive the
// canvas.
BuildingOverlayCanvas::BuildingOverlayCanvas(Node& root, const Theme& theme,
                                             WorldAnchor::WorldToWindow toWindow)
    : _root(root),
      _theme(theme),
      _toWindow(std::move(toWindow)),
      _itemPool(std::make_unique<StatChangeItemPool>(root, theme)) {}

// Defined here, where the pool's type is complete; the header only declares it, and the owning
// pointer could not delete it there.
BuildingOverlayCanvas::~BuildingOverlayCanvas() = default;

Node& BuildingOverlayCanvas::AddPinned(const char* name, Node& target, glm::vec3 offset) const {
    RectTransform& rect = AddRectChild(_root, name);
    // The centred pivot puts the middle of the widget, not a corner, on the pinned point.
    rect.SetAnchor({0, 0}).SetPivot({0.5f, 0.5f});
    rect.GetNode().AddComponent<WorldAnchor>(_toWindow).Follow(&target, offset);
    return rect.GetNode();
}

void BuildingOverlayCanvas::AddViews(Node& node) {
    node.AddComponent<UIBuildingHealthPointIndicator>();
    node.AddComponent<UIBuildingLevelIndicator>();
    // Every display gets the same pool, which this canvas owns, so the canvas must outlive the
    // displays that use it.
    node.AddComponent<UIBuildingStatChangeDisplay>().Construct(*_itemPool);
    // The building may not be on the node yet, so every template gets the bar; only a tower fills it.
    node.AddComponent<UIBuildingAbilityCooldownIndicator>();
}

}  // namespace quorvane
