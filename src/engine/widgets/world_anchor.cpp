/*
 * Both components turn world points into window pixels through a conversion given by their owner,
 * and answer nothing when it is unset or fails. The anchor converts one point, the target the four
 * corners of a ground box.
 */
#include "engine/widgets/world_anchor.h"

#include "engine/scene/node.h"

#include <glm/common.hpp>

#include <cmath>

namespace quorvane {

void WorldAnchor::Follow(Node* target, glm::vec3 offset) {
    _target = target;
    _offset = offset;
    if (target != nullptr)
        _position = target->WorldPosition() + offset;
}

void WorldAnchor::SetWorldPosition(glm::vec3 position) {
    // Without this the next WorldPosition call would overwrite the fixed point with the target's.
    _target.Reset();
    _offset = glm::vec3(0.0f);
    _position = position;
}

glm::vec3 WorldAnchor::WorldPosition() const {
    // Each read refreshes the stored point, so once the target is gone the anchor stays where it
    // was last read.
    if (const Node* target = _target.Get())
        _position = target->WorldPosition() + _offset;
    return _position;
}

std::optional<glm::vec2> WorldAnchor::WindowPosition() const {
    return _toWindow ? _toWindow(WorldPosition()) : std::nullopt;
}

}  // namespace quorvane

namespace quorvane {

std::optional<glm::vec4> WorldTarget::WindowRect() const {
    if (!_toWindow)
        return std::nullopt;
    const glm::vec3 center = GetNode().WorldPosition();
    const glm::vec2 half = _groundSize * 0.5f;
    glm::vec2 low(INFINITY), high(-INFINITY);
    // At centre (10, 0, 5) a size of (2, 4) gives corners at x 9 and 11, z 3 and 7.
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const auto window = _toWindow(center + glm::vec3(corner.x * half.x, 0.0f, corner.y * half.y));
        if (!window)
            return std::nullopt;
        low = glm::min(low, *window);
        high = glm::max(high, *window);
    }
    return glm::vec4(low, high - low);
}

}  // namespace quorvane
