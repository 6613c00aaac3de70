/*
 * Checks effects that work on an area of ground: a poison cloud, burning ground, a burning aura
 * and a black hole. A test sets the ability's stats, launches an object made from a small
 * template, steps the battle and compares what the enemies have lost. Stats come before Launch,
 * since burning ground already knows its ticks when Launch returns. The step lengths end a little
 * before or after an expected tick, so float drift cannot carry a tick across a check.
 */
#include "battle/abilities/components/ground_fields.h"
#include "battle/abilities/components/black_hole.h"
#include "battle/abilities/components/effect_fixture.h"
#include "battle/abilities/shared_ability.h"
#include "core/values/stat_value.h"
#include "engine/content/component_binding.h"

#include <glm/geometric.hpp>

namespace quorvane::test {
namespace {

// A mover that lands when told to, as a flask's flight does at its end.
class TestLanding : public AbilityObjectComponent, public IDestinationReached {
  public:
    void ReadyToUse(AbilityObject&) override {}
    Event<>& OnDestinationReached() override { return _reached; }
    // The event runs its listeners inside this call, so a test can look at the flask right after
    // it without stepping the battle.
    void Land() { _reached(); }

  private:
    Event<> _reached;
    BOOST_DESCRIBE_CLASS(TestLanding, (AbilityObjectComponent), (), (), ())
};

class GroundFields : public EffectComponents {
  protected:
    GroundFields() {
        templates.components.Register<TestLanding>();
        // With this radius an enemy at x = 1 is inside and one at x = 3 is outside; the black hole
        // test sets its own.
        Stat(AbilityStatType::RADIUS, 1.5f);
    }
    const NodeTemplate& Flask() {
        return templates.Make(
            "o.flask", {templates.Component<TestLanding>(), templates.Component<PoisonFlask>()}, 0.01f);
    }
};

TEST_F(GroundFields,
       APoisonCloudPoisonsWhereTheFlaskLandedFromOneIntervalAfterTheLandingUntilItsDurationEnds) {
    Stat(AbilityStatType::TICK_INTERVAL, 0.5f);
    Stat(AbilityStatType::DURATION, 1.2f);
    BaseUnit& inside = Enemy({1, 0, 0});
    BaseUnit& outside = Enemy({3, 0, 0});
    AbilityObject* flask = Launch(Main(), Flask(), {0, 0, 0});
    ASSERT_NE(flask, nullptr);
    // Two tick intervals pass with the flask still in flight, which shows that the clock starts at
    // the landing and not at the launch.
    world.battle.StepFor(1);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
    flask->GetNode().GetComponent<TestLanding>()->Land();
    EXPECT_TRUE(flask->GetNode().GetComponent<PoisonFlask>()->IsPoisonActive());
    world.battle.StepFor(0.45f);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
    world.battle.StepFor(0.1f);
    EXPECT_FLOAT_EQ(Lost(inside), 10);
    // Now 1.25 s after the landing: ticks fell at 0.5 and 1.0, and the third, due at 1.5, lies
    // past the 1.2 s duration. Two hits of 10 make 20, and the flask is back in its pool.
    world.battle.StepFor(0.7f);
    EXPECT_FLOAT_EQ(Lost(inside), 20);
    EXPECT_FLOAT_EQ(Lost(outside), 0);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(GroundFields, AFlaskReleasedBeforeItLandsNeverPoisons) {
    Stat(AbilityStatType::TICK_INTERVAL, 0.1f);
    Stat(AbilityStatType::DURATION, 1);
    BaseUnit& inside = Enemy({1, 0, 0});
    AbilityObject* flask = Launch(Main(), Flask(), {0, 0, 0});
    auto* landing = flask->GetNode().GetComponent<TestLanding>();
    flask->Release();
    // The mover still announces its landing after the release, as the pooled node outlives its
    // use. A flask that kept listening would start a cloud here, and the half second below has
    // room for several ticks.
    landing->Land();
    world.battle.StepFor(0.5f);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
    EXPECT_FALSE(flask->GetNode().GetComponent<PoisonFlask>()->IsPoisonActive());
}

TEST_F(GroundFields, BurningGroundSpreadsItsShareOverItsRoundedTicksAndHitsWhatCannotBeTargeted) {
    struct Case {
        float duration;
        int ticks;
    };
    const NodeTemplate& ground = templates.Make("o.ground", {templates.Component<BurningGround>()}, 0.01f);
    Stat(AbilityStatType::BURNING_GROUND_DAMAGE_PERCENT, 0.5f);
    // Ticks are half a second apart. 1.25 s is 2.5 ticks and rounds to the even 2, a zero duration
    // still gets one tick, and 2 s gives 4.
    for (const Case& row : {Case{1.25f, 2}, Case{0, 1}, Case{2, 4}}) {
        Stat(AbilityStatType::BURNING_GROUND_DURATION, row.duration);
        BaseUnit& inside = Enemy({1, 0, 0});
        AbilityObject* object = Launch(Main(), ground, {0, 0, 0});
        ASSERT_NE(object, nullptr);
        auto& burning = *object->GetNode().GetComponent<BurningGround>();
        EXPECT_EQ(burning.TicksLeft(), row.ticks) << row.duration;
        EXPECT_FLOAT_EQ(burning.DamagePerTickPercent(), 0.5f / static_cast<float>(row.ticks)) << row.duration;
        EXPECT_FLOAT_EQ(burning.Radius(), 1.5f * 1.1f);
        world.battle.StepFor(0.45f);
        EXPECT_FLOAT_EQ(Lost(inside), 0) << row.duration;
        // The whole share, spread over the ticks, then the flames linger and go.
        world.battle.StepFor(0.5f * static_cast<float>(row.ticks) + 0.05f);
        // The total does not depend on the tick count: half of a 10 point hit is 5, dealt as 2 x
        // 2.5, 1 x 5 or 4 x 1.25.
        EXPECT_NEAR(Lost(inside), 5, 1e-3f) << row.duration;
        EXPECT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 0.8f)) << row.duration;
        // Clears the spot, so the next row again has a single enemy standing there.
        inside.ReturnToPool();
    }
}

TEST_F(GroundFields, AnExplosionLeavesBurningGroundOnlyWhileTheAbilityHasABurningShare) {
    const NodeTemplate& ground = templates.Make("o.ground", {templates.Component<BurningGround>()}, 0.01f);
    const NodeTemplate& shell = templates.Make(
        "o.shell", {templates.Component<BurningGroundOnExplosion>([&](BurningGroundOnExplosion& b) {
            b.SetBurningGround(&ground);
        })},
        0.01f);
    AbilityObject* dud = Launch(Main(), shell, {0, 0, 0});
    // The pool for the ground is made when the shell is launched, and with no burning share none
    // is made. The explosion below then adds nothing, and the one active object is the shell
    // itself.
    EXPECT_FALSE(Pools().HasPool(&ground));
    dud->GetNode().GetComponent<BurningGroundOnExplosion>()->OnAbilityObjectExploded({2, 0, 2}, 1);
    EXPECT_EQ(Pools().ActiveCount(), 1u);
    dud->Release();

    // Has to be set before the second launch, because that launch decides whether the ground gets
    // a pool.
    Stat(AbilityStatType::BURNING_GROUND_DAMAGE_PERCENT, 0.4f);
    AbilityObject* live = Launch(Main(), shell, {0, 0, 0});
    EXPECT_TRUE(Pools().HasPool(&ground));
    live->GetNode().GetComponent<BurningGroundOnExplosion>()->OnAbilityObjectExploded({2, 0, 2}, 1);
    // The shell and the ground it left. Once the shell is released, the ground has to burn out by
    // itself.
    ASSERT_EQ(Pools().ActiveCount(), 2u);
    live->Release();
    EXPECT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 2));
}

TEST_F(GroundFields, ABurningAuraGoesOffAroundItsOwnerOnEveryTickUntilTheAbilityIsDeactivated) {
    Stat(AbilityStatType::TICK_INTERVAL, 0.5f);
    const NodeTemplate& aura = templates.Make("o.aura", {templates.Component<BurningGroundAura>()}, 0.01f);
    BaseUnit& near = Enemy({1, 0, -5});
    AbilityObject* object = Launch(Main(), aura, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    // Launched at the origin, yet found at the caster: the aura ignores the launch point. The
    // enemy, one unit beside the caster, is therefore in reach.
    EXPECT_NEAR(glm::distance(object->GetNode().WorldPosition(), caster->Position()), 0, 1e-4f);
    world.battle.StepFor(1.05f);
    EXPECT_FLOAT_EQ(Lost(near), 20);
    // One frame is enough for the aura to catch up with its owner.
    caster->GetNode().SetWorldPosition({0, 0, 5});
    world.battle.Step();
    EXPECT_NEAR(object->GetNode().WorldPosition().z, 5, 1e-4f);
    // No step follows, so deactivating the ability must release the aura within the call.
    Main().Deactivate();
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(GroundFields, ABlackHoleDrawsUnitsToItsCoreHurtsThemOnTicksAndLivesAsLongAsItsAnimation) {
    Stat(AbilityStatType::RADIUS, 3);
    Stat(AbilityStatType::TICK_INTERVAL, 0.5f);
    Stat(AbilityStatType::DURATION, 1.5f);
    const NodeTemplate& hole = templates.Make("o.hole", {templates.Component<BlackHole>()}, 0.01f);
    BaseUnit& far = Enemy({2, 0, 0});
    BaseUnit& core = Enemy({0.1f, 0, 0});
    ASSERT_NE(Launch(Main(), hole, {0, 0, 0}), nullptr);
    world.battle.StepFor(0.2f);
    EXPECT_LT(far.Position().x, 2);
    // This unit starts 0.1 from the centre, inside the 0.3 core, where the pull no longer moves
    // it. It still takes the ticks.
    EXPECT_NEAR(core.Position().x, 0.1f, 1e-4f);
    world.battle.StepFor(1.1f);
    EXPECT_FLOAT_EQ(Lost(core), 20);
    // The pull stops at the edge of the core, so the far unit is not dragged through the centre
    // and out on the other side.
    EXPECT_GE(glm::length(glm::vec2(far.Position().x, far.Position().z)), 0.3f - 1e-3f);
    EXPECT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 0.4f));
}

TEST_F(GroundFields, AShortBlackHoleStillGrowsAndShrinksFully) {
    Stat(AbilityStatType::DURATION, 0.2f);
    const NodeTemplate& hole = templates.Make("o.hole", {templates.Component<BlackHole>()}, 0.01f);
    ASSERT_NE(Launch(Main(), hole, {0, 0, 0}), nullptr);
    // Three times the 0.2 s duration has passed and the hole is still in play: growing and
    // shrinking take their own time, which ends between 0.6 and 0.8 s.
    world.battle.StepFor(0.6f);
    EXPECT_EQ(Pools().ActiveCount(), 1u);
    world.battle.StepFor(0.2f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

}  // namespace
}  // namespace quorvane::test
