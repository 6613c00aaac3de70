#pragma once
// Measures shared by the shape tests: distances to segments and boxes, and a ray through a box's slabs.

#include "engine/physics/shapes.h"

#include <optional>

namespace quorvane::shape_math {

float PointSegmentDistance2(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);
glm::vec3 ToBoxSpace(const Box& box, const glm::vec3& point);
float LocalBoxDistance2(const glm::vec3& half, const glm::vec3& local);
// Where a ray, in box space, enters the box, clipped to [0, maxT]; nothing when it misses.
std::optional<float> LocalSlabs(const glm::vec3& half, const glm::vec3& origin, const glm::vec3& direction,
                                float maxT);

}  // namespace quorvane::shape_math
