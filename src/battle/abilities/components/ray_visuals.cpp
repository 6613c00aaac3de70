/*
 * Lays strip sprites over the ground between two points, and hands the widths and colours set in
 * content to line and trail renderers. Span moves the sprite's node to the start and has
 * FaceAlongX turn it by yaw alone. Both OnCreated methods fill in the style before they run the
 * base class's own set-up.
 */
#include "battle/abilities/components/ray_visuals.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane::ray_visuals {

void FaceAlongX(Node& node, const glm::vec3& direction) {
    // Without a ground direction there is no yaw to compute, so the node keeps its rotation.
    if (direction.x * direction.x + direction.z * direction.z <= 1e-10f)
        return;
    glm::quat parent(1, 0, 0, 0);
    if (const Node* above = node.Parent()) {
        // The columns are normalised to drop the parent's scale, since quat_cast expects a pure
        // rotation.
        const glm::mat4& m = above->WorldMatrix();
        parent = glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
                                          glm::normalize(glm::vec3(m[2]))));
    }
    // A yaw of a turns +x to (cos a, 0, -sin a).
    const glm::quat yaw = glm::angleAxis(std::atan2(-direction.z, direction.x), glm::vec3(0, 1, 0));
    node.SetLocalRotation(glm::inverse(parent) * yaw);
}

void Span(SpriteRenderer& sprite, const glm::vec3& start, const glm::vec3& end, float width) {
    Node& node = sprite.GetNode();
    node.SetWorldPosition(start);
    FaceAlongX(node, end - start);
    // Height is left out of the length: from (0, 0, 0) to (3, 2, 4) the strip is 5 long.
    const glm::vec3 flat(end.x - start.x, 0, end.z - start.z);
    sprite.SetPivot({0, 0.5f});
    sprite.SetSize({glm::length(flat), width});
}

void SetAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.SetTint(sprite.Tint().WithAlpha(alpha));
}

}  // namespace quorvane::ray_visuals

namespace quorvane {

void AbilityLine::OnCreated() {
    Style().startWidth = width;
    Style().endWidth = width;
    Style().startColor = startColor;
    Style().endColor = endColor;
    SetSortingOrder(sortingOrder);
    LineRenderer::OnCreated();
}

void AbilityTrail::OnCreated() {
    SetTime(time);
    Style().startWidth = width;
    Style().endWidth = 0;
    Style().startColor = startColor;
    Style().endColor = endColor;
    SetSortingOrder(sortingOrder);
    TrailRenderer::OnCreated();
}

}  // namespace quorvane
