#pragma once
// Where the views a building carries draw: the battle scene's canvas layer for them, and the camera's
// conversion from the world to the window. Its health bar, level pips and floating stat texts are widgets
// of this layer pinned over the building, since the world draws no text. A scene service; the views of a
// building in a scene without it stay invisible, as in a fight without a screen. It is also the scene's
// views factory, which gives every building's template its health bar, level stars, stat texts and
// cooldown bar.

#include "battle/buildings/building_views.h"
#include "engine/widgets/world_anchor.h"

#include <memory>

namespace quorvane {

class Node;
class StatChangeItemPool;
class Theme;

class BuildingOverlayCanvas : public IBuildingViewsFactory {
  public:
    BuildingOverlayCanvas(Node& root, const Theme& theme, WorldAnchor::WorldToWindow toWindow);
    ~BuildingOverlayCanvas() override;

    Node& Root() const { return _root; }
    const Theme& GetTheme() const { return _theme; }
    const WorldAnchor::WorldToWindow& ToWindow() const { return _toWindow; }
    StatChangeItemPool& ItemPool() const { return *_itemPool; }

    // A new widget under the layer, pinned to the node at the offset (world units); its pivot is there.
    Node& AddPinned(const char* name, Node& target, glm::vec3 offset) const;

    void AddViews(Node& node) override;

  private:
    Node& _root;
    const Theme& _theme;
    WorldAnchor::WorldToWindow _toWindow;
    std::unique_ptr<StatChangeItemPool> _itemPool;
};

}  // namespace quorvane
