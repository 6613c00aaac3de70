// Draws a scene off screen and checks the pixels; skipped where no GL context can be had.

#include "engine/base/log.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/gfx/unit_rig.h"
#include "engine/platform/svg_rasterizer.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quorvane {
namespace {

const std::string kContent = QUORVANE_TEST_CONTENT;

class OffscreenRender : public testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.offscreen = true;
        options.size = glm::ivec2(540, 960);
        window = Window::Open(options);
        if (!window) GTEST_SKIP() << "no GL context off screen";
    }

    Image Render(Scene& scene, const Camera& camera, SvgSpriteLibrary& sprites) {
        DrawList list;
        FrameBuilder(&sprites).Build(scene, camera, list);
        sprites.Flush();
        window->GetRenderer().Render(list);
        return window->GetRenderer().ReadPixels();
    }

    static glm::u8vec4 At(const Image& image, glm::vec2 screen) {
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
    SvgSpriteLibrary sprites(kContent + "/art", kWorldUnitsPerArtUnit / camera.UnitsPerPixel(),
                             window->GetRenderer(), rasterizer.get());
    scene.Services().Set<SpriteLibrary>(&sprites);

    const auto rigs = LoadRigRecords(kContent + "/rigs");
    ASSERT_EQ(rigs.size(), 12u);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        Node& unit = scene.CreateNode(rigs[i].guid);
        unit.SetLocalPosition({-4.8f + 1.95f * static_cast<float>(i % 6), 0, 5.6f - 3.0f * static_cast<float>(i / 6)});
        Animator& animator = unit.AddComponent<Animator>();
        animator.SetBool("IsMove", i % 3 != 2);
        animator.SetFloat("CycleOffset", 0.13f * static_cast<float>(i));
        if (i % 3 == 2) animator.SetBool("IsPreparingAttack", true);
        unit.AddComponent<UnitRig>(rigs[i]);
    }
    const char* buildings[] = {"buildings/barracks", "buildings/archer-tower", "buildings/mage-tower"};
    for (int i = 0; i < 3; ++i) {
        Node& building = scene.CreateNode(buildings[i]);
        building.SetLocalPosition({-3.6f + 3.6f * static_cast<float>(i), 0, -2.4f});
        building.AddChild("Shadow").AddComponent<SpriteRenderer>("props/shadow").GetNode().SetLocalScale(1.6f);
        building.AddComponent<SpriteRenderer>(buildings[i]);
    }
    Node& castle = scene.CreateNode("Castle");
    castle.SetLocalPosition({0, 0, -7.6f});
    castle.AddComponent<SpriteRenderer>("buildings/castle");
    const char* icons[] = {"icons/coin", "icons/gem", "icons/heart", "icons/star", "icons/chest", "icons/trophy"};
    for (int i = 0; i < 6; ++i) {
        Node& icon = scene.CreateNode(icons[i]);
        icon.SetLocalPosition({-4.8f + 1.92f * static_cast<float>(i), 0, 9.2f});
        icon.AddComponent<SpriteRenderer>(icons[i]).SetSortingOrder(10);
    }
    Node& button = scene.CreateNode("Button");
    button.SetLocalPosition({0, 0, -9.6f});
    SpriteRenderer& slice = button.AddComponent<SpriteRenderer>("ui/button");
    slice.SetDrawMode(SpriteDrawMode::Sliced);
    slice.SetSize({5.0f, 1.2f});
    slice.SetSortingOrder(10);

    for (int frame = 0; frame < 20; ++frame) scene.Step(1.0f / 60.0f);
    log::Capture quiet;
    const Image shot = Render(scene, camera, sprites);
    EXPECT_FALSE(quiet.Contains("error"));

    const std::string path = (std::filesystem::path(testing::TempDir()) / "quorvane-showcase.png").string();
    ASSERT_TRUE(SavePng(shot, path));
    std::printf("showcase: %s\n", path.c_str());

    // The background shows where nothing stands, ink outlines and the gold of the button where things do.
    const Color background = camera.Background();
    const glm::u8vec4 empty = At(shot, {4, 480});
    EXPECT_NEAR(empty.x, background.r * 255, 2);
    EXPECT_NEAR(empty.z, background.b * 255, 2);
    const glm::u8vec4 gold = At(shot, camera.WorldToScreen({0, 0, -9.45f}));
    EXPECT_GT(gold.x, 230);
    EXPECT_GT(gold.y, 180);
    EXPECT_LT(gold.z, 90);
}

}  // namespace
}  // namespace quorvane
