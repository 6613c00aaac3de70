#include "ui/visuals/curved_text.h"

#include "engine/gfx/text.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace quorvane {

std::vector<GlyphBend> BendAlongArc(const TextLayout& layout, float arcDegrees) {
    if (std::abs(arcDegrees) < CurvedText::MIN_ARC_DEGREES || layout.glyphs.empty())
        return {};
    glm::vec2 low = layout.glyphs.front().min, high = layout.glyphs.front().max;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        low = glm::min(low, glyph.min);
        high = glm::max(high, glyph.max);
    }
    const float width = high.x - low.x;
    if (width <= 0)
        return {};
    // The line's width is the arc's length, so the radius follows from the angle it spans.
    const float radius = width / glm::radians(arcDegrees);
    const glm::vec2 center = (low + high) * 0.5f - glm::vec2(0, radius);

    std::vector<GlyphBend> bends;
    bends.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const glm::vec2 foot = glyph.Foot();
        // The glyph's own radius: lines above and below the middle bend on circles of their own.
        const float reach = foot.y - center.y;
        if (std::abs(reach) < 1e-6f) {
            bends.push_back({});
            continue;
        }
        const float theta = (foot.x - center.x) / reach;
        const glm::vec2 onArc = center + reach * glm::vec2(std::sin(theta), std::cos(theta));
        bends.push_back({onArc - foot, -theta});
    }
    return bends;
}

void CurvedText::OnEnabled() {
    _text = GetNode().GetComponent<Text>();
    if (_text == nullptr)
        return;
    _layoutChanged = _text->OnLayoutChanged.Connect([this] { Bend(); });
    Bend();
}

void CurvedText::OnDisabled() {
    _layoutChanged.Disconnect();
    if (_text != nullptr)
        _text->ClearGlyphEffects();
}

void CurvedText::SetArcDegrees(float degrees) {
    _arcDegrees = degrees;
    if (IsActiveAndEnabled())
        Bend();
}

void CurvedText::Bend() {
    // Reading the layout may lay the text out anew, which asks for this bend again.
    if (_text == nullptr || _bending)
        return;
    _bending = true;
    const TextLayout& layout = _text->Layout();
    _bending = false;
    _text->ClearGlyphEffects();
    const std::vector<GlyphBend> bends = BendAlongArc(layout, _arcDegrees);
    for (std::size_t i = 0; i < bends.size(); ++i) {
        _text->SetGlyphOffset(i, bends[i].offset);
        _text->SetGlyphAngle(i, bends[i].angle);
    }
}

}  // namespace quorvane
