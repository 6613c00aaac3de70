#pragma once
// Text laid out into glyph quads.
//
// Fonts are named by role: "title" (Cherry Bomb) for titles, buttons and numbers, "body" (Quicksand Bold)
// for sentences; both fall back to a font that has — → ± × when a glyph is missing. Text may carry
// <color=#rrggbb>...</color> tags. Layout is pure: given the same string, style and box it places the
// same glyphs, headless or not, so views can measure text without a display.

#include "engine/gfx/color.h"
#include "engine/gfx/draw_list.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextOverflow { Overflow, Wrap, Ellipsis, ShrinkToFit };

struct TextStyle {
    std::string font = "body";
    float size = 32;  // pixels at the 1080x1920 reference
    Color color = Color::White();
    float outline = 0;  // outline width in pixels, in outlineColor
    Color outlineColor = Color::Hex("#2b1d3f");
    float dropShadow = 0;  // an outline-coloured copy this many pixels lower
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Wrap;
    float minSize = 16;  // the smallest size ShrinkToFit goes to
    float lineSpacing = 1.0f;
};

// One glyph placed in the box, with y growing upwards from the box's bottom-left.
struct PlacedGlyph {
    char32_t codepoint;
    glm::vec2 min, max;  // the glyph's quad
    Color color;
    int line = 0;
    float baseline = 0;
    // Radians counter-clockwise about the middle of the glyph's baseline: a text bent along an arc.
    float angle = 0;

    glm::vec2 Foot() const { return {(min.x + max.x) * 0.5f, baseline}; }
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0.0f};  // the extent of the laid-out text
    float fontSize = 0;    // after shrinking
    int lineCount = 0;
    bool truncated = false;
};

class TextEngine {
  public:
    virtual ~TextEngine() = default;
    // Lays text out in a box of the given size (a width of 0 or less means unbounded).
    virtual TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2 box) = 0;
    // Writes the glyphs, with outline and shadow, into the list; origin is the box's bottom-left.
    virtual void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
                      float alpha = 1.0f, float scale = 1.0f) = 0;
    // The size the text wants with no box at all.
    glm::vec2 Measure(std::string_view text, const TextStyle& style) {
        return Layout(text, style, {0.0f, 0.0f}).size;
    }
};

}  // namespace quorvane
