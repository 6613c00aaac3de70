/*
 * Checks text layout and drawing against real font metrics, without a display. The fixture builds
 * an AtlasTextEngine over a glyph source and headless textures, and skips its tests when the fonts
 * are not installed. A test sets a TextStyle, calls Layout for a box and examines the placed
 * glyphs, line count, size and truncated flag. The later tests pass the same layout on to Draw and
 * compare the quads written to a DrawList. Most limits are measured first with the engine itself,
 * so they do not depend on exact font widths.
 */
#include "engine/gfx/atlas_text_engine.h"
#include "engine/gfx/text_markup.h"
#include "engine/gfx/texture_host.h"
#include "engine/platform/font_source.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <string>

namespace quorvane {
namespace {

// Layout with the installed fonts and no display, as headless runs do it.
class TextLayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        glyphs = CreateFontGlyphSource();
        // A null source means there are no fonts to measure with. The skip also returns from here,
        // so the pointer is not dereferenced below.
        if (!glyphs)
            GTEST_SKIP() << "fonts not installed";
        engine = std::make_unique<AtlasTextEngine>(*glyphs, textures);
    }

    // Gathers the characters of one line in glyph order. Spaces place no glyph, so 'Gold for one'
    // reads back as 'Goldforone', and anything beyond ASCII shows as a tilde.
    static std::string Line(const TextLayout& layout, int line) {
        std::string text;
        for (const PlacedGlyph& glyph : layout.glyphs)
            if (glyph.line == line)
                text += glyph.codepoint < 0x80 ? static_cast<char>(glyph.codepoint) : '~';
        return text;
    }

    // The engine is built from the two members above it, so it is declared last and destroyed
    // first.
    HeadlessTextures textures;
    std::unique_ptr<GlyphSource> glyphs;
    std::unique_ptr<AtlasTextEngine> engine;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBox) {
    TextStyle style;
    style.overflow = TextOverflow::Wrap;
    // The box is one unit wider than the first three words, so they just fit and 'action' has to
    // go to the next line. A box height of 0 sets no limit on the lines.
    const float width = engine->Measure("Gold for one", style).x + 1;
    const TextLayout layout = engine->Layout("Gold for one action", style, {width, 0});
    ASSERT_EQ(layout.lineCount, 2);
    EXPECT_EQ(Line(layout, 0), "Goldforone");
    EXPECT_EQ(Line(layout, 1), "action");
    EXPECT_LE(layout.size.x, width);
    EXPECT_FALSE(layout.truncated);
    for (const PlacedGlyph& glyph : layout.glyphs)
        EXPECT_LE(glyph.max.x, width + 2);
    // Lines go down the box: line 1's ink lies below line 0's.
    EXPECT_LT(layout.glyphs.back().max.y, layout.glyphs.front().min.y);

    // With no box to wrap in, only the newline breaks the text.
    const TextLayout unbounded = engine->Layout("one\ntwo", style, {0, 0});
    EXPECT_EQ(unbounded.lineCount, 2);
}

TEST_F(TextLayoutTest, ShrinkToFitFindsTheLargestSizeThatFits) {
    TextStyle style;
    style.font = "title";
    style.size = 80;
    style.minSize = 20;
    style.overflow = TextOverflow::ShrinkToFit;
    const glm::vec2 box{300, 100};
    const TextLayout shrunk = engine->Layout("Legendary", style, box);
    EXPECT_LT(shrunk.fontSize, 80);
    EXPECT_GE(shrunk.fontSize, 20);
    EXPECT_LE(shrunk.size.x, box.x);
    EXPECT_EQ(shrunk.lineCount, 1);  // a word is never split to make it fit
    // Half a unit more must already be too wide, which shows that the search stopped close to the
    // largest size that fits. Overflow is used so that the measurement itself does not shrink the
    // text.
    TextStyle bigger = style;
    bigger.size = shrunk.fontSize + 0.5f;
    bigger.overflow = TextOverflow::Overflow;
    EXPECT_GT(engine->Measure("Legendary", bigger).x, box.x);

    // The style's own size is the ceiling, so a short word in a large box is not enlarged past 80.
    const TextLayout roomy = engine->Layout("Play", style, box);
    EXPECT_EQ(roomy.fontSize, 80);
    // A word that is too wide even at the minimum stays at 20 and is reported as truncated instead
    // of shrinking further.
    const TextLayout hopeless = engine->Layout("Supercalifragilistic", style, {40, 30});
    EXPECT_EQ(hopeless.fontSize, 20);
    EXPECT_TRUE(hopeless.truncated);
}

TEST_F(TextLayoutTest, EllipsisCutsTheLastLineThatFits) {
    TextStyle style;
    style.overflow = TextOverflow::Ellipsis;
    style.align = TextAlign::Left;
    // The box is exactly as wide as the first three words, so the ellipsis can only fit if some of
    // their letters give way to it.
    const float width = engine->Measure("Defend the castle", style).x;
    const TextLayout single = engine->Layout("Defend the castle from waves", style, {width, 0});
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_TRUE(single.truncated);
    EXPECT_EQ(single.glyphs.back().codepoint, U'\u2026');
    EXPECT_LE(single.glyphs.back().max.x, width + 1);

    // A one-line layout gives the height of a line. Two and a half of them have room for two whole
    // lines, so the ellipsis must end the second and no partial third may appear.
    const float lineHeight = engine->Layout("x", style, {0, 0}).size.y;
    const TextLayout twoLines =
        engine->Layout("one two three four five six seven", style, {width * 0.5f, lineHeight * 2.5f});
    EXPECT_EQ(twoLines.lineCount, 2);
    EXPECT_EQ(twoLines.glyphs.back().codepoint, U'\u2026');

    const TextLayout fits = engine->Layout("Defend", style, {width, 0});
    EXPECT_FALSE(fits.truncated);
}

TEST_F(TextLayoutTest, ColourTagsNestAndUnknownTagsStayText) {
    TextStyle style;
    style.color = Color::White();
    const TextLayout layout =
        engine->Layout("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e<b>", style, {0, 0});
    // Recognised tags place no glyphs, while the unknown one stays as three: five letters and
    // '<b>' make eight. A closing tag returns to the colour around it, so d is red again and e is
    // back to the style's white.
    ASSERT_EQ(layout.glyphs.size(), 8u);  // "abcde<b>"
    const Color expected[] = {Color::White(), Color::Hex("#ff0000"), Color::Hex("#00ff00"),
                              Color::Hex("#ff0000"), Color::White()};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layout.glyphs[i].color, expected[i]) << i;
    EXPECT_EQ(layout.glyphs[5].codepoint, U'<');
    EXPECT_EQ(StripMarkup("<color=#ffcb30>+15%</color> damage"), "+15% damage");
    // A price the player cannot pay is named by its colour.
    const TextLayout price = engine->Layout("<color=red>9</color>", style, {0, 0});
    ASSERT_EQ(price.glyphs.size(), 1u);
    // The name gives the game's own red, not the pure #ff0000.
    EXPECT_EQ(price.glyphs[0].color, Color::Hex("#f0484f"));
}

TEST_F(TextLayoutTest, MissingGlyphsComeFromTheFallbackFont) {
    for (const char* role : {"title", "body"}) {
        for (char32_t c : {U'\u2014', U'\u2192', U'\u00b1', U'\u00d7'}) {
            const GlyphInfo info = glyphs->Glyph(role, c);
            EXPECT_TRUE(info.found) << role << " " << static_cast<int>(c);
            EXPECT_GT(info.advance, 0);
        }
    }
    // The flag tells which font answered: the title font has no arrow and borrows it, but supplies
    // its own A.
    EXPECT_TRUE(glyphs->Glyph("title", U'\u2192').fallback);
    EXPECT_FALSE(glyphs->Glyph("title", U'A').fallback);
}

TEST_F(TextLayoutTest, AlignmentAndScaleMoveEveryGlyphQuad) {
    TextStyle style;
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Bottom;
    const TextLayout right = engine->Layout("Claim", style, {400, 200});
    // Box coordinates start at the lower left with y going up, so bottom alignment means a small y
    // and top alignment one near 200. The margins leave room for the space that a font keeps
    // around its letters.
    EXPECT_NEAR(right.glyphs.back().max.x, 400, 6);
    EXPECT_LT(right.glyphs.front().min.y, 20);
    style.align = TextAlign::Left;
    style.verticalAlign = TextVerticalAlign::Top;
    const TextLayout left = engine->Layout("Claim", style, {400, 200});
    EXPECT_LT(left.glyphs.front().min.x, 6);
    EXPECT_GT(left.glyphs.front().max.y, 170);

    // Headless drawing writes a quad per glyph, and the outline and drop copy one more each.
    style.outline = 3;
    style.dropShadow = 2;
    DrawList list;
    engine->Draw(list, left, style, {0, 0});
    // With both effects on, a glyph costs four quads, so the five letters of 'Claim' make 20.
    EXPECT_EQ(list.QuadCount(), left.glyphs.size() * 4);
    DrawList plain;
    TextStyle flat;
    // The style passed to Draw decides the effects, not the one used for the layout, so a plain
    // style brings the count back to one quad a glyph. Layout positions are scaled first and then
    // moved by the origin.
    engine->Draw(plain, left, flat, {100, 50}, 1.0f, 2.0f);
    ASSERT_EQ(plain.QuadCount(), left.glyphs.size());
    EXPECT_NEAR(plain.Vertices()[0].position.x, 100 + left.glyphs[0].min.x * 2, 3);
}

TEST_F(TextLayoutTest, AGlyphTurnsWithItsOutlineAboutTheMiddleOfItsBaseline) {
    TextStyle style;
    style.outline = 3;
    TextLayout layout = engine->Layout("gH", style, {0, 0});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    // Both sit on one baseline, the g hanging below it.
    EXPECT_EQ(layout.glyphs[0].baseline, layout.glyphs[1].baseline);
    EXPECT_LT(layout.glyphs[0].min.y, layout.glyphs[0].baseline - 2);
    EXPECT_NEAR(layout.glyphs[1].min.y, layout.glyphs[1].baseline, 2);

    const glm::vec2 origin{100, 50};
    const float scale = 2;
    DrawList straight;
    engine->Draw(straight, layout, style, origin, 1.0f, scale);
    // The angle is set on the finished layout, so it changes only how the glyph is drawn, not
    // where its neighbours sit.
    layout.glyphs[1].angle = glm::half_pi<float>();
    DrawList turned;
    engine->Draw(turned, layout, style, origin, 1.0f, scale);
    ASSERT_EQ(turned.Vertices().size(), straight.Vertices().size());
    // The outline quads come first, then the fills; the H is the second of each.
    const glm::vec2 pivot = origin + layout.glyphs[1].Foot() * scale;
    // Quads 0 and 1 are the outlines of g and H, and 2 and 3 their fills. Outline and fill must
    // turn about the same foot point, or they would come apart.
    for (const std::size_t quad : {1u, 3u}) {
        for (std::size_t k = quad * 4; k < quad * 4 + 4; ++k) {
            const glm::vec2 d = straight.Vertices()[k].position - pivot;
            // A quarter turn anticlockwise takes an offset (x, y) to (-y, x): a corner 3 right of
            // the pivot and 10 above it ends up 10 left and 3 above.
            const glm::vec2 expected = pivot + glm::vec2(-d.y, d.x);
            EXPECT_NEAR(turned.Vertices()[k].position.x, expected.x, 1e-3f) << k;
            EXPECT_NEAR(turned.Vertices()[k].position.y, expected.y, 1e-3f) << k;
        }
    }
    for (std::size_t k : {0u, 1u, 2u, 3u, 8u, 9u, 10u, 11u})  // the g is untouched
        EXPECT_EQ(turned.Vertices()[k].position, straight.Vertices()[k].position) << k;
}

}  // namespace
}  // namespace quorvane
