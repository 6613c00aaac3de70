#pragma once
// Bends the text on its node along a circular arc, as on a ribbon or a badge. The whole line spans the
// arc's angle: a positive arc bends it into a hump (the circle's centre below the text), a negative one
// into a dip. Each glyph keeps its shape and is moved and turned so that the middle of its baseline sits on
// the circle, upright to it. The bend is placed again whenever the text is laid out anew, so it follows a
// changed text, style or size; disabling the component leaves the text straight. While enabled it owns
// the offsets and angles of its text's glyphs.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace quorvane {

class Text;
struct TextLayout;

// Where one glyph goes: its move, and its turn in radians counter-clockwise about its baseline's middle.
struct GlyphBend {
    glm::vec2 offset{0.0f};
    float angle = 0;
};

// The bend of every glyph of the layout, in its order; none when the text stays straight (an arc of
// less than MIN_ARC_DEGREES, or no width).
std::vector<GlyphBend> BendAlongArc(const TextLayout& layout, float arcDegrees);

class CurvedText : public Component {
  public:
    static constexpr float MIN_ARC_DEGREES = 0.01f;

    explicit CurvedText(float arcDegrees = 30) : _arcDegrees(arcDegrees) {}

    void OnEnabled() override;
    void OnDisabled() override;

    float ArcDegrees() const { return _arcDegrees; }
    void SetArcDegrees(float degrees);

  private:
    void Bend();

    float _arcDegrees;
    Text* _text = nullptr;
    bool _bending = false;
    Connection _layoutChanged;
};

}  // namespace quorvane
