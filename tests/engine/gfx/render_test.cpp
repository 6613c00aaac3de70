// Draws a scene off screen and checks the pixels; skipped where no GL context can be had.

#include "engine/base/log.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/atlas_text_engine.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/spline.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/gfx/unit_rig.h"
#include "engine/platform/font_source.h"
#include "engine/platform/png_file.h"
#include "engine/platform/svg_rasterizer.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace quorvane {
namespace {

const std::string kContent = QUORVANE_TEST_CONTENT;

// Opens an off-screen window anew for each test. A skip in SetUp also keeps the test body from
// running, so the tests can use the window without checking it.
class OffscreenRender : public testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa keeps allocations past its unloading, which the leak checker cannot tell from ours.
        GTEST_SKIP() << "the GL driver is not checked under the address sanitizer";
#endif
        WindowOptions options;
        options.offscreen = true;
        options.size = glm::ivec2(540, 960);
        window = Window::Open(options);
        if (!window)
            GTEST_SKIP() << "no GL context off screen";
    }

    // Reads one pixel by screen position, x from the left and y from the top, at 4 bytes a pixel.
    // Fractions are cut off, and the point must lie inside the image.
    static glm::u8vec4 At(const Bitmap& image, glm::vec2 screen) {
        const std::uint8_t* p = image.Row(static_cast<int>(screen.y)) + static_cast<int>(screen.x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<Window> window;
};

TEST_F(OffscreenRender, TwelveRigsBuildingsAndIcons) {
    Scene scene("Showcase");
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 0, 0});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(10.5f);
    camera.SetViewportSize({540, 960});

    auto rasterizer = CreateSvgRasterizer();
    // World units per art unit divided by world units per pixel gives pixels per art unit, so
    // sprites are rasterized at the size they are shown. The camera's size and viewport are
    // therefore set before this line.
    SvgSpriteLibrary sprites(kContent + "/art", kWorldUnitsPerArtUnit / camera.UnitsPerPixel(),
                             window->GetRenderer(), rasterizer.get());
    scene.Services().Set<SpriteLibrary>(&sprites);

    std::vector<RigRecord> rigs;
    // A rig that fails to load is left out here, and the count below turns that into a failure.
    for (const char* name : {"archer", "blackguard", "bonearcher", "goblin", "king", "knight", "mage", "orc",
                             "shaman", "skeleton", "viking", "warlord"})
        if (auto rig = LoadRigRecord(kContent + "/rigs/" + name + ".json"))
            rigs.push_back(std::move(*rig));
    ASSERT_EQ(rigs.size(), 12u);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        // The node is named after the rig's guid, which is how the skeleton is found again further
        // down.
        Node& unit = scene.CreateNode(rigs[i].guid);
        // Six rigs to a row: i = 7 is column 1 of row 1, so x is -4.8 + 1.95 = -2.85 and z is 5.6
        // - 3 = 2.6.
        unit.SetLocalPosition(
            {-4.8f + 1.95f * static_cast<float>(i % 6), 0, 5.6f - 3.0f * static_cast<float>(i / 6)});
        Animator& animator = unit.AddComponent<Animator>();
        // Every third rig winds up for an attack while the others walk, so both poses appear in
        // the picture. The growing cycle offset keeps the walkers out of step with each other.
        animator.SetBool("IsMove", i % 3 != 2);
        animator.SetFloat("CycleOffset", 0.13f * static_cast<float>(i));
        if (i % 3 == 2)
            animator.SetBool("IsPreparingAttack", true);
        unit.AddComponent<UnitRig>(rigs[i]);
    }
    const char* buildings[] = {"buildings/barracks", "buildings/archer-tower", "buildings/mage-tower"};
    for (int i = 0; i < 3; ++i) {
        // Cuts the 10 characters of "buildings/", leaving names such as "mage-tower" that Find
        // looks up below.
        Node& building = scene.CreateNode(std::string(buildings[i]).substr(10));
        building.SetLocalPosition({-3.6f + 3.6f * static_cast<float>(i), 0, -2.4f});
        // The shadow sits on a child node so that its scale of 1.6 does not enlarge the building
        // too.
        building.AddChild("Shadow")
            .AddComponent<SpriteRenderer>("props/shadow")
            .GetNode()
            .SetLocalScale(1.6f);
        building.AddComponent<SpriteRenderer>(buildings[i]);
    }
    Node& castle = scene.CreateNode("Castle");
    castle.SetLocalPosition({0, 0, -7.6f});
    castle.AddComponent<SpriteRenderer>("buildings/castle");
    const char* icons[] = {"icons/coin", "icons/gem",   "icons/heart",
                           "icons/star", "icons/chest", "icons/trophy"};
    for (int i = 0; i < 6; ++i) {
        Node& icon = scene.CreateNode(std::string(icons[i]).substr(6));
        icon.SetLocalPosition({-4.8f + 1.92f * static_cast<float>(i), 0, 9.2f});
        icon.AddComponent<SpriteRenderer>(icons[i]).SetSortingOrder(10);
    }
    // The material amounts: a hit flash, an inactive (grey, whitened) building, a dissolve from a corner.
    scene.Find("rig.skeleton")->GetComponent<UnitRig>()->SetFlashAmount(0.7f);
    SpriteRenderer& inactive = *scene.Find("mage-tower")->GetComponent<SpriteRenderer>();
    inactive.SetSaturation(0);
    inactive.SetWhiteAmount(0.5f);
    scene.Find("archer-tower")->GetComponent<SpriteRenderer>()->SetDissolve(0.45f, {0.5f, 0.9f});

    ParticleSettings sparks;
    sparks.startColor = Color::Hex("#ffcb30");
    sparks.endColor = Color::Hex("#f0484f").WithAlpha(0);
    sparks.rate = 40;
    sparks.speed = {1.0f, 2.5f};
    sparks.size = {0.15f, 0.3f};
    Node& sparkNode = scene.CreateNode("Sparks");
    sparkNode.SetLocalPosition({3.6f, 0, -1.0f});
    sparkNode.AddComponent<ParticleSystem>(sparks, 11).SetSortingOrder(5);
    Node& puddle = scene.CreateNode("Puddle");
    puddle.SetLocalPosition({-3.6f, 0, -4.3f});
    ClosedSpline& outline = puddle.AddComponent<ClosedSpline>();
    outline.SetPoints(
        {{1.2f, 0, 0}, {0.3f, 0, 0.5f}, {-1.1f, 0, 0.35f}, {-0.9f, 0, -0.4f}, {0.4f, 0, -0.55f}});
    LineRenderer& ring = puddle.AddComponent<LineRenderer>();
    // Sampled after the puddle has been placed, because SampleWorld takes the node's position into
    // account. The last value of the style closes the ring from the last of the 48 samples to the
    // first.
    ring.SetPoints(outline.SampleWorld(48));
    ring.Style() = {0.12f, 0.12f, Color::Hex("#5ff0ff"), Color::Hex("#5ff0ff"), true};
    ring.SetSortingOrder(-1);
    Node& button = scene.CreateNode("Button");
    button.SetLocalPosition({0, 0, -9.6f});
    SpriteRenderer& slice = button.AddComponent<SpriteRenderer>("ui/button");
    slice.SetDrawMode(SpriteDrawMode::Sliced);
    slice.SetSize({5.0f, 1.2f});
    slice.SetSortingOrder(10);

    // A third of a second lets the rigs leave their rest pose and gives time for about 13 sparks
    // at 40 a second.
    for (int frame = 0; frame < 20; ++frame)
        scene.Step(1.0f / 60.0f);
    log::Capture quiet;
    DrawList list;
    // The interface's pass over the 1080x1920 canvas, drawn at this screen's half size.
    auto glyphs = CreateFontGlyphSource();
    ASSERT_TRUE(glyphs);
    AtlasTextEngine text(*glyphs, window->GetRenderer(), 0.5f);
    const auto write = [&](std::string_view line, TextStyle style, glm::vec2 at, glm::vec2 box) {
        text.Draw(list, text.Layout(line, style, box), style, at);
    };
    const auto canvas = [&] {
        DrawPass pass;
        // The vectors are the matrix's columns: x from 0 to 1080 and y from 0 to 1920 map to -1 to
        // 1, with the origin at the bottom left and y up. For example, x = 540 gives 540 * 2 /
        // 1080 - 1 = 0.
        pass.projection = glm::mat4(glm::vec4(2.0f / 1080, 0, 0, 0), glm::vec4(0, 2.0f / 1920, 0, 0),
                                    glm::vec4(0, 0, 1, 0), glm::vec4(-1, -1, 0, 1));
        list.BeginPass(pass);
        TextStyle title;
        title.font = "title";
        title.size = 62;
        title.outline = 6.2f;
        title.dropShadow = 4.34f;
        write("Wave 3/10", title, {0, 1080}, {1080, 120});
        title.size = 80;
        title.outline = 8;
        title.dropShadow = 5.6f;
        write("Play", title, {290, 10}, {500, 150});
        TextStyle body;
        body.size = 32;
        body.color = Color::Hex("#fff3d6");
        write("<color=#ffcb30>+15%</color> damage \u2014 2\u00d7 speed \u2192 \u00b13 range", body, {0, 230},
              {1080, 60});
        TextStyle box = body;
        box.overflow = TextOverflow::Ellipsis;
        box.align = TextAlign::Left;
        // The clip is given as two corners, the text as a position and a size: 40 + 440 = 480 and
        // 150 + 60 = 210, so both describe the same box.
        list.PushClip({{40, 150}, {480, 210}});
        write("A long sentence that cannot fit in its little box", box, {40, 150}, {440, 60});
        list.PopClip();
    };
    // The order matters. The scene goes into the list first so that the interface lies over it.
    // Building the list is also what puts sprites and glyphs into their atlases, so both flushes
    // come after it and before Render, which would otherwise draw from textures that lack the new
    // pixels.
    FrameBuilder(&sprites).Build(scene, camera, list);
    canvas();
    sprites.Flush();
    text.Flush();
    window->GetRenderer().Render(list);
    const Bitmap shot = window->GetRenderer().ReadPixels();
    EXPECT_FALSE(quiet.Contains("error"));

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "quorvane-showcase.png").string();
    std::string error;
    // The picture is saved before the colour checks, so it is there to look at when one of them
    // fails.
    ASSERT_TRUE(SavePng(shot, path, error)) << error;
    std::printf("showcase: %s\n", path.c_str());

    // The background shows where nothing stands, ink outlines and the gold of the button where things do.
    const Color background = camera.Background();
    const glm::u8vec4 empty = At(shot, {4, 480});
    EXPECT_NEAR(empty.x, background.r * 255, 2);
    EXPECT_NEAR(empty.z, background.b * 255, 2);
    // The button's node stands at x = 0 and the button is 5 wide, so x = -2.2 falls just inside
    // its left end at -2.5, away from the middle.
    const glm::u8vec4 gold = At(shot, camera.WorldToScreen({-2.2f, 0, -9.45f}));
    EXPECT_GT(gold.x, 230);
    EXPECT_GT(gold.y, 180);
    EXPECT_LT(gold.z, 90);
}

TEST_F(OffscreenRender, ClipRectsCutInThePassSpaceAndEffectsTint) {
    DrawList list;
    DrawPass pass;
    // The same mapping as a canvas of 540 x 960, so one unit is one pixel of the window.
    pass.projection = glm::mat4(glm::vec4(2.0f / 540, 0, 0, 0), glm::vec4(0, 2.0f / 960, 0, 0),
                                glm::vec4(0, 0, 1, 0), glm::vec4(-1, -1, 0, 1));
    // Opaque black makes pixels that no quad has touched easy to tell from the red ones.
    pass.clearColor = Color{0, 0, 0, 1};
    list.BeginPass(pass);
    const glm::vec2 screen[4] = {{0, 0}, {540, 0}, {540, 960}, {0, 960}};
    list.PushClip({{0, 480}, {270, 960}});  // the top-left quarter, y up
    // The quad covers the whole screen, so only the clip can keep red out of the other three
    // quarters. Texture 0 leaves the quad's own colour unchanged.
    list.AddQuad(0, screen, {0, 0}, {1, 1}, Color{1, 0, 0, 1});
    list.PopClip();
    const glm::vec2 corner[4] = {{400, 0}, {540, 0}, {540, 140}, {400, 140}};
    Effects grey;
    grey.saturation = 0;
    list.AddQuad(0, corner, {0, 0}, {1, 1}, Color{1, 0, 0, 1}, grey);
    window->GetRenderer().Render(list);
    const Bitmap shot = window->GetRenderer().ReadPixels();
    // Image rows count from the top while the clip has y up: row 100 is about y = 860, inside the
    // clip. The next point is too far right, since 300 is past 270, and row 500 is about y = 460,
    // below the clip's lower edge at 480.
    EXPECT_EQ(At(shot, {100, 100}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(At(shot, {300, 100}), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(At(shot, {100, 500}), glm::u8vec4(0, 0, 0, 255));
    const glm::u8vec4 greyed = At(shot, {470, 900});  // rows from the top: the bottom-right corner
    // Without saturation, full red keeps only its share of brightness, about 0.3 * 255 = 76, the
    // same in all three channels.
    EXPECT_NEAR(greyed.x, 76, 2);
    EXPECT_EQ(greyed.x, greyed.y);
    EXPECT_EQ(greyed.y, greyed.z);
}

TEST(Window, OpenWithoutADisplayGivesNullAndSaysWhy) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    log::Capture capture;
    EXPECT_EQ(Window::Open({}), nullptr);
    EXPECT_TRUE(capture.Contains("[Window]"));
    // The environment belongs to the whole process, so the old state is put back for tests that
    // run later; a variable that was not set is removed, not left empty.
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace quorvane
