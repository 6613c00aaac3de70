#pragma once
// Pins a widget to a point of the world: health bars, damage numbers, labels over buildings.
//
// The world is seen through a camera that the interface does not know, so the owner hands over the
// conversion from world positions to window pixels. Each layout puts the node's pivot there.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <optional>

namespace quorvane {

class Node;

class WorldAnchor : public Component {
  public:
    // Answers nothing for points the camera cannot show; the widget then stays where layout put it.
    using WorldToWindow = std::function<std::optional<glm::vec2>(const glm::vec3&)>;

    explicit WorldAnchor(WorldToWindow toWindow) : _toWindow(std::move(toWindow)) {}

    // Follows a node, or stays on a fixed point when the node is gone.
    void Follow(Node* target, glm::vec3 offset = glm::vec3(0.0f));
    void SetWorldPosition(glm::vec3 position);
    glm::vec3 WorldPosition() const;
    std::optional<glm::vec2> WindowPosition() const;

  private:
    WorldToWindow _toWindow;
    Handle<Node> _target;
    glm::vec3 _offset{0.0f};
    mutable glm::vec3 _position{0.0f};  // the target's last known point
};

}  // namespace quorvane

namespace quorvane {

// A world object that scripts and tests may find and tap like a widget (a board slot): a box on the
// ground, centred on its node, seen through the same conversion as a WorldAnchor. Its name is its node's
// path. It is tappable where no interface element covers its centre.
class WorldTarget : public Component {
  public:
    WorldTarget(WorldAnchor::WorldToWindow toWindow, glm::vec2 groundSize)
        : _toWindow(std::move(toWindow)), _groundSize(groundSize) {}

    // x, y from the window's top-left, width, height; nothing when the camera cannot show it.
    std::optional<glm::vec4> WindowRect() const;

  private:
    WorldAnchor::WorldToWindow _toWindow;
    glm::vec2 _groundSize;  // along x and z
};

}  // namespace quorvane
