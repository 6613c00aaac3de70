#pragma once
// Where text gets its glyphs: metrics for layout, bitmaps for drawing, by font role.
//
// Metrics are per pixel of font size, so that layout scales without a display; the platform's source
// reads them from the font files with SDL_ttf. A glyph that the role's font lacks comes from the
// fallback font, and says so.

#include "engine/gfx/bitmap.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace quorvane {

struct FontMetrics {
    float ascent = 0.8f, descent = -0.2f, lineHeight = 1.0f;  // per pixel of size; descent below 0
};

struct GlyphInfo {
    bool found = false;
    bool fallback = false;           // drawn from the fallback font
    float advance = 0;               // per pixel of size
    glm::vec2 min{0.0f}, max{0.0f};  // its ink, from the pen on the baseline, y up, per pixel of size
};

struct GlyphBitmap {
    Bitmap image;             // white, straight alpha, cropped to the ink
    glm::ivec2 offset{0, 0};  // its top-left from the pen on the baseline, in pixels, y up
};

class GlyphSource {
  public:
    virtual ~GlyphSource() = default;
    virtual bool HasRole(std::string_view role) const = 0;
    virtual FontMetrics Metrics(std::string_view role) = 0;
    virtual GlyphInfo Glyph(std::string_view role, char32_t codepoint) = 0;
    virtual float Kerning(std::string_view role, char32_t left, char32_t right) = 0;
    // The glyph at a pixel size; with an outline, only the ring of that width around it.
    virtual GlyphBitmap Rasterize(std::string_view role, char32_t codepoint, int pixelSize, int outline) = 0;
};

}  // namespace quorvane
