/*
 * Checks the timing, reach and damage of straight beams, blasts, jumping chains, charged strikes
 * and a flame cone. Each test sets the ability's stats, launches an object from a code-made
 * template and steps the battle to chosen moments. One plain hit costs 10 of a unit's 100 health,
 * so the health lost tells how many hits landed and, for chains, how strong they were. The pool's
 * active count tells when an object, and a link a chain has drawn, is gone. Stats keep their
 * values between launches within a test, so a later launch inherits whatever is not set again.
 */
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/beams.h"
#include "battle/abilities/components/chain.h"
#include "battle/abilities/components/effect_fixture.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/components/strike_areas.h"
#include "battle/abilities/shared_ability.h"

#include <algorithm>
#include <string>

namespace quorvane::test {
namespace {

using BeamsAndChains = EffectComponents;

// A yaw of 90 turns the beam along +x. With a range of 4 it reaches the unit at x = 2 but not the
// one at 6, and the one at -2 is behind it. An interval of 0 means one hit a frame: three frames,
// 30 lost.
TEST_F(BeamsAndChains, ABeamBurnsAlongItsFacingToTheCastRangeOncePerFrameWithNoInterval) {
    Stat(AbilityStatType::RADIUS, 0.5f);
    Stat(AbilityStatType::TICK_INTERVAL, 0);
    Stat(AbilityStatType::CAST_RANGE, 4);
    BaseUnit& inLine = Enemy({2, 0, 0});
    BaseUnit& beyond = Enemy({6, 0, 0});
    BaseUnit& behind = Enemy({-2, 0, 0});
    const NodeTemplate& beam = templates.Make("o.beam", {templates.Component<Beam>()}, 0.01f);
    AbilityObject* object = Launch(Main(), beam, {0, 0, 0}, 90);
    ASSERT_NE(object, nullptr);
    for (int frame = 0; frame < 3; ++frame)
        world.battle.Step();
    EXPECT_FLOAT_EQ(Lost(inLine), 30);
    EXPECT_FLOAT_EQ(Lost(beyond), 0);
    EXPECT_FLOAT_EQ(Lost(behind), 0);
    const glm::vec3 end = object->GetNode().GetComponent<Beam>()->EndPosition();
    EXPECT_NEAR(end.x, 4, 1e-4f);
    EXPECT_NEAR(end.z, 0, 1e-4f);
    object->Release();
}

// The target is 8 units away, beyond the fixture's cast range of 5, and is still hit. The damage
// falls during the launch; what follows is only the drawing fading in, holding and fading out.
TEST_F(BeamsAndChains, ABeamBlastHitsItsTargetAtOnceThenFadesAndSwitchesItsNodeOff) {
    BaseUnit& target = Enemy({0, 0, 3});
    Aim(target);
    const NodeTemplate& blast = templates.Make(
        "o.blast", {templates.Component<BeamBlast>(), templates.Component<AbilityLine>()}, 0.01f);
    AbilityObject* object = Launch(Main(), blast, {0, 0, -5});
    ASSERT_NE(object, nullptr);
    auto& component = *object->GetNode().GetComponent<BeamBlast>();
    EXPECT_FLOAT_EQ(Lost(target), 10);
    EXPECT_FLOAT_EQ(component.Alpha(), 0);
    world.battle.StepFor(0.1f);
    EXPECT_NEAR(component.Alpha(), 0.5f, 0.1f);
    world.battle.StepFor(0.3f);
    EXPECT_FLOAT_EQ(component.Alpha(), 1);
    world.battle.StepFor(0.65f);
    EXPECT_FLOAT_EQ(component.Alpha(), 0);
    // At 1.05 s the ray is fully faded but its node is still on; it is switched off by 1.55 s.
    // Neither step releases the object, so the test does.
    EXPECT_TRUE(object->GetNode().IsActiveSelf());
    world.battle.StepFor(0.5f);
    EXPECT_FALSE(component.IsActive());
    EXPECT_FALSE(object->GetNode().IsActiveSelf());
    // The ray does not follow the target, and only that one unit was hit.
    EXPECT_FLOAT_EQ(Lost(target), 10);
    object->Release();
    // Taken again, it shows again.
    AbilityObject* again = Launch(Main(), blast, {0, 0, -5});
    // The pool hands out the same object, whose node was switched off above. If the launch did not
    // switch it on again, every later blast would be invisible.
    ASSERT_EQ(again, object);
    EXPECT_TRUE(object->GetNode().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Lost(target), 20);
    again->Release();
}

// Links as the game draws them: a sprite lying along the link's facing.
const NodeTemplate& Link(ObjectTemplates& templates) {
    return templates.Make("o.link",
                          {templates.Component<ChainSegment>(), templates.Component<AbilitySprite>()}, 0.01f);
}

// Rows give the amount asked for and the jumps expected. 2.5 gives 2 jumps rather than 3, and 5
// gives only 4 because there are four units and none is hit twice.
TEST_F(BeamsAndChains, AChainJumpsToTheRoundedNumberOfUnitsHittingHarderEachJumpAndNeverTheSameTwice) {
    struct Case {
        float targets;
        int jumps;
    };
    const NodeTemplate& link = Link(templates);
    Stat(AbilityStatType::CAST_RANGE, 3);
    Stat(AbilityStatType::JUMP_DAMAGE_BONUS, 0.25f);
    for (const Case& row : {Case{3, 3}, Case{2.5f, 2}, Case{5, 4}}) {
        Stat(AbilityStatType::TARGETS_AMOUNT, row.targets);
        // A line of four, each within reach of the last; the first within reach of the caster.
        std::vector<BaseUnit*> line;
        // The units stand at z = -3, -0.5, 2 and 4.5. The first is 2 units from the caster and the
        // gaps are 2.5, within the range of 3, while skipping a unit would take 5.
        for (int i = 0; i < 4; ++i)
            line.push_back(&Enemy({0, 0, -3 + 2.5f * static_cast<float>(i)}));
        NodeTemplate& chainTemplate = templates.Make(
            "o.chain." + std::to_string(row.jumps),
            {templates.Component<Chain>([&](Chain& chain) { chain.SetLineSegment(&link); })}, 0.01f);
        AbilityObject* chain = Launch(Main(), chainTemplate, {0, 0, -5});
        ASSERT_NE(chain, nullptr);
        ASSERT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 5)) << row.targets;
        std::vector<float> lost;
        for (BaseUnit* unit : line)
            if (Lost(*unit) > 0)
                lost.push_back(Lost(*unit));
        ASSERT_EQ(lost.size(), static_cast<std::size_t>(row.jumps)) << row.targets;
        std::sort(lost.begin(), lost.end());
        // The losses expected are 10, 12.5, 15 and 17.5: the bonus is added once per jump, not
        // compounded. A unit hit twice would show a sum such as 22.5 and fail.
        for (int i = 0; i < row.jumps; ++i)
            EXPECT_FLOAT_EQ(lost[static_cast<std::size_t>(i)], 10 * (1 + 0.25f * static_cast<float>(i)))
                << row.targets;
        // Clears the field for the next row; units left over would offer the chain more to jump
        // to.
        for (BaseUnit* unit : line)
            unit->ReturnToPool();
    }
}

// Launch still returns the object even though it has already gone back, so the active count, not
// the pointer, tells that nothing started.
TEST_F(BeamsAndChains, AChainWithNothingToJumpToOrNoJumpsGoesBackAtOnce) {
    const NodeTemplate& link = Link(templates);
    const NodeTemplate& chainTemplate = templates.Make(
        "o.chain", {templates.Component<Chain>([&](Chain& chain) { chain.SetLineSegment(&link); })}, 0.01f);
    Stat(AbilityStatType::CAST_RANGE, 3);
    Stat(AbilityStatType::TARGETS_AMOUNT, 0);
    BaseUnit& near = Enemy({0, 0, -4});
    ASSERT_NE(Launch(Main(), chainTemplate, {0, 0, -5}), nullptr);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    // The unit in reach is removed first, so the second launch has jumps to spend but only a unit
    // 9 units away, beyond the range of 3.
    near.ReturnToPool();
    Stat(AbilityStatType::TARGETS_AMOUNT, 3);
    Enemy({0, 0, 4});
    ASSERT_NE(Launch(Main(), chainTemplate, {0, 0, -5}), nullptr);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// A link template that cannot be pooled leaves the chain without its drawing, but not without its hits.
TEST_F(BeamsAndChains, AChainWithoutALinkTemplateStillHitsAndGoesBack) {
    // No line segment is set on the chain, so it has no template to make links from.
    const NodeTemplate& chainTemplate = templates.Make("o.chain", {templates.Component<Chain>()}, 0.01f);
    Stat(AbilityStatType::CAST_RANGE, 3);
    Stat(AbilityStatType::TARGETS_AMOUNT, 2);
    BaseUnit& a = Enemy({0, 0, -3});
    // This unit is 4 units from the caster, out of range, and can only be reached by a jump from
    // the first. No damage bonus is set here, so both hits cost 10.
    BaseUnit& b = Enemy({0, 0, -1});
    ASSERT_NE(Launch(Main(), chainTemplate, {0, 0, -5}), nullptr);
    EXPECT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 2));
    EXPECT_FLOAT_EQ(Lost(a), 10);
    EXPECT_FLOAT_EQ(Lost(b), 10);
}

TEST_F(BeamsAndChains, AChainLinkGrowsToItsFullLengthAndStaysUntilItsLifetimeIsOver) {
    const NodeTemplate& link = Link(templates);
    const NodeTemplate& chainTemplate = templates.Make(
        "o.chain", {templates.Component<Chain>([&](Chain& chain) { chain.SetLineSegment(&link); })}, 0.01f);
    Stat(AbilityStatType::CAST_RANGE, 5);
    Stat(AbilityStatType::TARGETS_AMOUNT, 1);
    Enemy({0, 0, -1});
    ASSERT_NE(Launch(Main(), chainTemplate, {0, 0, -5}), nullptr);
    // 4 units at 20 a second: the head arrives after 0.2 s, and the link stays 0.35 s more.
    world.battle.StepFor(0.1f);
    // Two objects are in play, the chain and its one link. They are still there at 0.3 s, after
    // the head has arrived, and both are gone by 0.7 s, past the 0.55 s the link takes in all.
    EXPECT_EQ(Pools().ActiveCount(), 2u);
    world.battle.StepFor(0.2f);
    EXPECT_EQ(Pools().ActiveCount(), 2u);
    world.battle.StepFor(0.4f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Nothing is hit while the beam charges. The strike then lasts 1 s and ticks at its start and 0.3,
// 0.6 and 0.9 s into it, so four hits cost 40; counting only whole intervals would give three.
TEST_F(BeamsAndChains, AHolyBeamChargesThenTicksOncePerIntervalOfItsStrikeThenEnds) {
    Stat(AbilityStatType::RADIUS, 1.5f);
    Stat(AbilityStatType::DURATION, 1);
    Stat(AbilityStatType::TICK_INTERVAL, 0.3f);
    BaseUnit& inside = Enemy({1, 0, 0});
    BaseUnit& outside = Enemy({3, 0, 0});
    const NodeTemplate& holy = templates.Make("o.holy", {templates.Component<HolyBeam>()}, 0.01f);
    AbilityObject* object = Launch(Main(), holy, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    world.battle.StepFor(0.55f);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
    world.battle.StepFor(1.1f);
    EXPECT_FLOAT_EQ(Lost(inside), 40);
    EXPECT_FLOAT_EQ(Lost(outside), 0);
    EXPECT_EQ(object->GetNode().GetComponent<HolyBeam>()->Phase(), BeamPhase::Ending);
    world.battle.StepFor(0.45f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Deactivating during the charge does not remove the beam at once: it goes straight to its ending
// phase, skips the strike and is released after that.
TEST_F(BeamsAndChains, AHolyBeamDeactivatedWhileChargingOrWithNoStrikeTimeDoesNoDamage) {
    Stat(AbilityStatType::RADIUS, 1.5f);
    BaseUnit& inside = Enemy({1, 0, 0});
    const NodeTemplate& holy = templates.Make("o.holy", {templates.Component<HolyBeam>()}, 0.01f);
    Stat(AbilityStatType::DURATION, 1);
    AbilityObject* cut = Launch(Main(), holy, {0, 0, 0});
    world.battle.StepFor(0.2f);
    Main().Deactivate();
    EXPECT_EQ(cut->GetNode().GetComponent<HolyBeam>()->Phase(), BeamPhase::Ending);
    world.battle.StepFor(0.5f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    // With no strike time the beam still charges and ends, but no tick may slip in between, not
    // even the one at the start of a strike.
    Stat(AbilityStatType::DURATION, 0);
    Launch(Main(), holy, {0, 0, 0});
    world.battle.StepFor(1.2f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(Lost(inside), 0);
}

// An interval of 0 would never leave the catch-up: it strikes once a frame instead, and ends on time.
TEST_F(BeamsAndChains, AHolyBeamWithNoTickIntervalStrikesOnceAFrameAndEnds) {
    Stat(AbilityStatType::RADIUS, 1.5f);
    Stat(AbilityStatType::DURATION, 0.1f);
    BaseUnit& inside = Enemy({1, 0, 0}, "e.target");
    // A negative interval must behave like 0. Healing before each launch makes the second loss
    // count from full health again.
    for (const float interval : {0.0f, -1.0f}) {
        Stat(AbilityStatType::TICK_INTERVAL, interval);
        inside.HealthPoints().Heal(100);
        const NodeTemplate& holy =
            templates.Make("o.holy" + std::to_string(interval), {templates.Component<HolyBeam>()}, 0.01f);
        Launch(Main(), holy, {0, 0, 0});
        // About six frames of strike, one hit each.
        world.battle.StepFor(1.2f);
        EXPECT_GE(Lost(inside), 50) << interval;
        EXPECT_LE(Lost(inside), 80) << interval;
        EXPECT_EQ(Pools().ActiveCount(), 0u) << interval;
    }
}

// The ability sets the reach to 3 and the caster faces +z. The unit at the side is about 2.2 units
// away but 63 degrees off the facing, so only the angle keeps it out; the one behind is 2 units
// away and also spared.
TEST_F(BeamsAndChains, AFlameConeBurnsOnlyWithinItsAngleInFrontOfTheWeaponThenShrinksAway) {
    Stat(AbilityStatType::RADIUS, 3);
    Stat(AbilityStatType::DURATION, 0.5f);
    Stat(AbilityStatType::TICK_INTERVAL, 0.2f);
    caster->GetNode().SetLocalYaw(0);
    BaseUnit& ahead = Enemy({0, 0, -3});
    BaseUnit& wide = Enemy({2, 0, -4});
    BaseUnit& behind = Enemy({0, 0, -7});
    const NodeTemplate& cone = templates.Make("o.cone", {templates.Component<FlameThrowerCone>()}, 0.01f);
    AbilityObject* object = Launch(Main(), cone, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    // No ANGLE_OFFSET: the preview angle of 45, and from then on the ability has it.
    EXPECT_FLOAT_EQ(Main().Shared().AbilityStats().GetFinalStat(AbilityStatType::ANGLE_OFFSET, 0).Value(),
                    45);
    // Launched at the origin, the cone moves to the caster at z = -5, so the distances above are
    // counted from there.
    EXPECT_NEAR(object->GetNode().WorldPosition().z, caster->Position().z, 1e-4f);
    // The ticks at 0.2 s and 0.4 s make 20. Firing stops at 0.5 s, and the object stays in play a
    // while longer to shrink before it is released.
    world.battle.StepFor(0.45f);
    EXPECT_FLOAT_EQ(Lost(ahead), 20);
    EXPECT_FLOAT_EQ(Lost(wide), 0);
    EXPECT_FLOAT_EQ(Lost(behind), 0);
    world.battle.StepFor(0.1f);
    EXPECT_FALSE(object->GetNode().GetComponent<FlameThrowerCone>()->IsFiring());
    EXPECT_EQ(Pools().ActiveCount(), 1u);
    world.battle.StepFor(0.4f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

}  // namespace
}  // namespace quorvane::test
