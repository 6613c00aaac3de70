/*
 * Keeps a world-space box around the camera's view: Tick compares camera positions, and
 * CalculateWorldBounds rebuilds the box from the viewport's corners after a move.
 */
#include "battle/environment/screen_environment_bounds.h"

#include "core/random/random_service.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"

namespace quorvane {

void ScreenEnvironmentBounds::Tick() {
    // The stored position starts at minus infinity, which no finite position equals, so the first
    // tick computes the box.
    const glm::vec3 position = _camera->GetNode().WorldPosition();
    // Exact: any move, however small, may have shifted the view.
    if (position == _lastCameraPosition)
        return;
    CalculateWorldBounds(position);
    _lastCameraPosition = position;
}

void ScreenEnvironmentBounds::CalculateWorldBounds(const glm::vec3& cameraPosition) {
    const auto at = [&](glm::vec2 viewport, float distance) {
        glm::vec3 point = _camera->ViewportToWorld(viewport);
        // With the camera at height 5, the distance -10 gives y 15 and the distance 10 gives y -5.
        point.y = cameraPosition.y - distance;
        return point;
    };
    // Starts from a corner without extent, so that only the view's corners shape the box.
    _bounds = WorldBounds{at({0, 0}, NearClipDistance), glm::vec3(0.0f)};
    _bounds.Encapsulate(at({1, 1}, NearClipDistance));
    _bounds.Encapsulate(at({0, 0}, FarClipDistance));
    _bounds.Encapsulate(at({1, 1}, FarClipDistance));
}

glm::vec3 ScreenEnvironmentBounds::GetRandomPosition() const {
    const glm::vec3 min = _bounds.Min(), max = _bounds.Max();
    const float x = RandomService::GetFloat(min.x, max.x);
    const float z = RandomService::GetFloat(min.z, max.z);
    return {x, 0.0f, z};
}

}  // namespace quorvane
