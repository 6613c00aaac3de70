// The looks that shipped unit templates author, on the units themselves: the warlord's glare turns onto the
// unit it attacks, and a viking whose hall is joined to its neighbours wears the bonded rune ring while
// one without a hall keeps the plain one. A picture of them lands in the test's temporary folder when a GL
// context can be had off screen.

#include "battle/battle_scene.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/scalers/building_bonus_trackers.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "defs/buildings/building_data.h"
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
#include <memory>

namespace quorvane::test {
namespace {

// The board's answer for the viking hall: its connection is made.
class JoinedHall : public IBuildingBonusTrackers, public IConnectedBonusTracker {
  public:
    ICountBonusTracker* GetCountTracker(BuildingRuntime&, BuildingCountBonusKind) override { return nullptr; }
    // Returns this object itself as the tracker, since the class plays both roles. A building
    // other than the hall gets null.
    IConnectedBonusTracker* GetConnectedTracker(BuildingRuntime& building) override {
        return &building == hall.get() ? this : nullptr;
    }
    bool IsActive() const override { return active; }
    Event<bool>& OnActiveStateChanged() override { return changed; }

    std::unique_ptr<BuildingRuntime> hall =
        std::make_unique<BuildingRuntime>(*GameContent().Find<BaseBuildingData>("building.viking_hall"));
    // True from the start, so the viking must take its look from IsActive when the hall is
    // attached; no event has been raised by then.
    bool active = true;
    Event<bool> changed;
};

// The setup keeps a pointer, so the bonuses object has to outlive the battle made from it.
BattleSetup WithBonuses(IBuildingBonusTrackers& bonuses) {
    BattleSetup setup;
    setup.buildingBonuses = &bonuses;
    return setup;
}

// Looks at the whole chain of parents, so a node that is on beneath a hidden parent counts as not
// shown. A path that finds nothing also gives false, which is why each look is checked as shown
// somewhere and not just as hidden.
bool Shown(BaseUnit& unit, const char* path) {
    const Node* node = unit.GetNode().Find(path);
    return node != nullptr && node->IsActiveInHierarchy();
}

TEST(ShippedUnitLooks, TheWarlordGlaresAtItsVictimAndABondedVikingWearsItsRunes) {
    JoinedHall bonuses;
    BattleScene scene(7, WithBonuses(bonuses));
    BaseUnit& warlord = scene.Spawn("enemy.warlord", {0, 0, 4});
    BaseUnit& knight = scene.Spawn("unit.knight", {-1.0f, 0, 3.0f});
    BaseUnit& bonded = scene.Spawn("unit.viking", {1.5f, 0, 0});
    BaseUnit& plain = scene.Spawn("unit.viking", {3.5f, 0, 0});
    // The other viking gets no hall, so it keeps the plain ring although the bonuses object
    // reports an active connection.
    bonded.SetBuildingRuntime(bonuses.hall.get());

    Node* glare = warlord.GetNode().Find("Glare");
    ASSERT_NE(glare, nullptr);
    // The node's own +z axis in world space. The fourth component is 0, so the matrix turns the
    // vector without moving it.
    const glm::vec3 idle = glm::vec3(glare->WorldMatrix() * glm::vec4(0, 0, 1, 0));
    EXPECT_LT(idle.z, -0.99f) << "before a fight the glare looks down the field";
    warlord.TargetHolder()->SetCurrentTarget(&knight);
    // Puts the warlord into its attack state by hand, so the glare can be checked without waiting
    // for a fight to bring it there.
    warlord.GetStateMachine()->SetState(warlord.GetStateMachine()->TargetAttackState());
    scene.StepFor(1.0f);
    const glm::vec3 facing = glm::normalize(glm::vec3(glare->WorldMatrix() * glm::vec4(0, 0, 1, 0)));
    // Positions are read after the second has passed, so any movement is taken into account. From
    // the spawn points the direction is (-1, 0, -1), 45 degrees off the idle one; a glare that had
    // not turned would score about 0.71, well under the 0.99 asked for, which allows about 8
    // degrees.
    const glm::vec3 towards = glm::normalize(knight.Position() - warlord.Position());
    EXPECT_GT(facing.x * towards.x + facing.z * towards.z, 0.99f);

    EXPECT_TRUE(Shown(bonded, "BondLook/Bonded"));
    EXPECT_FALSE(Shown(bonded, "BondLook/Plain"));
    EXPECT_TRUE(Shown(plain, "BondLook/Plain"));
    EXPECT_FALSE(Shown(plain, "BondLook/Bonded"));
    // The field is written before the event is raised, so a handler that reads IsActive instead of
    // its argument gets the same answer.
    bonuses.active = false;
    bonuses.changed(false);
    EXPECT_TRUE(Shown(bonded, "BondLook/Plain"));

#if !defined(__SANITIZE_ADDRESS__)
    // Joins the hall again so that the picture shows the bonded ring beside the plain one. This
    // part is not compiled under the address sanitizer.
    bonuses.active = true;
    bonuses.changed(true);
    WindowOptions options;
    options.offscreen = true;
    options.size = glm::ivec2(540, 540);
    std::unique_ptr<Window> window = Window::Open(options);
    // Without a window there is no picture, and the test ends as passed on the checks already
    // made.
    if (!window)
        return;
    Node& cameraNode = scene.GetScene().CreateNode("Camera");
    cameraNode.SetLocalPosition({0.5f, 0, 2.5f});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(3.5f);
    // The same 540 by 540 as the window. Both this and the orthographic size are set before
    // UnitsPerPixel is read for the sprite scale below.
    camera.SetViewportSize({540, 540});
    auto rasterizer = CreateSvgRasterizer();
    // World units per art unit divided by world units per pixel gives pixels per art unit, so the
    // drawings are made at the size they have on screen.
    SvgSpriteLibrary sprites(std::string(QUORVANE_TEST_CONTENT) + "/art",
                             kWorldUnitsPerArtUnit / camera.UnitsPerPixel(), window->GetRenderer(),
                             rasterizer.get());
    scene.GetScene().Services().Set<SpriteLibrary>(&sprites);
    // Captures the log from here on, so only building and rendering the frame are searched for
    // errors.
    log::Capture quiet;
    DrawList list;
    FrameBuilder(&sprites).Build(scene.GetScene(), camera, list);
    // Runs after Build, which is where the scene asks for its sprites, and before Render draws
    // with them.
    sprites.Flush();
    window->GetRenderer().Render(list);
    EXPECT_FALSE(quiet.Contains("error"));
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "shipped-unit-looks.png").string();
    std::string error;
    // The picture is saved for a person to look at and is compared with nothing; only a failed
    // save fails the test.
    ASSERT_TRUE(SavePng(window->GetRenderer().ReadPixels(), path, error)) << error;
    std::printf("shipped unit looks: %s\n", path.c_str());
#endif
}

}  // namespace
}  // namespace quorvane::test
