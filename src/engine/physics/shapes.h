#pragma once
// The solid shapes of overlaps and rays, in world space: spheres, capsules and oriented boxes.
//
// Colliders turn their authored shape and their node's transform into one of these; queries take them
// directly. Every test is exact except where noted, so that the same positions give the same contacts.

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <variant>

namespace quorvane {

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0;
};

// The points within radius of the segment from a to b.
struct Capsule {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0;
};

struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::mat3 axes{1.0f};  // unit columns: the box's own x, y and z in world space
};

using Shape = std::variant<Sphere, Capsule, Box>;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // any length but zero
};

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

glm::vec3 CenterOf(const Shape& shape);
Aabb BoundsOf(const Shape& shape);
Shape Translated(const Shape& shape, const glm::vec3& offset);
// Half the thinnest dimension: how far the shape may move before a step can skip past something.
float ThicknessOf(const Shape& shape);

bool Overlaps(const Shape& first, const Shape& second);
// Distance from the point to the shape; 0 inside.
float DistanceTo(const Shape& shape, const glm::vec3& point);
bool Contains(const Shape& shape, const glm::vec3& point);
// World distance along the ray to where it first meets the shape (0 when it starts inside); nothing
// when it misses within maxDistance.
std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance);

}  // namespace quorvane
