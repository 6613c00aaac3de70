/*
 * Implements the fixture: a text engine and sprites with simple, predictable sizes, and helpers
 * that build widgets, send touches and advance time. The constructor registers both fakes with the
 * scene and creates the canvas that the helpers build on. Touches go straight to the event system
 * in window pixels, while gliding or following a target needs Step, which moves the clock and the
 * scene together.
 */
#include "widget_fixture.h"

#include "engine/gfx/draw_list.h"

#include <vector>

namespace quorvane::testing {

TextLayout FakeTextEngine::Layout(std::string_view text, const TextStyle& style, glm::vec2 box) {
    ++layoutCalls;

    float size = style.size;
    TextLayout layout;
    // Each pass lays the whole text out at one size. Only ShrinkToFit goes round again, and as the
    // size falls until it reaches minSize, the loop ends.
    for (;;) {
        const float advance = size / 2;
        // A box without width means no limit to the line length. Otherwise at least one glyph is
        // allowed, however narrow the box is.
        const int perLine = box.x > 0 ? std::max(1, static_cast<int>(box.x / advance)) : 1 << 30;
        std::vector<std::string> lines(1);
        std::string word;
        const auto flush = [&] {
            std::string& line = lines.back();
            const bool wraps =
                style.overflow == TextOverflow::Wrap || style.overflow == TextOverflow::ShrinkToFit;
            if (wraps && !line.empty() && static_cast<int>(line.size() + 1 + word.size()) > perLine)
                lines.emplace_back();
            // Adding a line may move the strings and leave the reference above dangling, so the
            // line is fetched anew. The space is put only between words, never at the start of a
            // line.
            if (!lines.back().empty())
                lines.back() += ' ';
            lines.back() += word;
            word.clear();
        };
        // Tags are removed before measuring, so they take no width and give no glyphs. Their
        // colours are not applied: glyphs get the style's colour.
        const std::string plain = [&] {
            std::string out;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '<')
                    i = text.find('>', i);
                else
                    out += text[i];
            }
            return out;
        }();
        for (char c : plain) {
            if (c == ' ')
                flush();
            else
                word += c;
        }
        flush();
        layout = {};
        layout.fontSize = size;
        // Ellipsis text does not wrap, so the whole text is in the first line. The cut keeps
        // perLine - 1 characters and adds the mark, filling the line exactly.
        if (style.overflow == TextOverflow::Ellipsis && static_cast<int>(lines[0].size()) > perLine) {
            lines = {lines[0].substr(0, perLine - 1) + "."};
            layout.truncated = true;
        }
        // A box without height is never too small.
        const bool tooTall = box.y > 0 && static_cast<float>(lines.size()) * size > box.y;
        if (style.overflow == TextOverflow::ShrinkToFit && tooTall && size > style.minSize) {
            // The size falls by 2 but not below minSize; a text still too high at that size is
            // accepted as it is.
            size = std::max(style.minSize, size - 2);
            continue;
        }
        layout.lineCount = static_cast<int>(lines.size());
        for (int l = 0; l < layout.lineCount; ++l) {
            // With y upwards the first line is the highest: two lines at size 40 have their tops
            // at 80 and 40, and the last one stands on 0.
            const float top = static_cast<float>(layout.lineCount - l) * size;
            for (std::size_t i = 0; i < lines[l].size(); ++i) {
                const glm::vec2 min{static_cast<float>(i) * advance, top - size};
                layout.glyphs.push_back({static_cast<char32_t>(lines[l][i]), min,
                                         min + glm::vec2(advance, size), style.color, l, min.y});
            }
            layout.size.x = std::max(layout.size.x, static_cast<float>(lines[l].size()) * advance);
        }
        layout.size.y = static_cast<float>(layout.lineCount) * size;
        return layout;
    }
}

void FakeTextEngine::Draw(DrawList& list, const TextLayout& layout, const TextStyle&, glm::vec2 origin,
                          float alpha, float scale) {
    // Each glyph, spaces included, becomes one quad. Its corners run anticlockwise from the
    // bottom-left, and its own alpha is multiplied by the one passed in.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const glm::vec2 a = origin + glyph.min * scale, b = origin + glyph.max * scale;
        const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        list.AddQuad(kTexture, corners, {0, 0}, {1, 1}, glyph.color.WithAlpha(glyph.color.a * alpha));
    }
}

// The texture ids differ from each other and from the text's 7, so a batch shows what it draws.
// Other names get a default frame.
SpriteFrame FakeSprites::Get(std::string_view name) {
    if (name == "panel")
        return {3, {0, 0}, {1, 1}, {128, 128}, {0.5f, 0.5f}, {44, 44, 44, 44}};
    if (name == "icon")
        return {4, {0, 0}, {1, 1}, {64, 32}, {0.5f, 0.5f}, {0, 0, 0, 0}};
    return {};
}

WidgetTest::WidgetTest() {
    scene.Services().Set<TextEngine>(&text);
    scene.Services().Set<SpriteLibrary>(&sprites);
    Node& root = scene.CreateNode("Canvas");
    root.AddComponent<RectTransform>();
    canvas = &root.AddComponent<Canvas>();
    // This size must agree with Window, which halves canvas units and flips y around 960.
    events.SetScreen({540, 960});
}

RectTransform& WidgetTest::Add(Node& parent, std::string name, glm::vec2 center, glm::vec2 size) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    // Place leaves the pivot at the anchor, the parent's bottom-left. The pivot is then moved to
    // the middle and the position set last, so it refers to the centre.
    rect.Place({0, 0}, center, size).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(center);
    return rect;
}

RectTransform& WidgetTest::AddImage(Node& parent, std::string name, glm::vec2 center, glm::vec2 size) {
    RectTransform& rect = Add(parent, std::move(name), center, size);
    rect.GetNode().AddComponent<Image>();
    return rect;
}

// The event is handled at once, without a frame passing, so a test can look at the result before
// it calls Step.
void WidgetTest::Press(glm::vec2 p, int finger) {
    events.HandlePointer({finger, PointerPhase::Down, Window(p)});
}
void WidgetTest::Move(glm::vec2 p, int finger) {
    events.HandlePointer({finger, PointerPhase::Move, Window(p)});
}
void WidgetTest::Release(glm::vec2 p, int finger) {
    events.HandlePointer({finger, PointerPhase::Up, Window(p)});
}

// The clocks move before the scene does, so components already see the new time in their step.
// Both deltas are equal, which means the fixture runs without any time scaling.
void WidgetTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        time.delta = time.unscaledDelta = 1.0f / 60.0f;
        time.time += time.delta;
        time.unscaledTime += time.unscaledDelta;
        ++time.frame;
        scene.Step(time.delta);
    }
}

}  // namespace quorvane::testing
