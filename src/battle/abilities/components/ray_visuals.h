#pragma once
// How rays are drawn: a strip sprite (pivot at its left middle) laid from one point to another on the
// ground, whatever its object is turned to; and lines and trails as content writes them, with their widths
// and colours.

#include "engine/gfx/color.h"
#include "engine/gfx/line_renderer.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class Node;
class SpriteRenderer;

namespace ray_visuals {

// Turns the node, against its parent's turn, so that its +x lies along the flat direction.
void FaceAlongX(Node& node, const glm::vec3& direction);
// The sprite from the start to the end, as wide as given.
void Span(SpriteRenderer& sprite, const glm::vec3& start, const glm::vec3& end, float width);
void SetAlpha(SpriteRenderer& sprite, float alpha);

}  // namespace ray_visuals

class AbilityLine : public LineRenderer {
  public:
    void OnCreated() override;

    float width = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    int sortingOrder = 0;

  private:
    BOOST_DESCRIBE_CLASS(AbilityLine, (LineRenderer), (width, startColor, endColor, sortingOrder), (), ())
};

// A trail as content writes it: how long its points live, and its width and colours from head to tail.
class AbilityTrail : public TrailRenderer {
  public:
    void OnCreated() override;

    float time = 0.3f;
    float width = 0.15f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    int sortingOrder = 0;

  private:
    BOOST_DESCRIBE_CLASS(AbilityTrail, (TrailRenderer), (time, width, startColor, endColor, sortingOrder), (),
                         ())
};

}  // namespace quorvane
