#pragma once
// Lines through points, as a strip of triangles: LineRenderer for authored or computed points, and
// TrailRenderer for the path its node leaves behind it.
//
// Points are in the world's (or, for a line, optionally the node's) XZ plane. Width and colour run from
// the start of the line to its end; joins are mitred, and very sharp ones are cut back.

#include "engine/gfx/drawable.h"

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

struct StripStyle {
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;
};

// The strip itself, for anything else that draws lines (interface polylines, streaks).
void AddStrip(DrawList& list, const std::vector<glm::vec2>& points, const StripStyle& style,
              const Effects& effects = {}, TextureId texture = 0);

class LineRenderer : public Drawable {
  public:
    void SetPoints(std::vector<glm::vec3> points) { _points = std::move(points); }
    const std::vector<glm::vec3>& Points() const { return _points; }
    // Local points move with the node; world points do not.
    void SetWorldSpace(bool world) { _worldSpace = world; }
    StripStyle& Style() { return _style; }

    void Draw(DrawContext& context) override;

  private:
    std::vector<glm::vec3> _points;
    bool _worldSpace = true;
    StripStyle _style;
};

class TrailRenderer : public Drawable {
  public:
    // How long a point of the trail lives, in seconds of scaled time.
    void SetTime(float seconds) { _time = seconds; }
    void SetMinVertexDistance(float distance) { _minDistance = distance; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    StripStyle& Style() { return _style; }
    // Forgets the path, so that a pooled projectile does not draw a streak to where it was last.
    void Clear() { _points.clear(); }
    std::size_t PointCount() const { return _points.size(); }

    void LateUpdate(float deltaTime) override;
    void Draw(DrawContext& context) override;

  private:
    struct Point {
        glm::vec2 position;
        float age;
    };
    std::vector<Point> _points;  // oldest first
    float _time = 0.3f;
    float _minDistance = 0.05f;
    bool _emitting = true;
    StripStyle _style;
};

}  // namespace quorvane
