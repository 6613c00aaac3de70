/*
 * Checks when beam objects hit, whom they hit and when they return to their pool, by launching one
 * from a code-made template and stepping the battle by hand. Stats are set before the launch, and
 * an aimed beam also needs its target set by then. Damage is read as health lost out of 100, where
 * one hit costs 10, so the loss counts the ticks. The pool's active count shows whether an object
 * has gone back. Step lengths add up within a test and are chosen to stop a little before or after
 * a scheduled moment, so changing one shifts the checks after it.
 */
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/effect_fixture.h"
#include "battle/abilities/components/line_beams.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/components/strike_beams.h"

namespace quorvane::test {
namespace {

// A satellite beam's ability authors the width its look is drawn for.
class BeamComponents : public EffectComponents {
  protected:
    // Builds a second battle beside the fixture's own, because the width has to be in the
    // ability's definition when the battle is created; setting the stat later is not the same, as
    // the test without an authored width shows.
    BeamComponents()
        : satelliteWorld(CasterFiles(
              "\"CAST_RANGE\": 5, \"BEAM_WIDTH\": 1, \"TICK_INTERVAL\": 0.5, \"DURATION\": 1.2")) {}
    BattleWithDefinitions satelliteWorld;
};

// With a duration of 1.4 s the break-up starts at 1.0 s, so a fourth tick at 1.2 s must not
// happen. The checks fall at 0.25 s, 1.15 s and 1.45 s: before the first tick, during the break-up
// and after the release.
TEST_F(BeamComponents, ATetherHurtsItsTargetOnEveryIntervalAndBreaksUpOnSchedule) {
    Stat(AbilityStatType::TICK_INTERVAL, 0.3f);
    Stat(AbilityStatType::DURATION, 1.4f);
    BaseUnit& target = Enemy({0, 0, -4.5f});
    Aim(target);
    const NodeTemplate& tether = templates.Make(
        "o.tether", {templates.Component<JiggerLineRendererBeam>(), templates.Component<AbilityLine>()},
        0.01f);
    AbilityObject* object = Launch(Main(), tether, {0, 0, -5});
    ASSERT_NE(object, nullptr);
    auto& beam = *object->GetNode().GetComponent<JiggerLineRendererBeam>();
    // Half a unit away: one segment.
    EXPECT_EQ(beam.PointCount(), 2u);
    // The particle count follows the length but is bounded: a beam of 300 units is held to 50, and
    // one of 0.2 still gives a single particle.
    EXPECT_EQ(beam.DisappearParticleCount(300), 50);
    EXPECT_EQ(beam.DisappearParticleCount(0.2f), 1);
    EXPECT_EQ(beam.DisappearParticleCount(10), 12);
    world.battle.StepFor(0.25f);
    EXPECT_FLOAT_EQ(Lost(target), 0);
    // Disappearing begins 0.4 s before the end: ticks at 0.3, 0.6 and 0.9.
    world.battle.StepFor(0.9f);
    EXPECT_FLOAT_EQ(Lost(target), 30);
    EXPECT_TRUE(beam.IsDisappearing());
    EXPECT_EQ(beam.PointCount(), 0u);
    world.battle.StepFor(0.3f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// The first tick, at 0.2 s, kills the frail target. The tether must neither move its end nor pass
// to the bystander 0.6 units further on, and the death must not cut its duration short.
TEST_F(BeamComponents, ATetherWhoseTargetDiesStaysWhereItEndedAndStillGoesOnSchedule) {
    Stat(AbilityStatType::TICK_INTERVAL, 0.2f);
    Stat(AbilityStatType::DURATION, 1);
    BaseUnit& target = Enemy({2, 0, -5}, "e.frail");
    BaseUnit& bystander = Enemy({2.6f, 0, -5});
    Aim(target);
    const NodeTemplate& tether = templates.Make(
        "o.tether", {templates.Component<JiggerLineRendererBeam>(), templates.Component<AbilityLine>()},
        0.01f);
    AbilityObject* object = Launch(Main(), tether, {0, 0, -5});
    ASSERT_NE(object, nullptr);
    auto& line = *object->GetNode().GetComponent<AbilityLine>();
    world.battle.StepFor(0.25f);
    EXPECT_FALSE(target.IsReady());
    const glm::vec3 end = line.Points().back();
    EXPECT_GT(end.x, 0.5f);
    // Now at 0.45 s, past the tick due at 0.4 s and still before the break-up at 0.6 s, so an
    // unhurt bystander means that the tick hit nobody.
    world.battle.StepFor(0.2f);
    EXPECT_EQ(line.Points().back(), end);
    EXPECT_FLOAT_EQ(Lost(bystander), 0);
    EXPECT_TRUE(object->IsInPlay());
    world.battle.StepFor(0.6f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// The break-up takes 0.4 s, longer than the whole duration of 0.3 s, so it begins on the first
// frame and the ticks due at 0.1 s and 0.2 s are dropped.
TEST_F(BeamComponents, ATetherShorterThanItsBreakUpNeverHurtsAndOneWithoutATargetOnlyWaits) {
    Stat(AbilityStatType::TICK_INTERVAL, 0.1f);
    Stat(AbilityStatType::DURATION, 0.3f);
    BaseUnit& target = Enemy({0, 0, -3});
    Aim(target);
    const NodeTemplate& tether =
        templates.Make("o.tether", {templates.Component<JiggerLineRendererBeam>()}, 0.01f);
    AbilityObject* object = Launch(Main(), tether, {0, 0, -5});
    world.battle.Step();
    EXPECT_TRUE(object->GetNode().GetComponent<JiggerLineRendererBeam>()->IsDisappearing());
    world.battle.StepFor(0.35f);
    EXPECT_FLOAT_EQ(Lost(target), 0);
    EXPECT_EQ(Pools().ActiveCount(), 0u);

    // Without a target the object is still launched and stays for its full duration of 1 s, but
    // has no beam to draw.
    caster->TargetHolder()->Reset();
    Stat(AbilityStatType::DURATION, 1);
    object = Launch(Main(), tether, {0, 0, -5});
    EXPECT_FALSE(object->GetNode().GetComponent<JiggerLineRendererBeam>()->HasBeam());
    world.battle.StepFor(0.9f);
    EXPECT_TRUE(object->IsInPlay());
    world.battle.StepFor(0.2f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Both units stand 10 units ahead and differ only in x. A width of 1 reaches 0.5 to each side,
// which takes in x = 0.4 but not x = 1.2; a width of 3 reaches 1.5 and takes in both.
TEST_F(BeamComponents, ASatelliteBeamHitsWhatIsInsideItsBoxFromOneIntervalOnAndWidensWithUpgrades) {
    BattleWithDefinitions& sky = satelliteWorld;
    BaseUnit& owner = sky.Spawn("p.caster", {0, 0, -5});
    BaseUnit& inside = sky.Spawn("e.target", {0.4f, 0, 10});
    BaseUnit& wide = sky.Spawn("e.target", {1.2f, 0, 10});
    const NodeTemplate& beam = templates.Make("o.satellite", {templates.Component<SatelliteBeam>()}, 0.01f);
    AbilityObject* object = Launch(*owner.MainAbility(), beam, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->GetNode().GetComponent<SatelliteBeam>()->BeamWidth(), 1);
    sky.battle.StepFor(0.45f);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
    sky.battle.StepFor(0.1f);
    EXPECT_FLOAT_EQ(Lost(inside), 10);
    EXPECT_FLOAT_EQ(Lost(wide), 0);
    // Disappearing from 1.2 s: no hit after, and released a second later.
    sky.battle.StepFor(1.5f);
    EXPECT_FLOAT_EQ(Lost(inside), 20);
    EXPECT_TRUE(object->IsInPlay());
    sky.battle.StepFor(0.8f);
    EXPECT_FALSE(object->IsInPlay());

    // The width is raised on the ability's stats and read by the next launch, so the beam must be
    // launched again to show it.
    owner.MainAbility()->Shared().AbilityStats().SetBaseStat(AbilityStatType::BEAM_WIDTH, 3);
    object = Launch(*owner.MainAbility(), beam, {0, 0, 0});
    EXPECT_FLOAT_EQ(object->GetNode().GetComponent<SatelliteBeam>()->BeamWidth(), 3);
    sky.battle.StepFor(0.55f);
    EXPECT_FLOAT_EQ(Lost(wide), 10);
    object->Release();
}

// Its look has no width to be drawn for: it does nothing and goes back.
TEST_F(BeamComponents, ASatelliteBeamWithoutAnAuthoredWidthDoesNothing) {
    Stat(AbilityStatType::DURATION, 1);
    // This sets the stat on the running ability, while its definition has no BEAM_WIDTH. The
    // object is back in its pool before the first step.
    Stat(AbilityStatType::BEAM_WIDTH, 2);
    BaseUnit& inside = Enemy({0, 0, 5});
    const NodeTemplate& beam = templates.Make("o.satellite", {templates.Component<SatelliteBeam>()}, 0.01f);
    Launch(Main(), beam, {0, 0, 0});
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    world.battle.StepFor(1);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
}

// The target is 3 units across and 4 ahead of the launch point, so the length is 5. The hit lands
// during the launch, before any frame is stepped, and the zoom only draws it.
TEST_F(BeamComponents, ASpriteBlastHitsOnceAtTheStartAndHidesItselfAfterItsZoom) {
    BaseUnit& target = Enemy({3, 0, -1});
    Aim(target);
    const NodeTemplate& blast =
        templates.Make("o.sprite_blast",
                       {templates.Component<SpriteBeamBlast>(), templates.Component<AbilitySprite>()}, 0.01f);
    AbilityObject* object = Launch(Main(), blast, {0, 0, -5});
    auto& component = *object->GetNode().GetComponent<SpriteBeamBlast>();
    EXPECT_FLOAT_EQ(Lost(target), 10);
    EXPECT_NEAR(component.Length(), 5, 1e-4f);
    EXPECT_FLOAT_EQ(component.Zoom(), 0);
    world.battle.StepFor(0.4f);
    EXPECT_FLOAT_EQ(component.Zoom(), 1);
    world.battle.StepFor(0.7f);
    EXPECT_FALSE(component.IsActive());
    // Hiding the node does not release the object: it is still in play here, and the test hands it
    // back itself.
    EXPECT_FALSE(object->GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(Lost(target), 10);
    object->Release();
}

// Both beams start from the same point with the same forced target. The first takes it, and the
// second must skip a unit already held and take the other enemy, so beams of one ability have to
// know of each other.
TEST_F(BeamComponents, TwoTargetBeamsOfOneAbilityShareOutTheirTargets) {
    Stat(AbilityStatType::DURATION, 5);
    Stat(AbilityStatType::TICK_INTERVAL, 0.5f);
    Stat(AbilityStatType::RADIUS, 0.2f);
    Stat(AbilityStatType::CAST_RANGE, 8);
    BaseUnit& first = Enemy({0, 0, -1});
    BaseUnit& second = Enemy({3, 0, -1});
    Aim(first);
    const NodeTemplate& laser = templates.Make("o.laser", {templates.Component<TargetBeam>()}, 0.01f);
    AbilityObject* a = Launch(Main(), laser, {0, 0, -5});
    AbilityObject* b = Launch(Main(), laser, {0, 0, -5});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto& beamA = *a->GetNode().GetComponent<TargetBeam>();
    auto& beamB = *b->GetNode().GetComponent<TargetBeam>();
    EXPECT_EQ(beamA.TargetUnit(), &first);
    EXPECT_EQ(beamB.TargetUnit(), &second);
    EXPECT_EQ(TargetBeam::ActiveBeamCount(Main()), 2u);
    // One tick, at 0.5 s, has passed for both beams.
    world.battle.StepFor(0.6f);
    EXPECT_GT(Lost(first), 0);
    EXPECT_GT(Lost(second), 0);
    // With its target gone the first takes the closest unit the other does not hold.
    BaseUnit& third = Enemy({-2, 0, -1});
    first.Kill();
    world.battle.Step();
    EXPECT_EQ(beamA.TargetUnit(), &third);
    EXPECT_EQ(beamB.TargetUnit(), &second);
    // Deactivating releases both beams at once, without a step, and the count of active beams has
    // to drop with them; a stale entry would keep its target from later beams.
    Main().Deactivate();
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    EXPECT_EQ(TargetBeam::ActiveBeamCount(Main()), 0u);
}

// No enemy is spawned, so the beam finds no target. It must leave the count of active beams as
// well as the pool.
TEST_F(BeamComponents, ATargetBeamWithNothingInReachGoesOnItsFirstFrame) {
    Stat(AbilityStatType::DURATION, 5);
    Stat(AbilityStatType::CAST_RANGE, 2);
    const NodeTemplate& laser = templates.Make("o.laser", {templates.Component<TargetBeam>()}, 0.01f);
    Launch(Main(), laser, {0, 0, -5});
    world.battle.Step();
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    EXPECT_EQ(TargetBeam::ActiveBeamCount(Main()), 0u);
}

}  // namespace
}  // namespace quorvane::test
