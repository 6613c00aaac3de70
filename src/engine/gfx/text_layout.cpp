// AtlasTextEngine's layout: lines, wrapping, shrinking and ellipses, from metrics alone.

#include "engine/gfx/atlas_text_engine.h"
#include "engine/gfx/glyph_source.h"
#include "engine/gfx/text_markup.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr char32_t kEllipsis = U'\u2026';

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

struct Line {
    std::size_t begin, end;  // runs [begin, end), without the break
};

// Measures and breaks runs at one font size.
class Breaker {
  public:
    // Holds references: role and runs must outlive it, and later changes to the runs show in its
    // measurements.
    Breaker(GlyphSource& glyphs, const std::string& role, const std::vector<TextRun>& runs, float size)
        : _glyphs(glyphs), _role(role), _runs(runs), _size(size) {}

    // Includes the kerning with the run before, even across a line start; Width and Break take
    // that part off again for a line's first run.
    float Advance(std::size_t i) {
        return _glyphs.Glyph(_role, _runs[i].codepoint).advance * _size +
               (i > 0 ? _glyphs.Kerning(_role, _runs[i - 1].codepoint, _runs[i].codepoint) * _size : 0.0f);
    }

    // Trailing spaces take no room.
    float Width(std::size_t begin, std::size_t end) {
        while (end > begin && IsSpace(_runs[end - 1].codepoint))
            --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i)
            width += Advance(i) - (i == begin && i > 0 ? Kern(i) : 0.0f);
        return width;
    }

    // Greedy: a line ends at the last space that keeps it within the width, or mid-word when a word
    // alone is too long (which "brokeWord" reports, so that shrinking can try a smaller size).
    std::vector<Line> Break(float maxWidth, bool& brokeWord) {
        std::vector<Line> lines;
        brokeWord = false;
        std::size_t begin = 0;
        float width = 0;
        std::size_t lastSpace = SIZE_MAX;
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            const char32_t c = _runs[i].codepoint;
            if (c == U'\n') {
                lines.push_back({begin, i});
                begin = i + 1, width = 0, lastSpace = SIZE_MAX;
                continue;
            }
            if (IsSpace(c))
                lastSpace = i;
            width += Advance(i) - (i == begin && i > 0 ? Kern(i) : 0.0f);
            // A space never forces a break, since it may end up trailing, and a line's first glyph
            // stays whatever its width, so the loop cannot produce empty lines here. A limit of 0
            // or less leaves only the breaks in the text.
            if (maxWidth <= 0 || IsSpace(c) || width <= maxWidth + 1e-3f || i == begin)
                continue;
            // With glyphs 10 wide, no kerning and a limit of 35, "ab cd" overflows at c: the line
            // becomes [0, 2), the space is dropped, and the next line starts at 3.
            if (lastSpace != SIZE_MAX && lastSpace > begin) {
                lines.push_back({begin, lastSpace});
                begin = lastSpace + 1;
            } else {
                brokeWord = true;
                lines.push_back({begin, i});
                begin = i;
            }
            lastSpace = SIZE_MAX;
            // Measured afresh because the run that now comes first loses its kerning.
            width = Width(begin, i + 1);
        }
        // Added even when empty, so there is at least one line, which lines.back() in Layout
        // relies on.
        lines.push_back({begin, _runs.size()});
        return lines;
    }

  private:
    float Kern(std::size_t i) {
        return _glyphs.Kerning(_role, _runs[i - 1].codepoint, _runs[i].codepoint) * _size;
    }

    GlyphSource& _glyphs;
    const std::string& _role;
    const std::vector<TextRun>& _runs;
    float _size;
};

}  // namespace

// Breaks the runs at the wanted size, then shrinks or cuts them if the style asks, and only then
// places glyphs from the final lines.
TextLayout AtlasTextEngine::Layout(std::string_view text, const TextStyle& style, glm::vec2 box) {
    TextLayout layout;
    const std::string role = _glyphs.HasRole(style.font) ? style.font : "body";
    std::vector<TextRun> runs = ParseMarkup(text, style.color);
    const FontMetrics metrics = _glyphs.Metrics(role);
    // An ellipsis without a box height means a single line, so nothing is wrapped and an overlong
    // line is cut instead.
    const bool wraps = style.overflow != TextOverflow::Overflow && box.x > 0 &&
                       !(style.overflow == TextOverflow::Ellipsis && box.y <= 0);

    float size = style.size;
    const auto lineHeightAt = [&](float s) { return metrics.lineHeight * s * style.lineSpacing; };
    const auto breakAt = [&](float s, bool& brokeWord) {
        return Breaker(_glyphs, role, runs, s).Break(wraps ? box.x : 0.0f, brokeWord);
    };
    bool brokeWord = false;
    std::vector<Line> lines = breakAt(size, brokeWord);

    if (style.overflow == TextOverflow::ShrinkToFit) {
        const auto fits = [&](float s, std::vector<Line>& out) {
            bool broke = false;
            out = breakAt(s, broke);
            Breaker measure(_glyphs, role, runs, s);
            float widest = 0;
            for (const Line& line : out)
                widest = std::max(widest, measure.Width(line.begin, line.end));
            // A split word counts as not fitting, so the search prefers a smaller size with whole
            // words.
            return !broke && (box.x <= 0 || widest <= box.x + 1e-3f) &&
                   (box.y <= 0 || lineHeightAt(s) * static_cast<float>(out.size()) <= box.y + 1e-3f);
        };
        if (!fits(size, lines)) {
            // The largest half-pixel size that fits, down to the minimum.
            int low = static_cast<int>(std::ceil(std::min(style.minSize, style.size) * 2));
            // Counted in half pixels: size 32 with minimum 16 searches 32 to 63, as 64 has just
            // failed.
            int high = static_cast<int>(std::floor(style.size * 2)) - 1;
            int best = low;
            std::vector<Line> candidate;
            // Halving the range assumes that text which fits at one size also fits at smaller
            // ones. If nothing fits, best remains the minimum.
            while (low <= high) {
                const int mid = (low + high) / 2;
                if (fits(mid * 0.5f, candidate))
                    best = mid, low = mid + 1;
                else
                    high = mid - 1;
            }
            size = best * 0.5f;
            // Breaks again at the chosen size, because the last probe may have been another. Text
            // that overflows even at the minimum keeps its glyphs and is marked truncated.
            layout.truncated = !fits(size, lines);
        }
    }

    Breaker breaker(_glyphs, role, runs, size);
    const float lineHeight = lineHeightAt(size);
    if (style.overflow == TextOverflow::Ellipsis) {
        const std::size_t maxLines =
            box.y > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>((box.y + 1e-3f) / lineHeight)) : 1;
        const bool tooMany = lines.size() > maxLines;
        if (tooMany)
            lines.resize(maxLines);
        Line& last = lines.back();
        if (tooMany || (box.x > 0 && breaker.Width(last.begin, last.end) > box.x + 1e-3f)) {
            // Cut the last line until it and the ellipsis fit, then put the ellipsis after it.
            const Color color = last.end > last.begin ? runs[last.end - 1].color : style.color;
            const float dots = _glyphs.Glyph(role, kEllipsis).advance * size;
            // In a box 100 wide with dots of 20, the text is cut to 80; it may vanish, leaving
            // just the ellipsis.
            while (last.end > last.begin && box.x > 0 &&
                   breaker.Width(last.begin, last.end) + dots > box.x + 1e-3f)
                --last.end;
            while (last.end > last.begin && IsSpace(runs[last.end - 1].codepoint))
                --last.end;
            // Lines are index ranges into the runs, so the ellipsis must come right after the last
            // line's text; earlier ranges lie below it and stay valid.
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(last.end), runs.end());
            runs.push_back({kEllipsis, color});
            last.end = runs.size();
            layout.truncated = true;
        }
    }

    std::vector<float> widths;
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, widths.emplace_back(breaker.Width(line.begin, line.end)));
    const float height = lineHeight * static_cast<float>(lines.size());
    const float boxWidth = box.x > 0 ? box.x : widest;
    const float boxHeight = box.y > 0 ? box.y : height;
    // Here y grows upwards and top is the block's upper edge. Centred in a box of 100, a block 40
    // high spans 70 to 30, and one too tall sticks out equally at both ends.
    float top = boxHeight;
    if (style.verticalAlign == TextVerticalAlign::Middle)
        top = (boxHeight + height) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom)
        top = height;
    // The line's ink sits centred in its line height.
    const float lead = (lineHeight - (metrics.ascent - metrics.descent) * size) * 0.5f;

    for (std::size_t l = 0; l < lines.size(); ++l) {
        float pen = 0;
        if (style.align == TextAlign::Center)
            pen = (boxWidth - widths[l]) * 0.5f;
        if (style.align == TextAlign::Right)
            pen = boxWidth - widths[l];
        const float baseline = top - lineHeight * static_cast<float>(l) - lead - metrics.ascent * size;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            if (i > lines[l].begin)
                pen += _glyphs.Kerning(role, runs[i - 1].codepoint, runs[i].codepoint) * size;
            const GlyphInfo glyph = _glyphs.Glyph(role, runs[i].codepoint);
            // Spaces and glyphs without width get no quad but still move the pen.
            if (!IsSpace(runs[i].codepoint) && glyph.max.x > glyph.min.x)
                layout.glyphs.push_back({runs[i].codepoint, glm::vec2(pen, baseline) + glyph.min * size,
                                         glm::vec2(pen, baseline) + glyph.max * size, runs[i].color,
                                         static_cast<int>(l), baseline});
            pen += glyph.advance * size;
        }
    }
    // The text's own extent, not the box; Measure returns it. Empty text is 0 wide and one line
    // high.
    layout.size = {widest, height};
    layout.fontSize = size;
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

}  // namespace quorvane
