/*
 * Converts between world, viewport and screen points through the rectangle that ViewBounds derives
 * from the node's position, the size and the aspect. World z takes the place of y in the 2D
 * results.
 */
#include "engine/gfx/camera.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/window_screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quorvane {

void Camera::OnCreated() {
    if (const auto* screen = GetScene().Service<WindowScreen>())
        _viewport = screen->pixels;
}

glm::vec2 Camera::Center() const {
    const glm::vec3 at = GetNode().WorldPosition();
    return {at.x, at.z};
}

ClipRect Camera::ViewBounds() const {
    // Size 10 on a 540 by 960 viewport gives half extents of 5.625 by 10.
    const glm::vec2 half{_size * Aspect(), _size};
    return {Center() - half, Center() + half};
}

glm::mat4 Camera::Projection() const {
    const ClipRect view = ViewBounds();
    return glm::ortho(view.min.x, view.max.x, view.min.y, view.max.y, -1.0f, 1.0f);
}

glm::vec2 Camera::WorldToViewport(const glm::vec3& world) const {
    const ClipRect view = ViewBounds();
    return (glm::vec2(world.x, world.z) - view.min) / (view.max - view.min);
}

glm::vec3 Camera::ViewportToWorld(glm::vec2 viewport) const {
    const ClipRect view = ViewBounds();
    const glm::vec2 at = view.min + viewport * (view.max - view.min);
    return {at.x, 0.0f, at.y};
}

glm::vec2 Camera::ViewportToScreen(glm::vec2 viewport) const {
    // Screen y runs down while viewport y runs up, so (0.5, 0.25) on 540 by 960 lands at (270,
    // 720).
    return {viewport.x * _viewport.x, (1.0f - viewport.y) * _viewport.y};
}

glm::vec2 Camera::ScreenToViewport(glm::vec2 screen) const {
    return {screen.x / _viewport.x, 1.0f - screen.y / _viewport.y};
}

}  // namespace quorvane
