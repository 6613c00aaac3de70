#pragma once
// A text in a rectangle, laid out by the scene's TextEngine inside the rectangle's size.
//
// The style decides outline, wrapping, shrinking to fit and the ellipsis; <color> tags tint spans. The
// graphic's colour is the text's base colour, so fading and tinting work as for pictures. Laid-out glyphs
// can be read and nudged one by one (a number that bounces digit by digit). Layouts are kept until the
// text, style, colour or box changes.

#include "engine/base/event.h"
#include "engine/gfx/text.h"
#include "engine/widgets/graphic.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

class Text : public Graphic {
  public:
    explicit Text(std::string text = {}, TextStyle style = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The text without its tags: what a reader sees.
    std::string PlainText() const { return StripTags(_text); }
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    void SetFontSize(float size);

    // The layout for the rectangle of the last layout pass.
    const TextLayout& Layout();
    std::size_t GlyphCount() { return Layout().glyphs.size(); }
    // Moves one glyph from its place, turns it about the middle of its baseline (radians counter-clockwise)
    // and tints it; cleared when the text changes.
    void SetGlyphOffset(std::size_t index, glm::vec2 offset);
    void SetGlyphAngle(std::size_t index, float radians);
    void SetGlyphColor(std::size_t index, Color color);
    void ClearGlyphEffects();

    // Raised when the text is laid out anew (its text, style, colour or box changed), after the glyph
    // effects were cleared by a new text: the moment to place glyphs again.
    Event<> OnLayoutChanged;

    void Draw(CanvasDrawContext& context, const RectTransform& rect) override;
    std::optional<glm::vec2> PreferredSize(float width) override;

    static std::string StripTags(std::string_view text);

  private:
    struct GlyphEffect {
        glm::vec2 offset{0.0f};
        float angle = 0;
        std::optional<Color> color;
    };
    TextEngine* Engine() const;
    TextStyle DrawnStyle() const;
    const TextLayout& LayoutFor(glm::vec2 box);

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    bool _layoutValid = false;
    glm::vec2 _layoutBox{-1.0f};
    Color _layoutColor;
    std::optional<std::pair<float, glm::vec2>> _preferred;  // for a width
    std::vector<GlyphEffect> _effects;
};

}  // namespace quorvane
