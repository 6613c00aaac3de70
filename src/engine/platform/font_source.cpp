/*
 * Opens the installed font of each role through SDL_ttf and answers for its glyphs: metrics and
 * kerning as fractions of the font size, and cropped bitmaps at a pixel size. An unknown role uses
 * the body face, and a character that the role's face lacks is looked for in the fallback face.
 * Fonts open on first use and stay cached by size, and glyph metrics are cached by role and
 * character. The source owns one start of SDL_ttf and ends it when destroyed.
 */
#include "engine/platform/font_source.h"

#include "engine/base/log.h"
#include "engine/platform/font_paths.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace quorvane {
namespace {

// Metrics are read at this size and scaled; large enough that rounding to whole pixels hardly shows.
constexpr int kMetricSize = 128;

// One font file, opened once for each size asked for. It owns the opened fonts, so a pointer from
// At lasts only as long as the Face; copying is off because two copies would close the same fonts.
class Face {
  public:
    explicit Face(std::string file) : _file(std::move(file)) {}
    ~Face() {
        for (auto& [size, font] : _fonts)
            TTF_CloseFont(font);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* At(int size) {
        if (auto found = _fonts.find(size); found != _fonts.end())
            return found->second;
        TTF_Font* font = TTF_OpenFont(_file.c_str(), size);
        // A failure is not cached, so a later call tries the file again.
        if (font == nullptr) {
            log::Error("[Text] Cannot open {}: {}", _file, TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return _fonts.emplace(size, font).first->second;
    }
    bool Has(char32_t codepoint) {
        // Which characters a font covers does not depend on its size, so the metric font answers
        // for all sizes.
        TTF_Font* font = At(kMetricSize);
        return font != nullptr && TTF_GlyphIsProvided32(font, codepoint) != 0;
    }

  private:
    std::string _file;
    std::map<int, TTF_Font*> _fonts;
};

class FontGlyphSource final : public GlyphSource {
  public:
    FontGlyphSource() {
        for (const char* role : {"title", "body", "fallback"})
            if (std::string file = FindFontFile(role); !file.empty())
                _faces.emplace(role, std::make_unique<Face>(file));
            else
                log::Warn("[Text] No font installed for '{}'", role);
    }
    ~FontGlyphSource() override {
        // Closes the fonts while SDL_ttf still runs; left to the members' own destruction, they
        // would close after TTF_Quit.
        _faces.clear();
        _glyphs.clear();
        TTF_Quit();
    }

    // Must hold before glyphs are asked for, since FaceOf relies on the body entry being there.
    bool Usable() const { return _faces.count("body") != 0; }

    bool HasRole(std::string_view role) const override {
        // The fallback is reached through Pick, so it is not reported as a role of its own.
        return role != "fallback" && _faces.find(std::string(role)) != _faces.end();
    }

    FontMetrics Metrics(std::string_view role) override {
        TTF_Font* font = FaceOf(role).At(kMetricSize);
        if (font == nullptr)
            return {};
        // Turns pixels into fractions of the font size: an ascent of 112 becomes 0.875, which is
        // 21 pixels in text of size 24.
        const float size = kMetricSize;
        return {TTF_FontAscent(font) / size, TTF_FontDescent(font) / size, TTF_FontLineSkip(font) / size};
    }

    GlyphInfo Glyph(std::string_view role, char32_t codepoint) override {
        const auto key = std::make_pair(std::string(role), codepoint);
        if (auto found = _glyphs.find(key); found != _glyphs.end())
            return found->second;
        GlyphInfo info;
        Face* face = Pick(role, codepoint, info.fallback);
        TTF_Font* font = face ? face->At(kMetricSize) : nullptr;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (font != nullptr &&
            TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            const float size = kMetricSize;
            info.found = true;
            info.advance = advance / size;
            info.min = {minX / size, minY / size};
            info.max = {maxX / size, maxY / size};
        }
        // A glyph without metrics is stored too, so it is not looked up again.
        return _glyphs.emplace(key, info).first->second;
    }

    float Kerning(std::string_view role, char32_t left, char32_t right) override {
        bool leftFallback = false, rightFallback = false;
        Face* a = Pick(role, left, leftFallback);
        Face* b = Pick(role, right, rightFallback);
        // Kerning belongs to a single font, so a pair drawn from two faces gets none.
        if (a == nullptr || a != b)
            return 0.0f;
        TTF_Font* font = a->At(kMetricSize);
        return font ? TTF_GetFontKerningSizeGlyphs32(font, left, right) / static_cast<float>(kMetricSize)
                    : 0.0f;
    }

    GlyphBitmap Rasterize(std::string_view role, char32_t codepoint, int pixelSize, int outline) override {
        bool fallback = false;
        Face* face = Pick(role, codepoint, fallback);
        TTF_Font* font = face ? face->At(pixelSize) : nullptr;
        if (font == nullptr)
            return {};
        // The outline is a setting of the cached font, which later calls share; at pixel size 128
        // it is also the metric font. It is therefore reset before any return below.
        TTF_SetFontOutline(font, outline);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
        TTF_SetFontOutline(font, 0);
        const int ascent = TTF_FontAscent(font);
        if (rendered == nullptr)
            return {};
        // Gives the byte order red, green, blue, alpha on every machine; Crop reads the fourth
        // byte as alpha.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (rgba == nullptr)
            return {};
        // Crop's offset is relative to the surface, and the shift below makes it relative to the
        // pen and baseline. With an ascent of 30, an outline of 2, minX 0 and ink from column 3
        // and row 10, (3, -10) becomes (1, 22): one pixel right of the pen, its top 22 above the
        // baseline.
        GlyphBitmap bitmap = Crop(rgba);
        SDL_FreeSurface(rgba);
        // SDL_ttf puts the surface's top-left at the ascent line, shifted out by the outline, and its
        // left edge at the pen or at the ink when the ink starts left of the pen.
        bitmap.offset += glm::ivec2(std::min(0, minX) - outline, ascent + outline);
        return bitmap;
    }

  private:
    Face& FaceOf(std::string_view role) {
        auto found = _faces.find(std::string(role));
        return found != _faces.end() ? *found->second : *_faces.at("body");
    }

    // Writes the flag on every path, so callers need not reset it. It is true only when the
    // fallback face really has the character.
    Face* Pick(std::string_view role, char32_t codepoint, bool& fallback) {
        Face& own = FaceOf(role);
        fallback = false;
        if (own.Has(codepoint))
            return &own;
        if (auto found = _faces.find("fallback"); found != _faces.end() && found->second->Has(codepoint)) {
            fallback = true;
            return found->second.get();
        }
        return &own;  // its missing-glyph box
    }

    // The ink's bounding box of the surface, with its top-left as an offset (x right, y up).
    static GlyphBitmap Crop(SDL_Surface* surface) {
        // Starts as an inside-out box: without ink, as for a space, x1 stays at -1, below x0, and
        // the bitmap stays empty.
        int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (pixels[y * surface->pitch + x * 4 + 3] != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        GlyphBitmap bitmap;
        if (x1 < x0)
            return bitmap;
        // Both edges are inclusive: ink in columns 3 to 7 makes a width of 5.
        bitmap.image = Bitmap(x1 - x0 + 1, y1 - y0 + 1);
        // Copied row by row, because the surface's pitch may be wider than its pixels and the crop
        // starts at x0.
        for (int y = y0; y <= y1; ++y)
            std::memcpy(bitmap.image.Row(y - y0), pixels + y * surface->pitch + x0 * 4,
                        static_cast<std::size_t>(bitmap.image.width) * 4);
        bitmap.offset = {x0, -y0};
        return bitmap;
    }

    std::map<std::string, std::unique_ptr<Face>, std::less<>> _faces;
    std::map<std::pair<std::string, char32_t>, GlyphInfo> _glyphs;
};

}  // namespace

std::unique_ptr<GlyphSource> CreateFontGlyphSource() {
    if (TTF_Init() != 0) {  // counted: the source's TTF_Quit undoes only this one
        log::Warn("[Text] SDL_ttf cannot start: {}", TTF_GetError());
        return nullptr;
    }
    auto source = std::make_unique<FontGlyphSource>();
    // Dropping the source here runs its destructor, which also undoes the TTF_Init above.
    if (!source->Usable())
        return nullptr;
    return source;
}

}  // namespace quorvane
