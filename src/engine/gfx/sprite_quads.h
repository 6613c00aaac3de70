#pragma once
// Writing a sprite frame into a draw list: whole, nine-sliced or tiled, flipped, through a 2D transform.
//
// Sprite renderers in the world and images of the interface both come through here, so that a picture
// looks the same in either. Sizes are in the space of the transform; the frame's nine-slice borders and
// tile size are scaled into it by artScale (units of that space per SVG unit).

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"

#include <glm/vec2.hpp>

namespace quorvane {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// origin + x * p.x + y * p.y: a position, a rotation, a scale and a shear in one.
struct Affine2 {
    glm::vec2 origin{0.0f}, x{1.0f, 0.0f}, y{0.0f, 1.0f};
    glm::vec2 Apply(glm::vec2 p) const { return origin + x * p.x + y * p.y; }
};

struct SpriteQuad {
    glm::vec2 size{1.0f};   // the drawn rectangle
    glm::vec2 pivot{0.5f};  // 0..1 from its bottom-left; lands on the transform's origin
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    float artScale = 0.01f;
    bool flipX = false, flipY = false;
    Color color = Color::White();
    Effects effects;
};

void AddSprite(DrawList& list, const SpriteFrame& frame, const Affine2& transform, const SpriteQuad& quad);

}  // namespace quorvane
