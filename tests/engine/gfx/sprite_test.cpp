/*
 * Tests sprites from the art files through to the finished draw list, with no display. The library
 * tests look pictures up by name and check the frames that come back, and what is logged for bad
 * names, tables and sizes. The quad tests hand a fixed frame to AddSprite and read the vertices it
 * writes to a DrawList. The builder tests fill a Scene, run one Build through a Camera and check
 * order and culling; the last test checks the camera's own conversions. Each test makes its own
 * objects, so the tests share only the art path.
 */
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/sprite_quads.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/gfx/texture_host.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

const std::string kArt = std::string(QUORVANE_TEST_CONTENT) + "/art";

TEST(SvgSpriteLibrary, AnswersSizesPivotsAndBordersHeadless) {
    HeadlessTextures textures;
    SvgSpriteLibrary sprites(kArt, 0.5f, textures, nullptr);
    const SpriteFrame part = sprites.Get("parts/body-tunic");
    EXPECT_TRUE(part.IsValid());
    EXPECT_EQ(part.size, glm::vec2(224, 224));
    // A pivot is a fraction of the picture's size, measured from the bottom: 16 of 224 units up
    // gives about 0.071.
    EXPECT_NEAR(part.pivot.y, 16.0f / 224, 1e-6);
    EXPECT_EQ(sprites.Get("icons/coin").pivot, glm::vec2(0.5f));
    EXPECT_EQ(sprites.Get("ui/button").border, glm::vec4(44));
    EXPECT_EQ(sprites.Get("ui/card").border, glm::vec4(0));
    // Size, pivot and border must all be answered without drawing a single picture.
    EXPECT_EQ(sprites.RasterisedCount(), 0);

    // A variant is a picture of its own; the same name is the same frame.
    const SpriteFrame red = sprites.Get("parts/body-tunic?3d9bff=f0484f");
    // Different uvs mean the variant has its own place in the atlas, while asking again for the
    // full name, suffix included, must find that same place.
    EXPECT_NE(red.uvMin, part.uvMin);
    EXPECT_EQ(sprites.Get("parts/body-tunic?3d9bff=f0484f").uvMin, red.uvMin);
    EXPECT_TRUE(sprites.Exists("parts/body-tunic?3d9bff=f0484f"));
    EXPECT_FALSE(sprites.Exists("parts/no-such-part"));
}

// A damaged border table costs the borders it spoils, never the start: an inset of the wrong type, a number
// beyond a float, deep nesting and a table that is no file are each logged.
TEST(SvgSpriteLibrary, ADamagedBorderTableIsLoggedAndSkipped) {
    const std::string good = R"("ui/pill": [1, 2, 3, 4])";
    const std::string tables[] = {
        "{" + good + R"(, "ui/button": [44, "wide", 44, 44]})",
        "{" + good + R"(, "ui/button": [44, 44, 1e39, 44]})",
        "{" + good + R"(, "ui/button": [44, 44, 44, )" + std::string(100'000, '[') +
            std::string(100'000, ']') + "]}",
        "",
    };
    for (const std::string& table : tables) {
        // The trace is cut to 60 characters because the nested table runs to some 200,000.
        SCOPED_TRACE(table.substr(0, 60));
        TempFolder folder;
        std::filesystem::create_directories(folder.Path("ui"));
        std::filesystem::copy_file(kArt + "/ui/button.svg", folder.Path("ui/button.svg"));
        // When the table text is empty, a named pipe takes the file's place. Opening a pipe to
        // read normally blocks until a writer comes, so a library that simply opened it would hang
        // the test here.
        if (table.empty())
            ASSERT_EQ(::mkfifo(folder.Path("borders.json").c_str(), 0644), 0);
        else
            std::ofstream(folder.Path("borders.json")) << table;
        // The capture starts before the library is built, so that anything logged during
        // construction is caught too.
        log::Capture logged;
        HeadlessTextures textures;
        SvgSpriteLibrary sprites(folder.Path(), 0.5f, textures, nullptr);
        // With the real table this picture has a border of 44, so a zero here means that the
        // damaged entry was not used even in part.
        EXPECT_EQ(sprites.Get("ui/button").border, glm::vec4(0));
        if (!table.empty()) {
            EXPECT_TRUE(logged.Contains("borders.json")) << "named";
        }
    }
}

TEST(SvgSpriteLibrary, ReportsAMissingPictureOnce) {
    HeadlessTextures textures;
    SvgSpriteLibrary sprites(kArt, 0.5f, textures, nullptr);
    log::Capture capture;
    EXPECT_FALSE(sprites.Get("icons/nothing").IsValid());
    EXPECT_FALSE(sprites.Get("icons/nothing").IsValid());
    EXPECT_FALSE(sprites.Get("icons/coin?zz=yy").IsValid());
    const std::string& text = capture.Text();
    // Three failed lookups give two lines: the first miss is logged, its repeat is silent, and the
    // bad variant of a picture that exists is a new name with a line of its own. Counting newlines
    // relies on each report taking one line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_TRUE(capture.Contains("icons/nothing"));
}

// A name from content never reaches outside the art folder, even to a picture that is there.
TEST(SvgSpriteLibrary, ANameThatLeavesTheArtFolderIsRefused) {
    HeadlessTextures textures;
    // The library is rooted one folder down, so that '../icons/coin' leads back to a file that
    // exists. The assertion on 'coin' proves it is there, which means the refusals below come from
    // the name and not from a missing picture.
    SvgSpriteLibrary sprites(kArt + "/icons", 0.5f, textures, nullptr);
    ASSERT_TRUE(sprites.Get("coin").IsValid());
    log::Capture capture;
    EXPECT_FALSE(sprites.Get("../icons/coin").IsValid());
    EXPECT_FALSE(sprites.Exists("../icons/coin"));
    EXPECT_FALSE(sprites.Get("/etc/hostname").IsValid());
    EXPECT_TRUE(capture.Contains("'../icons/coin': a picture's name stays inside the art folder"));
}

// The canvas-sized scenery on a window larger than the reference: a page holds it at a lower density.
TEST(SvgSpriteLibrary, APictureLargerThanAPageIsRasterisedToFitOne) {
    HeadlessTextures textures;
    // At a density of 16 the 1920-unit height would need 30720 pixels, so the library has to
    // settle for less.
    SvgSpriteLibrary sprites(kArt, 16.0f, textures, nullptr);
    log::Capture capture;
    const SpriteFrame rays = sprites.Get("scenery/rays");
    ASSERT_TRUE(rays.IsValid()) << capture.Text();
    EXPECT_EQ(rays.size, glm::vec2(1080, 1920)) << "drawn at its own size all the same";
    const float page = static_cast<float>(sprites.GetAtlas().PageSize());
    const float most = static_cast<float>(sprites.GetAtlas().LargestSide());
    // The v coordinate falls as y rises, so the height is uvMin.y less uvMax.y. The longer side
    // fills the atlas limit and the width keeps the proportions: a limit of 2048, for example,
    // would give 1152 across. One pixel is allowed for rounding.
    EXPECT_NEAR((rays.uvMin.y - rays.uvMax.y) * page, most, 1);
    EXPECT_NEAR((rays.uvMax.x - rays.uvMin.x) * page, most * 1080 / 1920, 1);
}

// Builds the frame that the quad and culling tests share. Borders of 44 on a 128-unit square leave
// a middle of 40, and v runs from 1 at the bottom to 0 at the top.
SpriteFrame Frame() {
    SpriteFrame frame;
    frame.texture = 7;
    frame.size = {128, 128};
    frame.border = {44, 44, 44, 44};
    frame.uvMin = {0, 1};
    frame.uvMax = {1, 0};
    return frame;
}

TEST(AddSprite, SimpleFlipsAboutThePivot) {
    DrawList list;
    SpriteQuad quad;
    quad.size = {2, 1};
    quad.pivot = {0.25f, 0};
    AddSprite(list, Frame(), Affine2{{10, 0}}, quad);
    quad.flipX = true;
    AddSprite(list, Frame(), Affine2{{10, 0}}, quad);
    const auto& v = list.Vertices();
    ASSERT_EQ(v.size(), 8u);
    // Vertex 0 of a quad is its lower left corner and vertex 2 the opposite one. A quarter of the
    // width 2 lies left of the pivot, so the quad spans 9.5 to 11.5; flipped, it runs from 10.5 to
    // 8.5. The flip moves positions and leaves the uvs with their vertices.
    EXPECT_EQ(v[0].position, glm::vec2(9.5f, 0));
    EXPECT_EQ(v[2].position, glm::vec2(11.5f, 1));
    EXPECT_EQ(v[4].position, glm::vec2(10.5f, 0));  // the left edge mirrored through x = 10
    EXPECT_EQ(v[6].position, glm::vec2(8.5f, 1));
    EXPECT_EQ(v[4].uv, v[0].uv);
}

TEST(AddSprite, AWholeSpriteDrawsOnlyItsInk) {
    SpriteFrame frame = Frame();
    frame.ink = {0.25f, 0.5f, 0.75f, 1.0f};
    SpriteQuad quad;
    quad.size = {4, 4};
    quad.pivot = {0.5f, 0};
    DrawList list;
    AddSprite(list, frame, {}, quad);
    const auto& v = list.Vertices();
    // The ink is given as fractions of the box, lower corner first. The box spans x from -2 to 2
    // and y from 0 to 4, so ink of 0.25 to 0.75 across and 0.5 to 1 up covers x from -1 to 1 and y
    // from 2 to 4.
    EXPECT_EQ(v[0].position, glm::vec2(-1, 2));
    EXPECT_EQ(v[2].position, glm::vec2(1, 4));
    EXPECT_EQ(v[0].uv, glm::vec2(0.25f, 0.5f));  // the frame's uvs run from (0, 1) to (1, 0)
    EXPECT_EQ(v[2].uv, glm::vec2(0.75f, 0));
    // Dissolving, it keeps the same rectangle but measures the centre across the whole box.
    DrawList dissolving;
    quad.effects.dissolve = 0.5f;
    AddSprite(dissolving, frame, {}, quad);
    EXPECT_EQ(dissolving.Vertices()[0].position, v[0].position);
    EXPECT_EQ(dissolving.Vertices()[0].local, DissolveLocal({0.25f, 0.5f}, {0.5f, 0.5f}));
}

TEST(AddSprite, SlicedKeepsCornersAndTiledRepeats) {
    DrawList list;
    SpriteQuad quad;
    quad.size = {4, 2};
    quad.pivot = {0, 0};
    quad.mode = SpriteDrawMode::Sliced;
    quad.artScale = 0.01f;
    AddSprite(list, Frame(), {}, quad);
    // Nine quads are the three by three grid that the borders cut. At 0.01 units per art unit the
    // corners take 0.44 each way, and the middle stretches over the remaining 3.12 by 1.12.
    ASSERT_EQ(list.QuadCount(), 9u);
    EXPECT_EQ(list.Batches().size(), 1u);
    const auto& v = list.Vertices();
    EXPECT_NEAR(v[2].position.x, 0.44f, 1e-6);  // the corner keeps its 44 art units
    EXPECT_NEAR(v[2].uv.x, 44.0f / 128, 1e-6);
    EXPECT_NEAR(v.back().position.y, 2.0f, 1e-6);

    DrawList tiles;
    quad.mode = SpriteDrawMode::Tiled;
    quad.size = {3.2f, 1.28f};
    AddSprite(tiles, Frame(), {}, quad);
    // One tile is 128 * 0.01 = 1.28 units wide, and 3.2 / 1.28 = 2.5. Vertex 9 is the second
    // vertex of the third quad, on its right edge, where half a tile ends at u = 0.5.
    EXPECT_EQ(tiles.QuadCount(), 3u);                   // 2.5 tiles across, one up
    EXPECT_NEAR(tiles.Vertices()[9].uv.x, 0.5f, 1e-5);  // the last tile is cut, not squeezed
}

// Appends its id when it is drawn and writes no quads, so the log is the order in which the
// builder visited the drawables.
class Marker : public Drawable {
  public:
    Marker(std::vector<int>& log, int id) : _log(log), _id(id) {}
    void Draw(DrawContext&) override { _log.push_back(_id); }

  private:
    std::vector<int>& _log;
    int _id;
};

TEST(FrameBuilder, OrdersBySortingOrderThenDepthThenCreation) {
    Scene scene("Order");
    Camera& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    std::vector<int> drawn;
    const auto add = [&](int id, int order, float z) {
        Node& node = scene.CreateNode("n" + std::to_string(id));
        node.SetLocalPosition({0, 0, z});
        node.AddComponent<Marker>(drawn, id).SetSortingOrder(order);
        return &node;
    };
    add(0, 0, 1);
    add(1, 0, 3);  // farther up the field: drawn before 0
    add(2, -1, 0);
    add(3, 0, 1);  // level with 0: after it, being newer
    add(4, 5, 0)->SetActive(false);
    Node* hidden = add(5, 0, 0);
    hidden->GetComponent<Marker>()->SetEnabled(false);
    DrawList list;
    FrameBuilder builder;
    builder.Build(scene, camera, list);
    // Id 2 comes first for its lower sorting order. Of those at order 0, id 1 has the greatest z,
    // and 0 and 3 tie on z and fall back to creation order. Id 4 sits on an inactive node and 5 is
    // a disabled component, so neither is drawn.
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 0, 3}));
    // The camera gets its pass and its clear colour even though the markers wrote nothing to the
    // list.
    ASSERT_EQ(list.Passes().size(), 1u);
    EXPECT_EQ(list.Passes()[0].clearColor, camera.Background());
}

TEST(FrameBuilder, CullsSpritesOutsideTheView) {
    Scene scene("Cull");
    Camera& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    SpriteFrame frame = Frame();
    for (float x : {0.0f, 4.0f, 40.0f}) {
        Node& node = scene.CreateNode("s");
        node.SetLocalPosition({x, 0, 0});
        node.AddComponent<SpriteRenderer>().SetFrame(frame);
    }
    DrawList list;
    FrameBuilder builder;
    builder.Build(scene, camera, list);
    // The sprite at x = 40 lies far outside the view. Drawn and culled together account for the
    // three sprites, and the culled one adds no quad.
    EXPECT_EQ(builder.DrawnCount(), 2u);
    EXPECT_EQ(builder.CulledCount(), 1u);
    EXPECT_EQ(list.QuadCount(), 2u);
}

TEST(Camera, ConvertsBetweenWorldViewportAndScreen) {
    Scene scene("Camera");
    Node& node = scene.CreateNode("Camera");
    node.SetLocalPosition({2, 7, -3});  // height does not matter to a camera looking down
    Camera& camera = node.AddComponent<Camera>();
    camera.SetOrthographicSize(8);
    camera.SetViewportSize({540, 960});
    // The orthographic size is half the view's height, so 16 units cover 960 pixels, or 60 pixels
    // a unit, and 540 pixels cover 9 units. World z runs up the screen, while screen y counts down
    // from the top.
    EXPECT_EQ(camera.WorldToViewport({2, 0, -3}), glm::vec2(0.5f));
    EXPECT_EQ(camera.WorldToScreen({2, 0, 5}), glm::vec2(270, 0));  // the top edge
    EXPECT_EQ(camera.WorldToScreen({2 - 4.5f, 0, -11}), glm::vec2(0, 960));
    // Pixel (135, 240) lies 135 left of the centre and 240 above it, which is 2.25 and 4 units,
    // giving x = -0.25 and z = 1. The point comes back on the plane y = 0, whatever the camera's
    // height.
    const glm::vec3 back = camera.ScreenToWorld({135, 240});
    EXPECT_NEAR(back.x, 2 - 2.25f, 1e-5);
    EXPECT_NEAR(back.z, 1, 1e-5);
    EXPECT_EQ(back.y, 0);
    EXPECT_NEAR(camera.UnitsPerPixel(), 16.0f / 960, 1e-7);
    // The projection takes world x and z as x and y. The upper right corner of the view, 4.5
    // across and 8 up from the camera, must land on clip (1, 1).
    const glm::vec4 clip = camera.Projection() * glm::vec4(2 + 4.5f, -3 + 8, 0, 1);
    EXPECT_NEAR(clip.x, 1, 1e-6);
    EXPECT_NEAR(clip.y, 1, 1e-6);
}

}  // namespace
}  // namespace quorvane
