#pragma once
// The text engine: layout from glyph metrics, drawing from glyph bitmaps packed into an atlas.
//
// Layout happens at the reference canvas's pixels and is the same with or without a display. Drawing
// rasterises each glyph at the size it will show on screen (the layout's size times the draw scale
// times the density, screen pixels per canvas pixel), so text stays sharp on every screen. Each drawn
// text writes its drop copies first, then its outlines, then its fills, so that a glyph's outline never
// covers its neighbour's fill.

#include "engine/gfx/atlas.h"
#include "engine/gfx/text.h"

#include <map>
#include <string>
#include <tuple>

namespace quorvane {

class GlyphSource;
class TextureHost;

class AtlasTextEngine final : public TextEngine {
  public:
    AtlasTextEngine(GlyphSource& glyphs, TextureHost& textures, float density = 1.0f);

    TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2 box) override;
    void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
              float alpha = 1.0f, float scale = 1.0f) override;

    void SetDensity(float density) { _density = density; }
    float Density() const { return _density; }
    // Uploads glyphs rasterised since the last call.
    void Flush() { _atlas.Flush(); }
    const Atlas& GetAtlas() const { return _atlas; }

  private:
    struct Cached {
        AtlasRegion region;
        glm::vec2 offset{0.0f};  // pixels, y up
        bool empty = true;
    };
    const Cached& GlyphAt(const std::string& role, char32_t codepoint, int pixelSize, int outline);

    GlyphSource& _glyphs;
    float _density;
    Atlas _atlas;
    std::map<std::tuple<std::string, char32_t, int, int>, Cached> _cache;
};

}  // namespace quorvane
