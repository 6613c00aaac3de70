/*
 * Checks the vertices, colours, batches and projection that widgets leave in a draw list. A test
 * builds nodes under the fixture's canvas, sets up a component, draws and compares corners in
 * canvas units, with y upwards and 1080 by 1920 units to the window. Drawing also brings pending
 * layout changes up to date, so a size set just before a draw already shows in the list. The fake
 * text engine and fake sprites supply fixed glyph widths, insets and picture sizes, from which the
 * expected numbers follow.
 */
#include "engine/gfx/draw_list.h"
#include "engine/widgets/draw_canvases.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/polyline.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "engine/widgets/world_anchor.h"
#include "widget_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quorvane::testing {
namespace {

class GraphicsTest : public WidgetTest {
  protected:
    DrawList Draw() {
        DrawList list;
        DrawCanvases(scene, list, {540, 960});
        return list;
    }
    // The corners of quad `index`: bottom-left, then anticlockwise.
    static std::array<glm::vec2, 4> Quad(const DrawList& list, std::size_t index) {
        // A quad's six indices form two triangles, and positions 0, 1, 2 and 5 name its four
        // different corners. This holds only for lists made of quads, so the radial fill and the
        // polylines are checked through their vertices instead.
        const auto& v = list.Vertices();
        const auto& i = list.Indices();
        return {v[i[index * 6]].position, v[i[index * 6 + 1]].position, v[i[index * 6 + 2]].position,
                v[i[index * 6 + 5]].position};
    }
};

TEST_F(GraphicsTest, NineSliceKeepsItsInsetsAndShrinksThemWhenTooBig) {
    RectTransform& panel = Add(Root(), "Panel", {540, 960}, {300, 200});
    panel.GetNode().AddComponent<Image>("panel", ImageType::Sliced);
    DrawList list = Draw();
    ASSERT_EQ(list.QuadCount(), 9u);
    // A 300 by 200 panel centred at (540, 960) spans (390, 860) to (690, 1060). Quad 0 is its
    // bottom-left corner piece and quad 4 the middle one.
    EXPECT_EQ(Quad(list, 0)[0], glm::vec2(390, 860));
    EXPECT_EQ(Quad(list, 0)[2], glm::vec2(390 + 44, 860 + 44));
    EXPECT_EQ(Quad(list, 4)[2], glm::vec2(690 - 44, 1060 - 44)) << "the middle stretches";
    // Index 2 is the top-right corner of quad 0, where the 44-pixel inset of the 128-pixel picture
    // ends.
    EXPECT_NEAR(list.Vertices()[list.Indices()[2]].uv.x, 44.0f / 128, 1e-6f);
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, 3u);

    // Two insets of 44 need 88 units but only 60 are there, so both shrink to 30 and meet at x =
    // 540. The middle column then has no width and is dropped, which leaves two columns of three
    // pieces.
    panel.SetSizeDelta({60, 200});
    list = Draw();
    EXPECT_EQ(list.QuadCount(), 6u) << "no middle column left";
    EXPECT_EQ(Quad(list, 0)[2].x, 540.0f) << "insets of 30 each";
}

TEST_F(GraphicsTest, FilledImagesDrawTheirShare) {
    RectTransform& bar = Add(Root(), "Bar", {540, 960}, {400, 100});
    auto& image = bar.GetNode().AddComponent<Image>("icon");
    image.SetFill(FillMethod::Horizontal, 0.25f);
    DrawList list = Draw();
    ASSERT_EQ(list.QuadCount(), 1u);
    // The bar spans x 340 to 740, and a quarter of its 400 units is 100. The picture is cut rather
    // than squeezed, so u at the new right edge is 0.25 too.
    EXPECT_EQ(Quad(list, 0)[1], glm::vec2(340 + 100, 910));
    EXPECT_FLOAT_EQ(list.Vertices()[1].uv.x, 0.25f);

    image.SetFillFromEnd(true);
    // Filling from the end keeps the right edge at 740 and moves the left one to 640.
    EXPECT_EQ(Quad(Draw(), 0)[0], glm::vec2(740 - 100, 910));

    image.SetFillAmount(0);
    // An empty fill adds no vertices at all, not even a quad without width.
    EXPECT_EQ(Draw().Vertices().size(), 0u);

    // Half a clock from the top, clockwise: through the two right corners down to the bottom.
    bar.SetSizeDelta({200, 200});
    image.SetFillFromEnd(false);
    image.SetFill(FillMethod::Radial, 0.5f);
    list = Draw();
    const auto& v = list.Vertices();
    // The fan has the centre, the top middle, two corners and the bottom middle. Its three
    // triangles share the centre and take nine indices.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(list.Indices().size(), 9u);
    EXPECT_EQ(v[0].position, glm::vec2(540, 960));
    EXPECT_NEAR(v[1].position.x, 540, 1e-3f);
    EXPECT_NEAR(v[1].position.y, 1060, 1e-3f);
    EXPECT_NEAR(v[2].position.x, 640, 1e-3f);
    EXPECT_NEAR(v[2].position.y, 1060, 1e-3f);
    EXPECT_NEAR(v[3].position.y, 860, 1e-3f);
    EXPECT_NEAR(v[4].position.x, 540, 1e-3f);
    EXPECT_NEAR(v[4].position.y, 860, 1e-3f);
}

TEST_F(GraphicsTest, PreserveAspectCentresThePicture) {
    auto& image = Add(Root(), "Icon", {540, 960}, {100, 100}).GetNode().AddComponent<Image>("icon");
    image.SetPreserveAspect(true);
    const auto quad = Quad(Draw(), 0);
    // The icon is 64 by 32, twice as wide as high, so a 100 by 100 square holds it at 100 by 50.
    // The spare 50 is split evenly, which puts it at y 935 to 985.
    EXPECT_EQ(quad[0], glm::vec2(490, 935));
    EXPECT_EQ(quad[2], glm::vec2(590, 985));
}

TEST_F(GraphicsTest, ShadowsGoUnderAndGroupsFadeEverything) {
    RectTransform& card = Add(Root(), "Card", {540, 960}, {200, 300});
    card.GetNode().AddComponent<Image>("panel", ImageType::Simple).SetColor(Color{1, 0, 0, 1});
    auto& shadow = card.GetNode().AddComponent<Shadow>(Color{0, 0, 0, 0.8f});
    card.GetNode().AddComponent<CanvasGroup>().SetAlpha(0.5f);

    DrawList list = Draw();
    ASSERT_EQ(list.QuadCount(), Shadow::kLayers + 1u);
    // The shadow's alpha is multiplied by the group's and shared evenly among the layers. The
    // image is last in the list, so it covers them, and its own alpha is just the group's 0.5.
    const std::uint32_t shadowLayer = Color{0, 0, 0, 0.8f * 0.5f / Shadow::kLayers}.ToRgba8();
    EXPECT_EQ(list.Vertices()[0].color, shadowLayer);
    EXPECT_EQ(list.Vertices().back().color, (Color{1, 0, 0, 0.5f}).ToRgba8());
    EXPECT_LT(Quad(list, 0)[0].x, Quad(list, Shadow::kLayers - 1)[0].x) << "the widest layer first";

    shadow.SetColor(Color::White());
    EXPECT_EQ(Draw().Vertices()[0].color, (Color{1, 1, 1, 0.5f / Shadow::kLayers}).ToRgba8());
    // Alpha 0 on the group removes the shadow layers as well as the image from the list.
    card.GetNode().GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(Draw().QuadCount(), 0u);
}

TEST_F(GraphicsTest, TextTurnsWithItsNodeAndGlyphsCanBeNudged) {
    TextStyle style;
    style.size = 40;
    style.align = TextAlign::Left;
    RectTransform& label = Add(Root(), "Label", {540, 960}, {200, 40});
    auto& caption = label.GetNode().AddComponent<Text>("<color=#ff0000>ab</color>c", style);
    canvas->RebuildLayout();
    EXPECT_EQ(caption.PlainText(), "abc");
    ASSERT_EQ(caption.GlyphCount(), 3u);

    caption.SetGlyphOffset(1, {0, 10});
    DrawList list = Draw();
    ASSERT_EQ(list.QuadCount(), 3u);
    EXPECT_EQ(list.Batches()[0].texture, FakeTextEngine::kTexture);
    // The label's bottom-left is (440, 940) and glyphs are 20 wide at size 40, so the second
    // starts at x = 460. Only that one is lifted by 10.
    EXPECT_EQ(Quad(list, 0)[0], glm::vec2(440, 940));
    EXPECT_EQ(Quad(list, 1)[0], glm::vec2(460, 950));

    label.SetRotation(90);
    caption.SetAlpha(0.5f);
    list = Draw();
    // The first glyph's corner lies (-100, -20) from the label's centre. A quarter turn
    // counter-clockwise takes that to (20, -100), hence (560, 860).
    EXPECT_NEAR(Quad(list, 0)[0].x, 560, 1e-3f);
    EXPECT_NEAR(Quad(list, 0)[0].y, 860, 1e-3f);
    // Alpha is the top byte of the packed colour, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(list.Vertices()[0].color >> 24, 128u);
}

TEST_F(GraphicsTest, TextIsLaidOutAgainOnlyWhenSomethingChanged) {
    RectTransform& label = Add(Root(), "Label", {540, 960}, {300, 40});
    label.GetNode().AddComponent<ContentSizeFitter>(false, true);
    auto& caption = label.GetNode().AddComponent<Text>("Gold 100");
    Draw();
    // The first draw has to lay the text out, so counting starts after it. The counter is not
    // reset again, and the later numbers are running totals.
    text.layoutCalls = 0;
    Draw();
    canvas->RebuildLayout();
    EXPECT_EQ(text.layoutCalls, 0);

    caption.SetText("Gold 1000");
    Draw();
    EXPECT_EQ(text.layoutCalls, 2) << "once for its height, once to draw";
    // The laid-out glyphs carry their colour, so a new colour costs one layout for drawing, but
    // the height need not be measured again.
    caption.SetColor(Color{1, 0, 0, 1});
    Draw();
    EXPECT_EQ(text.layoutCalls, 3);
    // A new width can change the wrapping, so height and glyphs are both worked out again: 3 + 2 =
    // 5.
    label.SetSizeDelta({400, 40});
    Draw();
    EXPECT_EQ(text.layoutCalls, 5);
}

TEST_F(GraphicsTest, TextsFitTheirRectangle) {
    TextStyle style;
    style.size = 40;
    style.minSize = 20;
    style.overflow = TextOverflow::ShrinkToFit;
    RectTransform& label = Add(Root(), "Label", {540, 960}, {200, 40});
    auto& caption = label.GetNode().AddComponent<Text>("Twelve chars", style);
    ASSERT_TRUE(RebuildLayout(caption.GetNode()));
    // At 40, 38, 36 and 34 a line holds 10, 10, 11 and 11 glyphs, too few for these 12, and two
    // lines are too high. At 32 a glyph is 16 wide and 200 / 16 leaves room for 12.
    EXPECT_EQ(caption.Layout().fontSize, 32) << "shrunk until it fits on one line of 200 by 40";

    style.overflow = TextOverflow::Ellipsis;
    caption.SetStyle(style);
    EXPECT_TRUE(caption.Layout().truncated);
    // Ten glyphs of 20 fit into 200: the first nine characters, the space among them, and the one
    // that marks the cut.
    EXPECT_EQ(caption.GlyphCount(), 10u);
}

TEST_F(GraphicsTest, PolylinesMitreTheirCorners) {
    auto& line = Add(Root(), "Path", {540, 960}, {10, 10}).GetNode().AddComponent<Polyline>();
    line.SetPoints({{0, 0}, {100, 0}, {100, 100}});
    line.SetThickness(10);
    DrawList list = Draw();
    const auto& v = list.Vertices();
    // Each point gives two vertices, and each of the two segments is a quad of six indices.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(list.Indices().size(), 12u);
    // The corner's two vertices: the outer one reaches out on both sides, the inner one is cut in.
    EXPECT_NEAR(v[3].position.x, 540 + 105, 1e-3f) << "the outer corner reaches out on both sides";
    // Point (100, 0) is canvas (640, 960). Half the thickness is 5, so the outer vertex is (645,
    // 955) and the inner one (635, 965).
    EXPECT_NEAR(v[3].position.y, 960 - 5, 1e-3f);
    EXPECT_NEAR(v[2].position.x, 540 + 95, 1e-3f);
    EXPECT_NEAR(v[2].position.y, 960 + 5, 1e-3f);

    line.SetClosed(true);
    // Closing adds a third segment from the last point back to the first: 3 * 6 indices.
    EXPECT_EQ(Draw().Indices().size(), 18u);
}

TEST_F(GraphicsTest, ThePassProjectsCanvasUnitsOntoTheWindow) {
    AddImage(Root(), "Dot", {10, 10}, {4, 4});
    canvas->SetScreen({1000, 1000});  // banded: 1440 units wide, 125 pixels either side
    DrawList list;
    DrawCanvases(scene, list, {1000, 1000});
    ASSERT_EQ(list.Passes().size(), 1u);
    const glm::mat4& projection = list.Passes()[0].projection;
    const glm::vec4 left = projection * glm::vec4(0, 0, 0, 1);
    const glm::vec4 right = projection * glm::vec4(1440, 1920, 0, 1);
    // The canvas starts 125 pixels into a window of 1000, and 125 / 1000 * 2 - 1 = -0.75. In
    // height it fills the window, so y runs the whole way from -1 to 1.
    EXPECT_NEAR(left.x, -0.75f, 1e-5f);
    EXPECT_NEAR(left.y, -1.0f, 1e-5f);
    EXPECT_NEAR(right.x, 0.75f, 1e-5f);
    EXPECT_NEAR(right.y, 1.0f, 1e-5f);
}

TEST_F(GraphicsTest, WorldAnchoredBarFollowsItsTarget) {
    auto toWindow = [](const glm::vec3& p) -> std::optional<glm::vec2> {
        // A projection may refuse a point by returning nothing. The points in this test have y = 0
        // and get a position.
        if (p.y < 0)
            return std::nullopt;
        return glm::vec2(p.x * 10, 960 - p.z * 10);
    };
    Node& unit = scene.CreateNode("Unit");
    unit.SetLocalPosition({20, 0, 30});
    RectTransform& bar = Add(Root(), "HealthBar", {0, 0}, {100, 20});
    bar.GetNode().AddComponent<WorldAnchor>(toWindow).Follow(&unit, {0, 0, 2});
    canvas->RebuildLayout();
    // The offset makes the followed point (20, 0, 32), which projects to window (200, 960 - 320).
    // Doubled and flipped, that is canvas (400, 640).
    EXPECT_EQ(bar.CanvasPosition(), glm::vec2(400, 640)) << "window (200, 640) is canvas (400, 640)";

    unit.SetLocalPosition({30, 0, 30});
    Step();
    EXPECT_EQ(bar.CanvasPosition(), glm::vec2(600, 640));
    unit.Destroy();
    Step();
    canvas->RebuildLayout();
    EXPECT_EQ(bar.CanvasPosition(), glm::vec2(600, 640)) << "stays where its target was last";
}

}  // namespace
}  // namespace quorvane::testing
