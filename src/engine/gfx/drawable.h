#pragma once
// A component that draws: sprites, lines, trails, particles and rigs.
//
// The world is the XZ plane seen from above, +z up the screen, so a drawable's node maps onto the screen
// through its world x and z; y is not seen. Drawables carry what the sprite shader's material amounts
// need (flash, saturation, white, dissolve), so that a skin can set them on every renderer of a unit.
// The frame builder orders them by sorting order, then from far (high z) to near, then by creation.

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite_quads.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>

namespace quorvane {

class SpriteLibrary;

struct DrawContext {
    DrawList& list;
    SpriteLibrary* sprites = nullptr;  // none: only untextured things draw
    ClipRect view;                     // the world's (x, z) rectangle in sight
};

class Drawable : public Component {
  public:
    Drawable();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    const Effects& GetEffects() const { return _effects; }
    void SetEffects(const Effects& effects) { _effects = effects; }
    void SetFlashAmount(float amount) { _effects.flash = amount; }
    void SetSaturation(float saturation) { _effects.saturation = saturation; }
    void SetWhiteAmount(float amount) { _effects.white = amount; }
    // 1 fully dissolved, 0 fully shown; the centre is 0..1 across the drawable.
    void SetDissolve(float progress, glm::vec2 center = {0.5f, 0.5f}) {
        _effects.dissolve = progress;
        _effects.dissolveCenter = center;
    }

    // Ties in sorting order and depth go to the one created first.
    std::uint64_t CreationIndex() const { return _creationIndex; }

    virtual void Draw(DrawContext& context) = 0;
    // The world (x, z) rectangle it may cover, for culling; none: always drawn.
    virtual std::optional<ClipRect> Bounds() const { return std::nullopt; }

  protected:
    // The node's world transform flattened onto the screen plane: local x and local z.
    Affine2 PlaneTransform() const;

  private:
    int _sortingOrder = 0;
    Color _tint = Color::White();
    Effects _effects;
    std::uint64_t _creationIndex;
};

}  // namespace quorvane
