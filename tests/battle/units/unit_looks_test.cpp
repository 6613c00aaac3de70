// A unit's looks: the hit flash on every drawable of its skin, a building's grey inactive look, and the
// larger bosses.

#include "battle/abilities/ability.h"
#include "battle/battle_fixture.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_runtime.h"
#include "battle/combat/damage.h"
#include "battle/units/looks/skin_2d.h"
#include "battle/units/looks/unit_fight_buff_visuals.h"
#include "battle/units/looks/unit_revived_skin.h"
#include "battle/units/looks/unit_size.h"
#include "battle/units/looks/unit_weapon_point_swappers.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/effect_modules.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

using test::BattleScene;
using test::GameContent;

// Reads the value the rig is drawn with, not the skin's own counter, so a flash that is computed
// but not passed on would fail the tests.
float RigFlash(BaseUnit& unit) {
    return unit.GetNode().GetComponentInChildren<UnitRig>()->GetEffects().flash;
}

// A single point of damage is enough, since the tests need the flash and not the wound.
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
    // Compared exactly: the flash has to finish on zero, as a small remainder would leave the unit
    // tinted.
    EXPECT_EQ(RigFlash(knight), 0);
    EXPECT_FALSE(knight.Skin()->IsFlashing());
}

TEST(UnitLooks, ASecondHitRestartsTheFlashAndAReleaseEndsItAtNothing) {
    BattleScene world;
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    Hit(knight);
    world.StepFor(0.1f);
    Hit(knight);
    // Read before any step: the second hit puts the flash back to its beginning rather than
    // continuing from the 0.1 s already run.
    EXPECT_EQ(knight.Skin()->FlashAmount(), 0);
    world.StepFor(0.2f);  // 0.3 s after the first hit, the second's flash still runs
    EXPECT_TRUE(knight.Skin()->IsFlashing());
    EXPECT_GT(RigFlash(knight), 0);
    // Now 0.3 s after the second hit, beyond its quarter second.
    world.StepFor(0.1f);
    EXPECT_EQ(RigFlash(knight), 0);

    // The release comes in the middle of a flash. Without the reset, the next user of the pooled
    // unit would start with a leftover tint.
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
    // Switched off before the skin is added: the skin must collect inactive children too, or a
    // flag shown later would keep its full colour on a grey building.
    hidden.SetActive(false);
    Skin2D& skin = building.AddComponent<Skin2D>();
    ASSERT_EQ(skin.SpriteRenderers().size(), 2u);

    skin.SetActiveState(false);
    for (SpriteRenderer* renderer : {&roof, &flag}) {
        EXPECT_EQ(renderer->GetEffects().saturation, Skin2D::INACTIVE_SATURATION);
        EXPECT_EQ(renderer->GetEffects().white, Skin2D::INACTIVE_WHITE_AMOUNT);
    }
    // Changes the saturation alone; the white of the inactive look has to stay as it was.
    skin.SetSaturation(0.4f);
    EXPECT_FLOAT_EQ(roof.GetEffects().saturation, 0.4f);
    EXPECT_EQ(roof.GetEffects().white, Skin2D::INACTIVE_WHITE_AMOUNT);
    // Becoming active restores both values, and the 0.4 set in between does not survive.
    skin.SetActiveState(true);
    EXPECT_EQ(flag.GetEffects().saturation, 1);
    EXPECT_EQ(flag.GetEffects().white, 0);
}

TEST(UnitLooks, BossesAndMiniBossesStandLargerThanTheCrowd) {
    BattleScene world;
    BaseUnit& goblin = world.Spawn("enemy.goblin", {0, 0, 0});
    BaseUnit& blackguard = world.Spawn("enemy.blackguard", {2, 0, 0});
    BaseUnit& warlord = world.Spawn("enemy.warlord", {-2, 0, 0});
    // The sign is dropped so that a mirrored model is still compared by its size.
    const auto height = [](BaseUnit& unit) { return std::abs(unit.ModelTransform()->LocalScale().y); };
    EXPECT_EQ(height(goblin), 1);
    EXPECT_GT(height(blackguard), height(goblin));
    EXPECT_GT(height(warlord), height(blackguard));
    // The component has to report the scale that the model really has, not merely the one it was
    // configured with.
    EXPECT_EQ(warlord.GetNode().GetComponent<UnitSize>()->Scale(), height(warlord));
}

TEST(UnitLooks, ARevivedUnitWearsTheRevivedPictureUntilItLeavesPlay) {
    BattleScene world;
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    auto& picture = knight.GetNode().AddChild("Picture").AddComponent<SpriteRenderer>("props/tombstone");
    // The picture shows the tombstone when it is handed over, and that is the sprite the release
    // has to bring back.
    auto& skin = knight.GetNode().AddComponent<UnitRevivedSkin>(&picture, "props/grave-cross");
    // Raised by hand, so the test needs neither a death nor a revive chance.
    knight.OnRevived.Raise();
    EXPECT_EQ(picture.Sprite(), "props/grave-cross");
    EXPECT_TRUE(skin.IsRevivedSpriteShown());
    knight.ReturnToPool();
    EXPECT_EQ(picture.Sprite(), "props/tombstone");
    EXPECT_FALSE(skin.IsRevivedSpriteShown());
}

TEST(UnitLooks, TheShippedKingRisesWithAGhostlyRingForTheRestOfItsLife) {
    BattleScene world;
    BaseUnit& king = world.Spawn("unit.king", {0, 0, 0});
    auto* ring = king.GetNode().Find("RoyalRing")->GetComponent<SpriteRenderer>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Sprite(), "fx/royal-ring");
    king.OnRevived.Raise();
    EXPECT_EQ(ring->Sprite(), "fx/revived-ring");
    // The ring has to return to its first sprite here, or a king taken from the pool later would
    // look revived from the start.
    king.ReturnToPool();
    EXPECT_EQ(ring->Sprite(), "fx/royal-ring");
}

// A knight standing on a building whose upgrades give a fight-start buff, as a barracks spawns it.
struct BuffedKnight {
    // The buff is taken from shipped content: the first module of the upgrade must be a
    // fight-start buff, since the cast result is dereferenced straight away.
    BuffedKnight() : runtime(*GameContent().Find<BaseBuildingData>("building.knight_barracks")) {
        const auto* drums = GameContent().Find<ModularBuildingUpgrade>("upgrade.war_drums");
        buff = dynamic_cast<const FightStartBuffBuildingUpgradeModule*>(drums->Modules().at(0).get());
        runtime.FightStartBuffTracker().Add(*buff);
        // Connects the knight to the tracker in the runtime. Starting and stopping the fight there
        // is what drives the visuals from now on.
        knight.SetBuildingRuntime(&runtime);
        visuals = knight.GetNode().GetComponent<UnitFightBuffVisuals>();
        icon = knight.GetNode().Find("BuffIcon");
        dust = knight.GetNode().Find("BuffDust")->GetComponent<ParticleSystem>();
    }
    float IconScale() const { return icon->LocalScale().x; }

    // First made, last gone: the unit keeps pointing at it until the scene ends.
    BuildingRuntime runtime;
    BattleScene world;
    // Its initialiser uses the world, so it has to be declared after it.
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    const FightStartBuffBuildingUpgradeModule* buff = nullptr;
    // These pointers are borrowed from the knight's nodes and filled in the constructor body, once
    // the knight exists.
    UnitFightBuffVisuals* visuals = nullptr;
    Node* icon = nullptr;
    ParticleSystem* dust = nullptr;
};

TEST(UnitLooks, AFightStartBuffPopsItsIconHoldsItAndRaisesDustUntilItEnds) {
    BuffedKnight unit;
    ASSERT_NE(unit.visuals, nullptr);
    EXPECT_FALSE(unit.visuals->IsIconVisible());
    EXPECT_FLOAT_EQ(unit.visuals->IconHoldDuration(), 1.5f);
    unit.runtime.FightStartBuffTracker().StartFight();
    EXPECT_TRUE(unit.visuals->IsIconVisible());
    EXPECT_EQ(unit.icon->GetComponent<SpriteRenderer>()->Sprite(), unit.buff->Icon().name);
    EXPECT_TRUE(unit.dust->IsPlaying());
    // Lands near the top of the pop, where the icon overshoots to about 1.2 before it settles at
    // 1.
    unit.world.StepFor(0.21f);
    EXPECT_NEAR(unit.IconScale(), 1.2f, 0.05f) << "past full size at the top of the pop";
    unit.world.StepFor(0.5f);
    EXPECT_FLOAT_EQ(unit.IconScale(), 1.0f);
    // By now 2.21 s have passed, which covers the pop, the 1.5 s hold and the 0.15 s shrink.
    unit.world.StepFor(1.5f);  // the hold and the shrink
    EXPECT_FALSE(unit.visuals->IsIconVisible());
    // Icon and dust end separately: the icon runs on its own clock, the dust lasts as long as the
    // buff.
    EXPECT_TRUE(unit.dust->IsPlaying()) << "the buff still runs";
    unit.runtime.FightStartBuffTracker().StopFight();
    EXPECT_FALSE(unit.dust->IsPlaying());
}

TEST(UnitLooks, ABuffEndingDuringThePopShrinksTheIconAwayAndAReleaseForgetsTheBuilding) {
    BuffedKnight unit;
    FightStartBuffTracker& tracker = unit.runtime.FightStartBuffTracker();
    tracker.StartFight();
    // Still inside the pop, so the hide has to start from a half-grown icon.
    unit.world.StepFor(0.1f);
    tracker.StopFight();
    EXPECT_TRUE(unit.visuals->IsIconVisible()) << "the hide takes 0.15 s";
    unit.world.StepFor(0.2f);
    EXPECT_FALSE(unit.visuals->IsIconVisible());

    tracker.StartFight();
    EXPECT_TRUE(unit.visuals->IsBuffActive());
    unit.knight.ReturnToPool();
    EXPECT_FALSE(unit.visuals->IsBuffActive());
    EXPECT_FALSE(unit.icon->IsActiveSelf()) << "a released unit drops its sign at once";
    EXPECT_FALSE(unit.dust->IsPlaying());
    // The runtime outlives the release, and its tracker goes through another stop and start. A
    // subscription left behind would switch the buff back on.
    tracker.StopFight();
    tracker.StartFight();
    EXPECT_FALSE(unit.visuals->IsBuffActive()) << "the released unit no longer follows the building";
}

// The weapon's x from the unit at each cast start of its main ability, over a fight with a goblin to its
// right, so that the knight faces right.
std::vector<float> ShotSides(BattleScene& world, BaseUnit& knight, int casts) {
    std::vector<float> sides;
    // Samples the weapon at the moment of the cast start, relative to the knight, so its own
    // movement does not count.
    Connection listen = knight.MainAbility()->OnCastStart.Connect(
        [&] { sides.push_back(knight.WeaponTransform()->WorldPosition().x - knight.Position().x); });
    world.Spawn("enemy.troll", {1.2f, 0, 0});
    world.Battle().StartFight();
    // Gives up after the time limit, so the list can come back shorter than asked. Callers
    // therefore check its size before indexing.
    world.StepUntil([&] { return static_cast<int>(sides.size()) >= casts; }, 20);
    return sides;
}

TEST(UnitLooks, TheTwoHandSwapperShootsFromTheLeftHandFirstThenAlternates) {
    BattleScene world;
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    Node& model = *knight.ModelTransform();
    // The first point lies right of the second.
    model.AddChild("FirstPoint").SetLocalPosition({0.5f, 0, 0.6f});
    model.AddChild("SecondPoint").SetLocalPosition({-0.5f, 0, 0.6f});
    // Added after both points exist. The first cast is expected from the second point, at -0.5,
    // and the third comes back to it.
    model.AddComponent<UnitWeaponPointSwapper>();
    const std::vector<float> sides = ShotSides(world, knight, 3);
    ASSERT_GE(sides.size(), 3u);
    EXPECT_NEAR(sides[0], -0.5f, 1e-4f);
    EXPECT_NEAR(sides[1], 0.5f, 1e-4f);
    EXPECT_NEAR(sides[2], -0.5f, 1e-4f);
}

TEST(UnitLooks, TheListSwapperGoesRoundItsPointsInOrder) {
    BattleScene world;
    BaseUnit& knight = world.Spawn("unit.knight", {0, 0, 0});
    // The parent has no offset of its own, so the x of each point reaches the weapon unchanged.
    Node& points = knight.ModelTransform()->AddChild("Points");
    for (float x : {0.1f, 0.2f})
        points.AddChild("Point").SetLocalPosition({x, 0, 0.5f});
    // The swapper sits on the parent and goes through its children. Both share one name, so their
    // order among the children decides, and the third cast wraps round to the first.
    points.AddComponent<UnitWeaponPointListSwapper>();
    const std::vector<float> sides = ShotSides(world, knight, 3);
    ASSERT_GE(sides.size(), 3u);
    EXPECT_NEAR(sides[0], 0.1f, 1e-4f);
    EXPECT_NEAR(sides[1], 0.2f, 1e-4f);
    EXPECT_NEAR(sides[2], 0.1f, 1e-4f);
}

}  // namespace
}  // namespace quorvane
