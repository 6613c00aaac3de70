// Pictures of a board with every shipped building on it, its castle below and a wave above, before the
// fight and in it, for a look beside the standard of finish; skipped where no GL context can be had. The
// slots are plain tiles here (their views are the interface's), and the health bars and level badges,
// which the interface hangs on each building's anchors, are left out. The pictures land in the test's
// temporary folder.

#include "battle/buildings/templates/template_board.h"

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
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

#include <filesystem>

namespace quorvane::test {
namespace {

constexpr glm::ivec2 kPicture{540, 960};

// Every placed card but the castle, on the slots a player might give them.
const std::pair<const char*, GridPosition> kLayout[] = {
    {"building.archer_tower", {0, 0}},  {"building.mage_tower", {1, 0}},
    {"building.crystal_spire", {2, 0}}, {"building.frost_shrine", {3, 0}},
    {"building.meteor_altar", {4, 0}},  {"building.knight_barracks", {0, 1}},
    {"building.archer_camp", {1, 1}},   {"building.berserker_hall", {2, 1}},
    {"building.viking_hall", {3, 1}},   {"building.mage_sanctum", {4, 1}},
    {"building.shaman_hut", {0, 2}},    {"building.king_keep", {1, 2}},
    {"building.wild_totem", {2, 2}},    {"building.mirror_pool", {3, 2}},
    {"building.crypt", {4, 2}},         {"building.crystal_mine", {1, 3}},
    {"building.rampart", {3, 3}},
};

class BoardShots : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the GL driver is not checked under the address sanitizer";
#endif
        WindowOptions options;
        options.offscreen = true;
        options.size = kPicture;
        window = Window::Open(options);
        if (!window)
            GTEST_SKIP() << "no GL context off screen";
    }

    void Save(Scene& scene, Camera& camera, SvgSpriteLibrary& sprites, const std::string& name) {
        log::Capture quiet;
        DrawList list;
        FrameBuilder(&sprites).Build(scene, camera, list);
        sprites.Flush();
        window->GetRenderer().Render(list);
        const Bitmap picture = window->GetRenderer().ReadPixels();
        EXPECT_FALSE(quiet.Contains("error")) << quiet.Text();
        const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        std::string error;
        ASSERT_TRUE(SavePng(picture, path, error)) << error;
        std::printf("%s: %s\n", name.c_str(), path.c_str());
    }

    std::unique_ptr<Window> window;
};

TEST_F(BoardShots, EveryBuildingOnTheBoardBeforeAndInTheFight) {
    log::Capture log;
    TemplateBoard board(11);
    Scene& scene = board.battle.GetScene();
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 10, 0.4f});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(8.6f);
    camera.SetViewportSize(glm::vec2(kPicture));
    camera.SetBackground(Color::Hex("#94dc5a"));
    auto rasterizer = CreateSvgRasterizer();
    SvgSpriteLibrary sprites(std::string(QUORVANE_TEST_CONTENT) + "/art",
                             kWorldUnitsPerArtUnit / camera.UnitsPerPixel(), window->GetRenderer(),
                             rasterizer.get());
    scene.Services().Set<SpriteLibrary>(&sprites);

    // The field: dirt for the enemies, a tile under every slot.
    Node& field = scene.CreateNode("Field");
    SpriteRenderer& dirt = field.AddChild("Dirt").AddComponent<SpriteRenderer>("ui/panel-paper");
    dirt.GetNode().SetLocalPosition({0, 0, 7.2f});
    dirt.SetDrawMode(SpriteDrawMode::Sliced);
    dirt.SetSize({9.8f, 4.2f});
    dirt.SetPivot({0.5f, 0.5f});
    dirt.SetTint(Color::Hex("#c98f5e"));
    dirt.SetSortingOrder(-20);
    for (BuildingSlot* slot : board.grid.Slots()) {
        Node& tile = field.AddChild("Slot");
        tile.SetLocalPosition(TemplateBoard::SlotPosition(slot->Position()) + glm::vec3(0, 0, 0.55f));
        SpriteRenderer& picture = tile.AddComponent<SpriteRenderer>("ui/slot");
        picture.SetSize({1.7f, 1.45f});
        picture.SetPivot({0.5f, 0.5f});
        picture.SetSortingOrder(-10);
    }

    for (const auto& [guid, at] : kLayout)
        board.Build(guid, at);
    board.BuildCastle();
    for (int i = 0; i < 5; ++i)
        board.battle.Spawn(
            i % 2 == 0 ? "enemy.goblin" : "enemy.orc",
            {-3.6f + 1.8f * static_cast<float>(i), 0, 7.4f + 0.5f * static_cast<float>(i % 2)});
    board.FramesFor(0.6f);
    Save(scene, camera, sprites, "board-placement");

    board.StartFight();
    board.FramesFor(2.2f);
    EXPECT_GT(board.battle.Battle().AbilityObjects().ActiveCount() +
                  board.battle.Battle().EnemyUnits().Units().size(),
              0u);
    Save(scene, camera, sprites, "board-fight");
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

}  // namespace
}  // namespace quorvane::test
