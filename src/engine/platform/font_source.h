#pragma once
// Glyphs from the installed fonts through SDL_ttf; works without a display.

#include "engine/gfx/glyph_source.h"

#include <memory>

namespace quorvane {

// Null, with the reason logged, when SDL_ttf cannot start or no body font is installed.
std::unique_ptr<GlyphSource> CreateFontGlyphSource();

}  // namespace quorvane
