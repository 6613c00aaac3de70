/*
 * Lays out a string through the scene's text engine and draws the glyphs with optional offsets,
 * angles and colours for single ones. The layout and the preferred size are cached apart, each for
 * one box or width, and changes of text, style or font size drop both. Drawing refreshes the
 * layout if needed, applies the glyph effects to a copy and carries the triangles into canvas
 * space.
 */
#include "engine/widgets/text.h"

#include "engine/gfx/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

Text::Text(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    _color = _style.color;
}

void Text::SetText(std::string text) {
    // Setting the same text again keeps the cached layout and the glyph effects; a different text
    // clears the effects, as they are tied to glyph indices.
    if (text == _text)
        return;
    _text = std::move(text);
    _layoutValid = false;
    _preferred.reset();
    _effects.clear();
}

void Text::SetStyle(TextStyle style) {
    _style = std::move(style);
    _color = _style.color;
    _layoutValid = false;
    _preferred.reset();
}

void Text::SetFontSize(float size) {
    _style.size = size;
    _layoutValid = false;
    _preferred.reset();
}

std::string Text::StripTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<color=") || rest.starts_with("</color>")) {
            const std::size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                // Lands on the '>', which the loop's increment then steps over:
                // "<color=red>Hi</color>" gives "Hi". A tag that is never closed stays in as plain
                // text.
                i += close;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

TextEngine* Text::Engine() const {
    return GetScene().Service<TextEngine>();
}

TextStyle Text::DrawnStyle() const {
    TextStyle style = _style;
    style.color = _color;
    return style;
}

const TextLayout& Text::LayoutFor(glm::vec2 box) {
    // Colour is part of the key because it goes into the layout through DrawnStyle.
    if (_layoutValid && box == _layoutBox && _color == _layoutColor)
        return _layout;
    TextEngine* engine = Engine();
    _layout = engine ? engine->Layout(_text, DrawnStyle(), box) : TextLayout{};
    // Without an engine the empty layout isn't marked valid, so the next call tries again.
    _layoutValid = engine != nullptr;
    _layoutBox = box;
    _layoutColor = _color;
    // Raised after the cache is filled, so a listener asking for the same box gets the stored
    // layout and doesn't start another.
    if (_layoutValid)
        OnLayoutChanged.Raise();
    return _layout;
}

const TextLayout& Text::Layout() {
    const auto* rect = GetNode().GetComponent<RectTransform>();
    return LayoutFor(rect ? rect->Size() : glm::vec2(0.0f));
}

void Text::SetGlyphOffset(std::size_t index, glm::vec2 offset) {
    if (_effects.size() <= index)
        _effects.resize(index + 1);
    _effects[index].offset = offset;
}

void Text::SetGlyphAngle(std::size_t index, float radians) {
    if (_effects.size() <= index)
        _effects.resize(index + 1);
    _effects[index].angle = radians;
}

void Text::SetGlyphColor(std::size_t index, Color color) {
    if (_effects.size() <= index)
        _effects.resize(index + 1);
    _effects[index].color = color;
}

void Text::ClearGlyphEffects() {
    _effects.clear();
}

std::optional<glm::vec2> Text::PreferredSize(float width) {
    TextEngine* engine = Engine();
    if (engine == nullptr)
        return std::nullopt;
    const bool wraps = _style.overflow == TextOverflow::Wrap || _style.overflow == TextOverflow::Ellipsis;
    // Text that doesn't wrap has the same size at any width, so all widths share the key 0.
    if (!wraps || width <= 0)
        width = 0;
    if (_preferred && _preferred->first == width)
        return _preferred->second;
    TextStyle style = _style;
    // Ellipsis is measured as wrapping, so the answer is the room the whole text needs and not
    // what is left after cutting.
    if (wraps)
        style.overflow = TextOverflow::Wrap;
    _preferred = {width, engine->Layout(_text, style, {width, 0.0f}).size};
    return _preferred->second;
}

void Text::Draw(CanvasDrawContext& context, const RectTransform& rect) {
    if (context.text == nullptr || _text.empty())
        return;
    // A copy, as the effects below are added on: applied to the cached layout they would pile up
    // with each draw.
    TextLayout layout = LayoutFor(rect.Size());
    // Effects may be set for glyphs the layout doesn't have; those are passed over.
    for (std::size_t i = 0; i < _effects.size() && i < layout.glyphs.size(); ++i) {
        layout.glyphs[i].min += _effects[i].offset;
        layout.glyphs[i].max += _effects[i].offset;
        layout.glyphs[i].baseline += _effects[i].offset.y;
        layout.glyphs[i].angle += _effects[i].angle;
        if (_effects[i].color)
            layout.glyphs[i].color = *_effects[i].color;
    }
    // The engine writes axis-aligned glyphs at an origin; carrying them through the rectangle's transform
    // afterwards lets texts turn and scale with their cards.
    DrawList local;
    context.text->Draw(local, layout, DrawnStyle(), rect.LocalRect().min, context.alpha);
    const auto& vertices = local.Vertices();
    const auto& indices = local.Indices();
    for (const DrawBatch& batch : local.Batches()) {
        std::vector<Vertex> moved;
        std::vector<std::uint32_t> order;
        moved.reserve(batch.indexCount);
        // Writes one vertex per index, so the batch stands alone: indices 0, 1, 2, 2, 1, 3 become
        // six vertices in the order 0 to 5, with no reference into the local list.
        for (std::uint32_t k = 0; k < batch.indexCount; ++k) {
            Vertex vertex = vertices[indices[batch.firstIndex + k]];
            vertex.position = rect.LocalToCanvas(vertex.position);
            moved.push_back(vertex);
            order.push_back(k);
        }
        context.list.AddTriangles(batch.texture, moved, order);
    }
}

}  // namespace quorvane
