#pragma once
// The box of world space that the battle camera sees, which bouncing, wandering and screen-leaving ability
// objects keep to and the random-point target provider draws from. Ticked once a frame by the scene's
// container, it recomputes only on a frame in which the camera has moved, so every query between two moves
// sees the same box; before the first tick it is the empty box at the origin.
//
// The camera is orthographic and looks straight down, so each corner of the view is a vertical line; the
// near and far clip distances, measured down from the camera, cut the box's height from those lines.

#include "battle/abilities/targets/random_target_providers.h"
#include "battle/environment/world_bounds.h"
#include "engine/di/hooks.h"

#include <glm/vec3.hpp>

#include <limits>

namespace quorvane {

class Camera;

class ScreenEnvironmentBounds : public di::ITickable, public IRandomFieldPoint {
  public:
    static constexpr float NearClipDistance = -10.0f;
    static constexpr float FarClipDistance = 10.0f;

    explicit ScreenEnvironmentBounds(const Camera& camera) : _camera(&camera) {}

    void Tick() override;

    const WorldBounds& Bounds() const { return _bounds; }
    bool IsInsideBounds(const glm::vec3& position) const { return _bounds.Contains(position); }
    // A point of the box's ground: x drawn first, then z, on the default random stream; y is 0.
    glm::vec3 GetRandomPosition() const override;

  private:
    void CalculateWorldBounds(const glm::vec3& cameraPosition);

    const Camera* _camera;
    glm::vec3 _lastCameraPosition{-std::numeric_limits<float>::infinity()};
    WorldBounds _bounds;
};

}  // namespace quorvane
