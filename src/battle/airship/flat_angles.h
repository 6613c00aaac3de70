#pragma once
// Angles between directions of the ground plane, as the rocket paths measure them: unsigned in degrees
// (0 when either direction is zero), and signed about world up, positive from +z towards +x.

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane::flat_angles {

inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};

inline float Unsigned(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)));
}

// A zero cross product counts as positive, so a reversed heading turns the positive way.
inline float Signed(const glm::vec3& from, const glm::vec3& to) {
    const float side = glm::dot(Up, glm::cross(from, to));
    return side < 0.0f ? -Unsigned(from, to) : Unsigned(from, to);
}

inline glm::vec3 Flat(glm::vec3 vector) {
    vector.y = 0.0f;
    return vector;
}

}  // namespace quorvane::flat_angles
