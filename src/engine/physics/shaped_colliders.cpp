/*
 * Turns each collider's authored centre and sizes into a world-space shape, computed afresh on
 * each call from the node's current transform. FrameOf splits that transform into a centre, unit
 * directions and scales, which the WorldShape methods combine with their own sizes. A root node is
 * read from its local values, any other from its world matrix.
 */
#include "engine/physics/shaped_colliders.h"

#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The node's world axes split into unit directions and scales; a flattened axis keeps its own direction.
struct Frame {
    // Where the collider's centre lands, not the node's position.
    glm::vec3 origin;
    glm::mat3 axes;
    glm::vec3 scale;
};

Frame FrameOf(const Node& node, const glm::vec3& localCenter) {
    if (node.Parent() == nullptr) {
        // Most colliders sit on a unit's or a projectile's root: no matrices to multiply.
        const glm::vec3& scale = node.LocalScale();
        Frame frame{node.LocalPosition(), glm::mat3_cast(node.LocalRotation()), glm::abs(scale)};
        // A mirrored axis flips so that scales stay non-negative, as they are in the matrix path.
        for (int axis = 0; axis < 3; ++axis)
            if (scale[axis] < 0)
                frame.axes[axis] = -frame.axes[axis];
        // The sign undoes the flip above: with scale -2 and centre 1 on x, the flipped axis times
        // 2 still lands at -2.
        if (localCenter != glm::vec3(0.0f))
            frame.origin += frame.axes * (scale * localCenter * glm::sign(scale));
        return frame;
    }
    const glm::mat4& world = node.WorldMatrix();
    Frame frame{glm::vec3(world * glm::vec4(localCenter, 1.0f)), glm::mat3(1.0f), glm::vec3(0.0f)};
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 column(world[axis]);
        const float length = glm::length(column);
        frame.scale[axis] = length;
        // A column too short to divide by leaves the identity's direction in place.
        if (length > 1e-12f)
            frame.axes[axis] = column / length;
    }
    return frame;
}

}  // namespace

Shape SphereCollider::WorldShape() const {
    const Node& node = GetNode();
    if (node.Parent() == nullptr && _center == glm::vec3(0.0f)) {
        // A projectile's or a unit's own sphere: its turn does not matter.
        const glm::vec3 scale = glm::abs(node.LocalScale());
        return Sphere{node.LocalPosition(), _radius * std::max({scale.x, scale.y, scale.z})};
    }
    const Frame frame = FrameOf(node, _center);
    return Sphere{frame.origin, _radius * std::max({frame.scale.x, frame.scale.y, frame.scale.z})};
}

Shape CapsuleCollider::WorldShape() const {
    const Frame frame = FrameOf(GetNode(), _center);
    const int along = static_cast<int>(_axis);
    const float radius = _radius * std::max(frame.scale[(along + 1) % 3], frame.scale[(along + 2) % 3]);
    // The height includes both caps, so the defaults 2 and 0.5 give a half segment of 0.5. A
    // height below twice the radius gives 0, which makes both ends meet and the capsule a sphere.
    const float half = std::max(0.0f, _height * frame.scale[along] * 0.5f - radius);
    const glm::vec3 offset = frame.axes[along] * half;
    return Capsule{frame.origin - offset, frame.origin + offset, radius};
}

Shape BoxCollider::WorldShape() const {
    const Frame frame = FrameOf(GetNode(), _center);
    // The absolute value keeps the extents non-negative even for a negative size.
    return Box{frame.origin, glm::abs(_size * frame.scale) * 0.5f, frame.axes};
}

}  // namespace quorvane
