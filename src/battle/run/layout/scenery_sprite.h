#pragma once
// A piece of a stage's scenery as its layout template writes it: a picture of the sprite library with
// its drawing order and tint, mirrored or not. A standing piece (a tree, a tombstone) is as large as its
// picture and stands on the picture's own base; a ground piece is given a size, a pivot and, for ground
// that repeats (sand, moss), tiling at the picture's own scale. Scenery only draws: nothing collides with
// it, targets it or moves it.

#include "engine/content/asset_names.h"
#include "engine/gfx/color.h"
#include "engine/gfx/sprite_renderer.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace quorvane {

class ComponentRegistry;

class ScenerySprite : public SpriteRenderer {
  public:
    void OnCreated() override;

    SpriteName sprite;
    glm::vec2 size{0.0f};         // none: as large as the picture, on its own pivot
    glm::vec2 pivot{0.5f, 0.5f};  // with a size only
    Color tint = Color::White();
    int sortingOrder = 0;
    bool flipped = false;
    bool tiled = false;

  private:
    BOOST_DESCRIBE_CLASS(ScenerySprite, (SpriteRenderer),
                         (sprite, size, pivot, tint, sortingOrder, flipped, tiled), (), ())
};

void RegisterSceneryComponents(ComponentRegistry& components);

}  // namespace quorvane
