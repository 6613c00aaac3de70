/*
 * Turns a laid-out text into textured quads for a DrawList. Draw settles one bitmap size and one
 * outline width for the whole text, then asks GlyphAt for each glyph, which answers from the cache
 * or fills it by packing the glyph into the atlas. Quads carry the atlas page's texture id, so
 * Flush has to run between drawing and rendering for newly packed glyphs to show.
 */
#include "engine/gfx/atlas_text_engine.h"

#include "engine/gfx/glyph_source.h"
#include "engine/gfx/svg_source.h"
#include "engine/gfx/texture_host.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

AtlasTextEngine::AtlasTextEngine(GlyphSource& glyphs, TextureHost& textures, float density)
    : _glyphs(glyphs), _density(density), _atlas(textures, 1024) {}

// Glyphs that yield nothing are cached too, with empty left true, so they are not rasterised again
// for the same key. The reference stays valid while other glyphs are added, because std::map does
// not move its elements.
const AtlasTextEngine::Cached& AtlasTextEngine::GlyphAt(const std::string& role, char32_t codepoint,
                                                        int pixelSize, int outline) {
    // A glyph's ring and its fill are separate entries, told apart by outline.
    const auto key = std::make_tuple(role, codepoint, pixelSize, outline);
    if (auto found = _cache.find(key); found != _cache.end())
        return found->second;
    Cached cached;
    if (_atlas.WantsPixels()) {
        GlyphBitmap bitmap = _glyphs.Rasterize(role, codepoint, pixelSize, outline);
        if (!bitmap.image.Empty()) {
            // The source gives straight alpha, but the atlas takes premultiplied pixels.
            Premultiply(bitmap.image);
            if (auto region = _atlas.Add(bitmap.image)) {
                cached.region = *region;
                cached.offset = bitmap.offset;
                cached.empty = false;
            }
        }
    } else {
        // No pixels will be looked at: room as the metrics say, so that batches come out as drawn.
        const GlyphInfo info = _glyphs.Glyph(role, codepoint);
        // The outline adds to both sides: ink of 0.5 by 0.75 at 40 pixels with outline 2 needs 24
        // by 34.
        const glm::vec2 ink = (info.max - info.min) * static_cast<float>(pixelSize) + 2.0f * outline;
        if (auto region = _atlas.Reserve(std::max(1, static_cast<int>(std::ceil(ink.x))),
                                         std::max(1, static_cast<int>(std::ceil(ink.y))))) {
            cached.region = *region;
            cached.offset = glm::vec2(info.min.x, info.max.y) * static_cast<float>(pixelSize) +
                            glm::vec2(-outline, outline);
            cached.empty = false;
        }
    }
    return _cache.emplace(key, cached).first->second;
}

void AtlasTextEngine::Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
                           float alpha, float scale) {
    if (layout.glyphs.empty() || alpha <= 0.0f || scale <= 0.0f)
        return;
    const std::string role = _glyphs.HasRole(style.font) ? style.font : "body";
    const float size = layout.fontSize;
    // Bitmaps come in whole pixel sizes, and unit absorbs the rounding so that quads keep the
    // layout's size. With size 30, scale 1 and density 1.5, the bitmap is 45 pixels, unit is
    // 0.667, and a style outline of 2 becomes 3 pixels.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale * _density)));
    // Pixels of the bitmap in the list's space, and the outline's width in pixels of it.
    const float unit = size * scale / static_cast<float>(pixelSize);
    // At least one pixel, so that a thin outline does not vanish at small scales.
    const int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline / unit * scale))) : 0;

    const auto quad = [&](const PlacedGlyph& glyph, int ring, glm::vec2 shift, Color color) {
        const GlyphInfo info = _glyphs.Glyph(role, glyph.codepoint);
        const Cached& cached = GlyphAt(role, glyph.codepoint, pixelSize, ring);
        if (cached.empty)
            return;
        // The pen on the baseline, recovered from the ink box the layout placed.
        const glm::vec2 pen = glyph.min - info.min * size;
        // Pen and shift are in layout pixels and take scale; offset and extent are in bitmap
        // pixels and take unit.
        const glm::vec2 topLeft = origin + (pen + shift) * scale + cached.offset * unit;
        const glm::vec2 extent = glm::vec2(cached.region.width, cached.region.height) * unit;
        glm::vec2 corners[4] = {topLeft - glm::vec2(0, extent.y), topLeft + glm::vec2(extent.x, -extent.y),
                                topLeft + glm::vec2(extent.x, 0), topLeft};
        if (glyph.angle != 0.0f) {
            // Outline and shadow copies turn about the same point as the fill, so they stay under it.
            const glm::vec2 pivot = origin + glyph.Foot() * scale;
            const float c = std::cos(glyph.angle), s = std::sin(glyph.angle);
            for (glm::vec2& corner : corners) {
                const glm::vec2 d = corner - pivot;
                corner = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
            }
        }
        list.AddQuad(cached.region.texture, corners, cached.region.uvMin, cached.region.uvMax, color);
    };

    Color ink = style.outlineColor;
    ink.a *= alpha;
    if (style.dropShadow > 0) {
        const glm::vec2 down{0, -style.dropShadow};
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (outline > 0)
                quad(glyph, outline, down, ink);
            // The ring's bitmap has no inside, so the shadow needs the fill as well to be a full
            // silhouette.
            quad(glyph, 0, down, ink);
        }
    }
    if (outline > 0)
        for (const PlacedGlyph& glyph : layout.glyphs)
            quad(glyph, outline, {0, 0}, ink);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        Color color = glyph.color;
        color.a *= alpha;
        quad(glyph, 0, {0, 0}, color);
    }
}

}  // namespace quorvane
