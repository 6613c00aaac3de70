#pragma once
// An axis-aligned box of the battle's world, as a centre and half-extents, with the two operations the
// play-field bounds need: whether a point is inside (faces included) and growing to hold a point.

#include <boost/describe/class.hpp>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

struct WorldBounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }

    bool Contains(const glm::vec3& point) const {
        const glm::vec3 min = Min(), max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    void Encapsulate(const glm::vec3& point) {
        const glm::vec3 min = glm::min(Min(), point), max = glm::max(Max(), point);
        center = (min + max) * 0.5f;
        extents = (max - min) * 0.5f;
    }
};
BOOST_DESCRIBE_STRUCT(WorldBounds, (), (center, extents))

}  // namespace quorvane
