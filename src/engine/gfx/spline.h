#pragma once
// A closed Catmull-Rom spline through control points in its node's XZ plane (puddles, paths).
//
// The curve passes through every control point and joins smoothly where it closes. t runs 0..1 once
// round, each span between control points taking an equal share of it.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

class ClosedSpline : public Component {
  public:
    void SetPoints(std::vector<glm::vec3> points) { _points = std::move(points); }
    const std::vector<glm::vec3>& Points() const { return _points; }

    // In the node's local space.
    glm::vec3 Evaluate(float t) const;
    // count points evenly spaced in t, in world space: for a LineRenderer with its loop on.
    std::vector<glm::vec3> SampleWorld(int count) const;

  private:
    std::vector<glm::vec3> _points;
};

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t);

}  // namespace quorvane
