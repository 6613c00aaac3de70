/*
 * Chooses how a sprite's rectangle becomes triangles. A whole, undissolved sprite goes out as one
 * quad straight away; everything else is collected in a Pieces object, filled by AddSliced,
 * AddTiled or a single Add, and written once at the end. Positions are worked out relative to the
 * pivot, flipped, and only then transformed.
 */
#include "engine/gfx/sprite_quads.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane {
namespace {

// Mirrored about the pivot, not the rectangle's centre: a unit turns round on its feet.
glm::vec2 Flipped(const SpriteQuad& quad, glm::vec2 p) {
    return {quad.flipX ? -p.x : p.x, quad.flipY ? -p.y : p.y};
}

// Sub-rectangles of one sprite, written as a single run of triangles whose local coordinates span the
// whole sprite, so that a dissolve crosses slices and tiles as one picture.
class Pieces {
  public:
    // Keeps references to all three arguments, so they must outlive the object. The origin is the
    // rectangle's bottom-left seen from the pivot: size (2, 1) with pivot (0.5, 0) gives (-1, 0).
    Pieces(const SpriteFrame& frame, const Affine2& transform, const SpriteQuad& quad)
        : _frame(frame), _transform(transform), _quad(quad) {
        _origin = -quad.pivot * quad.size;
        _rgba = quad.color.ToRgba8();
        _effects = {quad.effects.flash, quad.effects.saturation, quad.effects.white, quad.effects.dissolve};
    }

    // p0..p1 in the sprite's rectangle (0..size), t0..t1 as fractions of the frame's picture.
    void Add(glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1) {
        // Indices count from the start of the shared vertex list, so each piece offsets its own by
        // the vertices already there.
        const std::uint32_t first = static_cast<std::uint32_t>(_vertices.size());
        const glm::vec2 corners[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
        const glm::vec2 fractions[4] = {t0, {t1.x, t0.y}, t1, {t0.x, t1.y}};
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 uv = _frame.uvMin + (_frame.uvMax - _frame.uvMin) * fractions[i];
            // Taken from the corner before flipping, so the dissolve pattern mirrors along with
            // the picture. The minimum size avoids dividing by zero on an empty rectangle.
            const glm::vec2 local = DissolveLocal(corners[i] / glm::max(_quad.size, glm::vec2(1e-6f)),
                                                  _quad.effects.dissolveCenter);
            _vertices.push_back(
                {_transform.Apply(Flipped(_quad, _origin + corners[i])), uv, _rgba, _effects, local});
        }
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
            _indices.push_back(first + index);
    }

    void Write(DrawList& list) { list.AddTriangles(_frame.texture, _vertices, _indices); }

  private:
    const SpriteFrame& _frame;
    const Affine2& _transform;
    const SpriteQuad& _quad;
    glm::vec2 _origin;
    std::uint32_t _rgba;
    glm::vec4 _effects;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

void AddSliced(Pieces& pieces, const SpriteFrame& frame, const SpriteQuad& quad) {
    // Insets in drawn units, shrunk together when the rectangle is smaller than both borders.
    glm::vec2 low = glm::vec2(frame.border.x, frame.border.y) * quad.artScale;
    glm::vec2 high = glm::vec2(frame.border.z, frame.border.w) * quad.artScale;
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = low[axis] + high[axis];
        // Borders of 8 and 12 on a width of 10 are halved to 4 and 6, which keeps their
        // proportions and leaves no middle.
        if (sum > quad.size[axis] && sum > 0) {
            const float shrink = quad.size[axis] / sum;
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    // Texture fractions use the unshrunk insets, so a squeezed corner still shows all of its art.
    const glm::vec2 lowT = glm::vec2(frame.border.x, frame.border.y) / frame.size;
    const glm::vec2 highT = glm::vec2(1.0f) - glm::vec2(frame.border.z, frame.border.w) / frame.size;
    const float xs[4] = {0, low.x, quad.size.x - high.x, quad.size.x};
    const float ys[4] = {0, low.y, quad.size.y - high.y, quad.size.y};
    const float us[4] = {0, lowT.x, highT.x, 1};
    const float vs[4] = {0, lowT.y, highT.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Cells without width or height are skipped, such as the edges of a zero border or a
            // middle squeezed out by the shrink.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            pieces.Add({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                       {us[column + 1], vs[row + 1]});
        }
}

// Lays copies from the bottom-left corner, with the last column and row cut to fit.
void AddTiled(Pieces& pieces, const SpriteFrame& frame, const SpriteQuad& quad) {
    const glm::vec2 tile = frame.size * quad.artScale;
    if (tile.x <= 0 || tile.y <= 0)
        return;
    // A cap keeps a mistaken size from writing millions of quads.
    const int columns = std::min(256, static_cast<int>(std::ceil(quad.size.x / tile.x - 1e-4f)));
    // The small subtraction absorbs rounding, so a height of exactly three tiles does not gain a
    // sliver of a fourth row.
    const int rows = std::min(256, static_cast<int>(std::ceil(quad.size.y / tile.y - 1e-4f)));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 p0 = glm::vec2(column, row) * tile;
            const glm::vec2 p1 = glm::min(p0 + tile, quad.size);
            // A cut tile shows the matching part of the picture rather than a squashed whole: at
            // 2.5 tiles across, the third column covers half a tile and samples fractions 0 to
            // 0.5.
            pieces.Add(p0, p1, {0, 0}, (p1 - p0) / tile);
        }
}

}  // namespace

void AddSprite(DrawList& list, const SpriteFrame& frame, const Affine2& transform, const SpriteQuad& quad) {
    // Nothing would be visible for a missing picture, a fully transparent colour or a finished
    // dissolve, so no geometry is written.
    if (!frame.IsValid() || quad.color.a <= 0.0f || quad.effects.dissolve >= 1.0f)
        return;
    // Without any border there is nothing to slice, and the sprite is drawn whole instead.
    const bool sliced = quad.mode == SpriteDrawMode::Sliced && frame.border != glm::vec4(0.0f);
    const bool whole =
        quad.mode == SpriteDrawMode::Simple || (quad.mode == SpriteDrawMode::Sliced && !sliced);
    const glm::vec2 inkMin(frame.ink.x, frame.ink.y), inkMax(frame.ink.z, frame.ink.w);
    Pieces pieces(frame, transform, quad);
    if (whole && quad.effects.dissolve > 0.0f) {
        // The dissolve needs local coordinates across the whole box, which only a piece carries.
        pieces.Add(inkMin * quad.size, inkMax * quad.size, inkMin, inkMax);
    } else if (whole) {
        // Ink fractions become positions about the pivot: a width of 2, pivot 0.5 and ink from
        // 0.25 to 1 span -0.5 to 1. The texture coordinates below are cropped by the same
        // fractions, so the visible part stays where the full picture would put it.
        const glm::vec2 p0 = (inkMin - quad.pivot) * quad.size, p1 = (inkMax - quad.pivot) * quad.size;
        const glm::vec2 corners[4] = {
            transform.Apply(Flipped(quad, p0)), transform.Apply(Flipped(quad, {p1.x, p0.y})),
            transform.Apply(Flipped(quad, p1)), transform.Apply(Flipped(quad, {p0.x, p1.y}))};
        const glm::vec2 span = frame.uvMax - frame.uvMin;
        list.AddQuad(frame.texture, corners, frame.uvMin + span * inkMin, frame.uvMin + span * inkMax,
                     quad.color, quad.effects);
        return;
    } else if (sliced)
        AddSliced(pieces, frame, quad);
    else
        AddTiled(pieces, frame, quad);
    // Each path that filled pieces ends here, so slices or tiles reach the list in one
    // AddTriangles call.
    pieces.Write(list);
}

}  // namespace quorvane
