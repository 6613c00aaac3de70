#pragma once
// A picture on a node: a frame of the sprite library drawn in the node's XZ plane.
//
// Unless given a size, a sprite is as large as its SVG at 0.01 world units per SVG unit (a unit part's
// 224-unit box is 2.24 units high). Sliced sprites keep their nine-slice borders at that scale whatever
// the size; tiled ones repeat the picture at that scale.

#include "engine/gfx/drawable.h"
#include "engine/gfx/sprite.h"

#include <string>

namespace quorvane {

inline constexpr float kWorldUnitsPerArtUnit = 0.01f;

class SpriteRenderer : public Drawable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : _sprite(std::move(sprite)) {}

    // A name of the scene's sprite library ("props/tree"), looked up when first drawn.
    void SetSprite(std::string name);
    const std::string& Sprite() const { return _sprite; }
    // A frame got elsewhere; it replaces the name.
    void SetFrame(const SpriteFrame& frame);

    void SetSize(glm::vec2 size) { _size = size; }
    void ClearSize() { _size.reset(); }
    glm::vec2 Size() const;  // the drawn size in world units
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    void SetFlip(bool x, bool y) { _flipX = x, _flipY = y; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetDrawMode(SpriteDrawMode mode) { _mode = mode; }

    void Draw(DrawContext& context) override;
    std::optional<ClipRect> Bounds() const override;

  private:
    const SpriteFrame& Frame(SpriteLibrary* sprites);

    std::string _sprite;
    SpriteFrame _frame;
    bool _resolved = false;
    std::optional<glm::vec2> _size;
    std::optional<glm::vec2> _pivot;
    bool _flipX = false, _flipY = false;
    SpriteDrawMode _mode = SpriteDrawMode::Simple;
};

}  // namespace quorvane
