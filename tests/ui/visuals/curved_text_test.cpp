#include "ui/visuals/curved_text.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace quorvane {
namespace {

// Glyphs 10 wide and 20 high on a baseline at 0; keeps what it was asked to draw.
struct GridText final : TextEngine {
    TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2) override {
        TextLayout layout;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const float x = 10.0f * static_cast<float>(i);
            layout.glyphs.push_back(
                {static_cast<char32_t>(text[i]), {x, 0}, {x + 10, 20}, style.color, 0, 0});
        }
        layout.size = {10.0f * static_cast<float>(text.size()), 24};
        layout.fontSize = style.size;
        layout.lineCount = 1;
        return layout;
    }
    void Draw(DrawList&, const TextLayout& layout, const TextStyle&, glm::vec2, float, float) override {
        drawn = layout;
    }
    TextLayout drawn;
};

TEST(BendAlongArcTest, FeetLandOnTheCircleKeepingTheirSpacing) {
    GridText engine;
    const TextLayout layout = engine.Layout("abcde", {}, {});
    // The arc's centre lies a radius below the middle of the ink, which spans 0..50 by 0..20.
    const float radius = 50 / glm::radians(90.0f);
    const glm::vec2 center{25, 10 - radius};
    const std::vector<GlyphBend> bends = BendAlongArc(layout, 90);
    ASSERT_EQ(bends.size(), 5u);
    // The middle glyph stays where it is; the outer ones mirror each other.
    EXPECT_NEAR(glm::length(bends[2].offset), 0, 1e-4f);
    EXPECT_NEAR(bends[2].angle, 0, 1e-6f);
    EXPECT_NEAR(bends[0].offset.x, -bends[4].offset.x, 1e-4f);
    EXPECT_NEAR(bends[0].offset.y, bends[4].offset.y, 1e-4f);
    EXPECT_LT(bends[4].offset.y, 0);  // a hump: the ends drop
    EXPECT_LT(bends[4].angle, 0);     // and the right end leans clockwise
    EXPECT_NEAR(bends[0].angle, -bends[4].angle, 1e-6f);
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const glm::vec2 foot = layout.glyphs[i].Foot() + bends[i].offset;
        const float reach = layout.glyphs[i].baseline - center.y;
        EXPECT_NEAR(glm::distance(foot, center), reach, 1e-3f) << i;
        // Along the circle a foot is as far from the middle as it was along the line.
        EXPECT_NEAR(-bends[i].angle * reach, layout.glyphs[i].Foot().x - center.x, 1e-3f) << i;
    }

    const std::vector<GlyphBend> dip = BendAlongArc(layout, -90);
    EXPECT_GT(dip[4].offset.y, 0);
    EXPECT_GT(dip[4].angle, 0);
}

TEST(BendAlongArcTest, TinyArcsAndEmptyTextsStayStraight) {
    GridText engine;
    EXPECT_TRUE(BendAlongArc(engine.Layout("abcde", {}, {}), 0.005f).empty());
    EXPECT_TRUE(BendAlongArc(engine.Layout("abcde", {}, {}), -0.005f).empty());
    EXPECT_TRUE(BendAlongArc(engine.Layout("", {}, {}), 30).empty());
    EXPECT_EQ(BendAlongArc(engine.Layout("abcde", {}, {}), 0.02f).size(), 5u);
}

class CurvedTextTest : public ::testing::Test {
  protected:
    CurvedTextTest() {
        scene.Services().Set<TextEngine>(&engine);
        Node& node = scene.CreateNode("Ribbon");
        rect = &node.AddComponent<RectTransform>();
        rect->SetSizeDelta({200, 40});
        text = &node.AddComponent<Text>("abcde");
        curved = &node.AddComponent<CurvedText>(60.0f);
    }
    // The angles the text was last drawn with.
    std::vector<float> DrawnAngles() {
        DrawList list;
        CanvasDrawContext context{list, nullptr, &engine};
        text->Draw(context, *rect);
        std::vector<float> angles;
        for (const PlacedGlyph& glyph : engine.drawn.glyphs)
            angles.push_back(glyph.angle);
        return angles;
    }
    static std::vector<float> Expected(const TextLayout& layout, float arc) {
        std::vector<float> angles(layout.glyphs.size(), 0.0f);
        const std::vector<GlyphBend> bends = BendAlongArc(layout, arc);
        for (std::size_t i = 0; i < bends.size(); ++i)
            angles[i] = bends[i].angle;
        return angles;
    }

    GridText engine;
    Scene scene{"Curved"};
    RectTransform* rect = nullptr;
    Text* text = nullptr;
    CurvedText* curved = nullptr;
};

TEST_F(CurvedTextTest, TheBendFollowsTextAndArcAndGoesWhenDisabled) {
    EXPECT_EQ(DrawnAngles(), Expected(engine.Layout("abcde", {}, {}), 60));
    EXPECT_NE(DrawnAngles().front(), 0);

    // A new text clears the glyphs' places; the new layout is bent before it is drawn.
    text->SetText("abcdefg");
    EXPECT_EQ(DrawnAngles(), Expected(engine.Layout("abcdefg", {}, {}), 60));

    curved->SetArcDegrees(-20);
    EXPECT_EQ(DrawnAngles(), Expected(engine.Layout("abcdefg", {}, {}), -20));
    EXPECT_EQ(curved->ArcDegrees(), -20);

    curved->SetArcDegrees(0.005f);
    EXPECT_EQ(DrawnAngles(), std::vector<float>(7, 0.0f));

    curved->SetArcDegrees(60);
    curved->SetEnabled(false);
    EXPECT_EQ(DrawnAngles(), std::vector<float>(7, 0.0f));
    text->SetText("abc");  // no longer listening
    EXPECT_EQ(DrawnAngles(), std::vector<float>(3, 0.0f));
    curved->SetEnabled(true);
    EXPECT_EQ(DrawnAngles(), Expected(engine.Layout("abc", {}, {}), 60));
}

}  // namespace
}  // namespace quorvane
