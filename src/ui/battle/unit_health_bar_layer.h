#pragma once
// The health bars of units that carry one: small bars with their whole hit points, on a canvas layer of
// the battle scene and pinned over the unit's bar node, since the world draws no text. While the layer
// lives it is the scene's IUnitHealthBarFactory; the unit's indicator shows and hides its bar.

#include "battle/units/unit_health_point_indicator.h"
#include "engine/widgets/world_anchor.h"

#include <glm/vec2.hpp>

namespace quorvane {

class Camera;
class Node;
struct Theme;

class UnitHealthBarLayer : public Component, public IUnitHealthBarFactory {
  public:
    UnitHealthBarLayer(const Theme& theme, WorldAnchor::WorldToWindow toWindow)
        : _theme(theme), _toWindow(std::move(toWindow)) {}

    void OnCreated() override;
    void OnDestroyed() override;

    Parts AddHealthBar(Node& anchor) override;

    // Canvas units of one bar.
    static constexpr glm::vec2 BarSize{128, 34};

  private:
    const Theme& _theme;
    WorldAnchor::WorldToWindow _toWindow;
};

// The layer as a stretched child of a canvas node, seen through the camera.
UnitHealthBarLayer& AddUnitHealthBarLayer(Node& canvas, const Theme& theme, const Camera& camera);

}  // namespace quorvane
