#pragma once
// A line of some thickness through points of its node's rectangle (local units, from the pivot), with
// mitred corners; open, or closed into a loop. Paths on maps and links between talents are drawn so.

#include "engine/widgets/graphic.h"

#include <glm/vec2.hpp>

#include <vector>

namespace quorvane {

class Polyline : public Graphic {
  public:
    Polyline() { _raycastTarget = false; }

    void SetPoints(std::vector<glm::vec2> points) { _points = std::move(points); }
    const std::vector<glm::vec2>& Points() const { return _points; }
    void SetThickness(float thickness) { _thickness = thickness; }
    float Thickness() const { return _thickness; }
    void SetClosed(bool closed) { _closed = closed; }

    void Draw(CanvasDrawContext& context, const RectTransform& rect) override;

  private:
    std::vector<glm::vec2> _points;
    float _thickness = 8;
    bool _closed = false;
};

}  // namespace quorvane
