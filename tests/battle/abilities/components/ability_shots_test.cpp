// Draws every shipped ability with an object in play, off screen, and saves a frame of each for a look;
// skipped where no GL context can be had.

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle_fixture.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/units/shared_unit.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "defs/abilities/ability_data.h"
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

#include <cstdio>
#include <filesystem>

namespace quorvane::test {
namespace {

// Holds the window whose off-screen GL context the sprite library and the final render share. A
// skip in SetUp keeps the test body from running, which is why the body uses the window without a
// null check.
class AbilityShots : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the GL driver is not checked under the address sanitizer";
#endif
        WindowOptions options;
        options.offscreen = true;
        options.size = glm::ivec2(540, 960);
        window = Window::Open(options);
        if (!window)
            GTEST_SKIP() << "no GL context off screen";
    }
    std::unique_ptr<Window> window;
};

// Each ability in the hands of a knight below, cast at an orc and a row of orcs above, drawn a moment
// into its effect: something of its own is drawn where its objects are.
TEST_F(AbilityShots, EveryShippedAbilityWithAnObjectDrawsItsArt) {
    const std::string content = QUORVANE_TEST_CONTENT;
    auto rasterizer = CreateSvgRasterizer();
    int drawn = 0;
    for (const AbilityData* data : GameContent().All<AbilityData>()) {
        // An ability with no object prefab has nothing to launch here; it is passed over and does
        // not count towards drawn.
        if (data->AbilityObjectPrefab() == nullptr)
            continue;
        SCOPED_TRACE(data->Guid());
        BattleScene battle;
        Camera& camera = battle.GetScene().CreateNode("Camera").AddComponent<Camera>();
        // The size is half the view height, so 960 pixels cover 16 units: 60 pixels to a unit, and
        // 540 pixels span 9 units. The sprite scale below is derived from this, so size and
        // viewport must be set before the library is built.
        camera.SetOrthographicSize(8);
        camera.SetViewportSize({540, 960});
        SvgSpriteLibrary sprites(content + "/art", kWorldUnitsPerArtUnit / camera.UnitsPerPixel(),
                                 window->GetRenderer(), rasterizer.get());
        battle.GetScene().Services().Set<SpriteLibrary>(&sprites);
        ScreenEnvironmentBounds screen(camera);
        screen.Tick();
        battle.Battle().AbilityObjects().SetPlayField(nullptr, &screen.Bounds());

        BaseUnit& caster = battle.Spawn("unit.knight", {0, 0, -4});
        BaseUnit& target = battle.Spawn("enemy.orc", {0.5f, 0, -1.4f});
        // Five orcs, at x = -3, -1.5, 0, 1.5 and 3. They and the target get a hundred times their
        // health so that they are still standing when the frame is taken.
        for (float x = -3; x <= 3; x += 1.5f)
            battle.Spawn("enemy.orc", {x, 0, 2.5f}).ApplyHealthMultiplier(100);
        target.ApplyHealthMultiplier(100);
        // The ability is built from its definition and an owner filled in from the knight, so the
        // knight can cast abilities other than its own.
        std::unique_ptr<SharedAbility> shared =
            SharedAbilityFactory(battle.Battle().AbilityObjects()).Get(*data);
        StatValue& damage = caster.SharedUnit()->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0);
        shared->InitializeDamage(damage);
        AbilityOwner owner;
        owner.Transform = &caster.GetNode();
        owner.WeaponTransform = caster.WeaponTransform();
        owner.TargetHolder = caster.TargetHolder();
        owner.Damageable = &caster;
        owner.Animation = &caster.Animation();
        owner.Damage = &damage;
        owner.EnemyRepository = caster.EnemyRepository();
        owner.AllyRepository = caster.AllyRepository();
        owner.Side = caster.Side();
        std::unique_ptr<Ability> ability = battle.Battle().Abilities().Get(*shared, owner);
        caster.TargetHolder()->SetForcedTarget(&target);
        ability->Activate();
        // Negative means that no cast has ended yet. OnCastEnd sets it to 0, and from then on each
        // frame adds its length until the wait is over.
        float sinceCast = -1;
        Connection cast = ability->OnCastEnd.Connect([&] { sinceCast = 0; });
        // Into the effect: a moment after the first release.
        battle.StepUntil(
            [&] {
                // This ability is not the knight's own main ability, so the test ticks it by hand.
                // If 12 seconds pass first, the frame is drawn as things stand then.
                ability->Tick();
                if (sinceCast >= 0)
                    sinceCast += BattleScene::FrameSeconds;
                // The airship's rockets leave a second after it appears.
                return sinceCast >= (data->Guid() == "ability.war_airship" ? 2.0f : 0.5f);
            },
            12);

        // Captures the log from here on, so an error reported while the frame is built or rendered
        // fails the test even though an image still comes out.
        log::Capture quiet;
        DrawList list;
        FrameBuilder(&sprites).Build(battle.GetScene(), camera, list);
        sprites.Flush();
        window->GetRenderer().Render(list);
        const Bitmap shot = window->GetRenderer().ReadPixels();
        EXPECT_FALSE(quiet.Contains("error"));
        // Keeps what follows the first dot: "ability.war_airship" is saved as
        // "ability-war_airship.png". Without a dot, find gives npos, npos + 1 wraps to 0 and the
        // whole guid is kept.
        const std::string name = data->Guid().substr(data->Guid().find('.') + 1);
        const std::string path =
            (std::filesystem::path(testing::TempDir()) / ("ability-" + name + ".png")).string();
        std::string error;
        ASSERT_TRUE(SavePng(shot, path, error)) << error;
        std::printf("%s: %s\n", data->Guid().c_str(), path.c_str());
        ++drawn;
        ability.reset();
    }
    // Without a lower bound the test would pass with nothing drawn if the content held no ability
    // with an object.
    EXPECT_GE(drawn, 18);
}

}  // namespace
}  // namespace quorvane::test
