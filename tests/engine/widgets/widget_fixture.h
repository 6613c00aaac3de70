#pragma once
// A scene with one canvas at 540x960 window pixels (half the reference), an event system, a text engine
// whose glyphs are all half as wide as they are high, and a sprite library of a few square pictures.

#include "engine/gfx/sprite.h"
#include "engine/gfx/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorvane::testing {

// Monospaced: every glyph is size/2 wide and one size high; wraps at spaces, then anywhere.
class FakeTextEngine : public TextEngine {
  public:
    static constexpr TextureId kTexture = 7;
    int layoutCalls = 0;

    TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2 box) override;
    void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, glm::vec2 origin, float alpha,
              float scale) override;
};

// "panel" is 128x128 with insets of 44; "icon" is 64x32 without; nothing else exists.
class FakeSprites : public SpriteLibrary {
  public:
    SpriteFrame Get(std::string_view name) override;
    bool Exists(std::string_view name) const override { return name == "panel" || name == "icon"; }
};

class WidgetTest : public ::testing::Test {
  protected:
    WidgetTest();

    // A child placed by its centre, in canvas units from the parent's bottom-left.
    RectTransform& Add(Node& parent, std::string name, glm::vec2 center, glm::vec2 size);
    // The same, with a plain image that pointers can hit.
    RectTransform& AddImage(Node& parent, std::string name, glm::vec2 center, glm::vec2 size);
    Node& Root() { return canvas->GetNode(); }

    // Window pixels; the canvas maps 1 pixel to 2 units, with y flipped.
    static glm::vec2 Window(glm::vec2 canvasPoint) { return {canvasPoint.x / 2, 960 - canvasPoint.y / 2}; }
    void Press(glm::vec2 canvasPoint, int finger = 0);
    void Move(glm::vec2 canvasPoint, int finger = 0);
    void Release(glm::vec2 canvasPoint, int finger = 0);
    void Tap(glm::vec2 canvasPoint, int finger = 0) {
        Press(canvasPoint, finger);
        Release(canvasPoint, finger);
    }
    // Frames of 1/60 s, with unscaled time too.
    void Step(int frames = 1);

    FrameTime time;
    Scene scene{"Test", &time};
    FakeTextEngine text;
    FakeSprites sprites;
    EventSystem events{scene};
    Canvas* canvas = nullptr;
};

}  // namespace quorvane::testing
