// A unit's looks: the hit flash on every drawable of its skin, a building's grey inactive look, and the
// larger bosses.

#include "battle/battle_fixture.h"
#include "battle/combat/damage.h"
#include "battle/units/looks/skin_2d.h"
#include "battle/units/looks/unit_size.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::BattleScene;

float RigFlash(BaseUnit& unit) {
    return unit.GetNode().GetComponentInChildren<UnitRig>()->GetEffects().flash;
}

void Hit(BaseUnit& unit) {
    Damage damage(1, 1, unit.Position(), nullptr, RangeType::MELEE, DamageType::DEFAULT);
    unit.TakeDamage(damage);
}

TEST(UnitLooks, AHitFlashesTheRigUpAndBackToNothingInAQuarterSecond) {
    BattleScene world;
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    ASSERT_NE(knight.Skin(), nullptr);
    ASSERT_EQ(knight.Skin()->SpriteRenderers().size(), 1u);
    Hit(knight);
    world.StepFor(0.125f);
    EXPECT_GT(RigFlash(knight), 0.9f);
    world.StepFor(0.06f);
    EXPECT_GT(RigFlash(knight), 0);
    EXPECT_LT(RigFlash(knight), 0.9f);
    world.StepFor(0.1f);
    EXPECT_EQ(RigFlash(knight), 0);
    EXPECT_FALSE(knight.Skin()->IsFlashing());
}

TEST(UnitLooks, ASecondHitRestartsTheFlashAndAReleaseEndsItAtNothing) {
    BattleScene world;
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    Hit(knight);
    world.StepFor(0.1f);
    Hit(knight);
    EXPECT_EQ(knight.Skin()->FlashAmount(), 0);
    world.StepFor(0.2f);  // 0.3 s after the first hit, the second's flash still runs
    EXPECT_TRUE(knight.Skin()->IsFlashing());
    EXPECT_GT(RigFlash(knight), 0);
    world.StepFor(0.1f);
    EXPECT_EQ(RigFlash(knight), 0);

    Hit(knight);
    world.StepFor(0.1f);
    knight.ReturnToPool();
    EXPECT_EQ(RigFlash(knight), 0);
    EXPECT_FALSE(knight.Skin()->IsFlashing());
}

TEST(UnitLooks, AnInactiveSkinIsGreyAndHalfWhiteAndAStunKeepsTheWhite) {
    BattleScene world;
    Node& building = world.GetScene().CreateNode("Building");
    auto& roof = building.AddChild("Roof").AddComponent<SpriteRenderer>("buildings/barracks");
    Node& hidden = building.AddChild("Flag");
    auto& flag = hidden.AddComponent<SpriteRenderer>("icons/star");
    hidden.SetActive(false);
    Skin2D& skin = building.AddComponent<Skin2D>();
    ASSERT_EQ(skin.SpriteRenderers().size(), 2u);

    skin.SetActiveState(false);
    for (SpriteRenderer* renderer : {&roof, &flag}) {
        EXPECT_EQ(renderer->GetEffects().saturation, Skin2D::INACTIVE_SATURATION);
        EXPECT_EQ(renderer->GetEffects().white, Skin2D::INACTIVE_WHITE_AMOUNT);
    }
    skin.SetSaturation(0.4f);
    EXPECT_FLOAT_EQ(roof.GetEffects().saturation, 0.4f);
    EXPECT_EQ(roof.GetEffects().white, Skin2D::INACTIVE_WHITE_AMOUNT);
    skin.SetActiveState(true);
    EXPECT_EQ(flag.GetEffects().saturation, 1);
    EXPECT_EQ(flag.GetEffects().white, 0);
}

TEST(UnitLooks, BossesAndMiniBossesStandLargerThanTheCrowd) {
    BattleScene world;
    BaseUnit& goblin = world.Spawn("enemy.goblin", {0, 0, 0});
    BaseUnit& blackguard = world.Spawn("enemy.blackguard", {2, 0, 0});
    BaseUnit& warlord = world.Spawn("enemy.warlord", {-2, 0, 0});
    const auto height = [](BaseUnit& unit) { return std::abs(unit.ModelTransform()->LocalScale().y); };
    EXPECT_EQ(height(goblin), 1);
    EXPECT_GT(height(blackguard), height(goblin));
    EXPECT_GT(height(warlord), height(blackguard));
    EXPECT_EQ(warlord.GetNode().GetComponent<UnitSize>()->Scale(), height(warlord));
}

}  // namespace
}  // namespace quorvane
