// Pictures of every ability that puts objects into play, cast from below by the player's side or from
// above by the enemy's and drawn off screen a moment after its first object appeared, for a look beside
// the standard of finish; skipped where no GL context can be had. The pictures land in the test's
// temporary folder.

#include "battle/abilities/ability_cast_stage.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/platform/png_file.h"
#include "engine/platform/svg_rasterizer.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace quorvane::test {
namespace {

// Called while the tests are registered, before any of them runs, so the content has to be
// loadable by then. Sorting keeps the order of the tests the same from run to run.
std::vector<std::string> AbilitiesWithObjects() {
    std::vector<std::string> guids;
    for (const AbilityData* ability : GameContent().All<AbilityData>())
        if (ability->AbilityObjectPrefab() != nullptr)
            guids.push_back(ability->Guid());
    std::ranges::sort(guids);
    return guids;
}

// A skip in SetUp keeps the test body from running, so the body can use the window without
// checking it for null.
class AbilityShots : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the GL driver is not checked under the address sanitizer";
#endif
        WindowOptions options;
        options.offscreen = true;
        options.size = glm::ivec2(540, 720);
        window = Window::Open(options);
        if (!window)
            GTEST_SKIP() << "no GL context off screen";
    }
    std::unique_ptr<Window> window;
};

TEST_P(AbilityShots, AreDrawnInFlight) {
    const std::string& guid = GetParam();
    // The side follows from the guid alone: one that starts with "enemy" is cast by the enemy's
    // side, any other by the player's.
    const UnitType side = guid.starts_with("enemy") ? UnitType::ENEMY : UnitType::PLAYER;
    // The setup holds only the addresses of these bounds, so they are declared before the scene
    // and outlive it.
    WorldBounds field{{0, 0, 0}, {14, 5, 14}};
    WorldBounds screen{{0, 0, 0}, {4.5f, 5, 6}};
    BattleScene scene(5, WithPlayField(field, screen));
    Node& cameraNode = scene.GetScene().CreateNode("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(6);
    // The same size as the window, so that the units per pixel used for the sprites below fit the
    // picture that is read back.
    camera.SetViewportSize({540, 720});
    auto rasterizer = CreateSvgRasterizer();
    SvgSpriteLibrary sprites(std::string(QUORVANE_TEST_CONTENT) + "/art",
                             kWorldUnitsPerArtUnit / camera.UnitsPerPixel(), window->GetRenderer(),
                             rasterizer.get());
    // Registered before the stage spawns its units.
    scene.GetScene().Services().Set<SpriteLibrary>(&sprites);

    // The guid was taken from this same content, so the lookup finds it.
    const AbilityData& data = *GameContent().Find<AbilityData>(guid);
    // A ranged ability aims past the front line, so that its flight shows.
    AbilityCastStage stage(scene, data, side, data.RangeType() == RangeType::MELEE);
    AbilityObjectPoolContainer& pools = scene.Battle().AbilityObjects();
    stage.ability->Activate();
    // The ability is ticked by hand within the condition, as no unit drives it. A spawned unit
    // counts as well as an object, since some abilities may put only units into play.
    ASSERT_TRUE(scene.StepUntil(
        [&] {
            stage.ability->Tick();
            return pools.ActiveCount() > 0 || scene.Battle().SpawnedUnits().Count() > 0;
        },
        12.0f))
        << guid << " put nothing into play";
    // Activates and ticks for a further 0.2 s, so that what has just appeared has moved on before
    // it is drawn.
    stage.CastFor(0.2f);

    // Captures from here on, so only errors logged while drawing fail the test, not messages from
    // the cast.
    log::Capture quiet;
    DrawList list;
    FrameBuilder(&sprites).Build(scene.GetScene(), camera, list);
    // Comes after the build and before the render, so that sprites wanted by the list are dealt
    // with before it is drawn.
    sprites.Flush();
    window->GetRenderer().Render(list);
    const Bitmap picture = window->GetRenderer().ReadPixels();
    EXPECT_FALSE(quiet.Contains("error")) << guid;
    std::string name = guid;
    // Dots become dashes in the file name, so a.b is saved as a-b.png.
    std::ranges::replace(name, '.', '-');
    const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
    std::string error;
    ASSERT_TRUE(SavePng(picture, path, error)) << error;
    std::printf("%s: %s\n", guid.c_str(), path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AbilityShots, ::testing::ValuesIn(AbilitiesWithObjects()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs each to be unique, so two guids must not differ in
                             // punctuation alone.
                             std::string name = param.param;
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for negative values, which a plain char can hold.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

}  // namespace
}  // namespace quorvane::test
