/*
 * Checks effects that act on an area or follow a path of their own: growing roots, a taunt around
 * the caster, summoned units and a roaming tornado. Each test launches an object from a code-made
 * template, steps the battle and looks at the units it should affect and at the pool's active
 * count. Taunts are read from the front of an enemy's priority order, damage from health lost at
 * 10 a hit. Deactivating the caster's ability ends these effects, but at different speeds: a taunt
 * goes at once, while roots and tornadoes first wind down over further frames.
 */
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/components/effect_fixture.h"
#include "battle/abilities/components/roots.h"
#include "battle/abilities/components/taunt_and_summon.h"
#include "battle/abilities/components/tornado.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_repository.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane::test {
namespace {

using FieldEffects = EffectComponents;

TEST_F(FieldEffects, RootsGrowHoldAndRetractWithinTheirDurationAndHitAUnitOncePerTick) {
    Stat(AbilityStatType::RADIUS, 0.5f);
    Stat(AbilityStatType::TICK_INTERVAL, 0.4f);
    Stat(AbilityStatType::DURATION, 2);
    // On the root's line, where two of its six damage capsules meet.
    BaseUnit& onRoot = Enemy({0, 0, 1.97f});
    BaseUnit& aside = Enemy({3, 0, 2});
    const NodeTemplate& roots = templates.Make("o.roots", {templates.Component<Roots>()}, 0.01f);
    AbilityObject* object = Launch(Main(), roots, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    auto& root = *object->GetNode().GetComponent<Roots>();
    // Growth is caught partway at 0.25 s and complete at 0.75 s, since it takes half a second.
    world.battle.StepFor(0.25f);
    EXPECT_GT(root.Growth(), 0.2f);
    EXPECT_LT(root.Growth(), 0.8f);
    world.battle.StepFor(0.5f);
    EXPECT_FLOAT_EQ(root.Growth(), 1);
    EXPECT_EQ(root.PointCount(), 60u);
    world.battle.StepFor(0.5f);
    EXPECT_FLOAT_EQ(Lost(onRoot), 30);
    EXPECT_FLOAT_EQ(Lost(aside), 0);
    // The time is 1.25 s here, so another 0.85 s leaves a margin of 0.1 s after the duration of 2
    // s.
    EXPECT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 0.85f));
}

TEST_F(FieldEffects, ShortRootsNeverGrowFullyAndDeactivatedRootsRetractFromWhereTheyAre) {
    Stat(AbilityStatType::DURATION, 0.6f);
    const NodeTemplate& roots = templates.Make("o.roots", {templates.Component<Roots>()}, 0.01f);
    AbilityObject* object = Launch(Main(), roots, {0, 0, 0});
    auto& root = *object->GetNode().GetComponent<Roots>();
    // Half a second up and a tenth down, with no time held between.
    float most = 0;
    int framesAtFull = 0;
    const bool ended = world.battle.StepUntil(
        [&] {
            most = std::max(most, root.Growth());
            // Adds 1 for each frame at exactly full growth. At most one such frame may be seen, as
            // the roots turn straight from growing to retracting.
            framesAtFull += root.Growth() == 1;
            return !object->IsInPlay();
        },
        1);
    ASSERT_TRUE(ended);
    EXPECT_GT(most, 0.9f);
    EXPECT_LE(framesAtFull, 1);
    EXPECT_NEAR(world.battle.Time().time, 0.6, 0.04);

    Stat(AbilityStatType::DURATION, 5);
    object = Launch(Main(), roots, {0, 0, 0});
    world.battle.StepFor(1);
    // At 1 s the roots are fully grown with 4 s of their duration left. Retracting then takes half
    // a second: still in play after 0.45 s, gone after 0.55 s.
    Main().Deactivate();
    world.battle.StepFor(0.45f);
    EXPECT_TRUE(object->IsInPlay());
    world.battle.StepFor(0.1f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Both enemies are 4 units from the launch point at the origin, but one is 1 unit and the other 9
// from the caster at z = -5. Only an aura centred on the caster tells them apart.
TEST_F(FieldEffects, ATauntAuraPutsTheCastersKindFirstForEnemiesInsideItUntilTheyLeave) {
    const NodeTemplate& aura = templates.Make("o.taunt", {templates.Component<TauntAura>()}, 2);
    BaseUnit& inside = Enemy({0, 0, -4});
    BaseUnit& outside = Enemy({0, 0, 4});
    AbilityObject* object = Launch(Main(), aura, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    world.battle.StepFor(0.1f);
    // The kind of unit the enemy puts first, or null when it has no priorities.
    const auto first = [](BaseUnit& unit) {
        const auto& order = unit.TargetHolder()->PriorityOrder().PriorityOrder();
        return order.empty() ? nullptr : order.front();
    };
    EXPECT_EQ(first(inside), caster->Data());
    EXPECT_NE(first(outside), caster->Data());
    EXPECT_EQ(inside.TargetHolder()->CurrentTarget(), caster);
    // Leaving ends the taunt; the aura follows its caster.
    inside.GetNode().SetWorldPosition({0, 0, 8});
    world.battle.StepFor(0.1f);
    EXPECT_NE(first(inside), caster->Data());
    // The caster walks to within 2 units of the enemy, which must be taunted a second time by the
    // same aura.
    caster->GetNode().SetWorldPosition({0, 0, 6});
    world.battle.StepFor(0.1f);
    EXPECT_EQ(first(inside), caster->Data());
    Main().Deactivate();
    // The order is back before any step, so ending the aura takes the taunts back itself and does
    // not wait for the next frame.
    EXPECT_NE(first(inside), caster->Data());
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Back in its pool without dying and out again inside the aura, the unit is taunted in its new life, and the
// aura's end takes only that taunt back.
TEST_F(FieldEffects, ATauntBelongsToTheLifeItWasPutOn) {
    // The aura still has the unit from its first life when it comes back. If it took the unit for
    // one already taunted, the new life would go without; if it kept both taunts, its end could
    // leave one behind.
    const NodeTemplate& aura = templates.Make("o.taunt", {templates.Component<TauntAura>()}, 2);
    BaseUnit& inside = Enemy({0, 0, -4});
    ASSERT_NE(Launch(Main(), aura, {0, 0, 0}), nullptr);
    world.battle.StepFor(0.1f);
    const auto untaunted = [&] {
        auto order = inside.TargetHolder()->PriorityOrder().PriorityOrder();
        return order.empty() || order.front() != caster->Data();
    };
    EXPECT_FALSE(untaunted());
    inside.ReturnToPool();
    // Spawning hands out the very same unit object, so its address alone cannot tell the two lives
    // apart.
    ASSERT_EQ(&Enemy({0, 0, -4}), &inside);
    world.battle.StepFor(0.1f);
    EXPECT_FALSE(untaunted());
    Main().Deactivate();
    EXPECT_TRUE(untaunted());
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// A building's ability has no kind of unit to put first: the aura does nothing and goes back.
TEST_F(FieldEffects, ATauntAuraWithoutAUnitCasterTauntsNobody) {
    // A copy of the caster's owner without its Damageable, with the shared ability left as it is.
    // The enemy is 1 unit from the caster, so distance is not what spares it.
    AbilityOwner owner = Main().Owner();
    owner.Damageable = nullptr;
    std::unique_ptr<Ability> building = world.battle.Battle().Abilities().Get(Main().Shared(), owner);
    const NodeTemplate& aura = templates.Make("o.taunt", {templates.Component<TauntAura>()}, 2);
    BaseUnit& inside = Enemy({0, 0, -4});
    Launch(*building, aura, {0, 0, -5});
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    world.battle.StepFor(0.1f);
    EXPECT_NE(inside.TargetHolder()->CurrentTarget(), caster);
}

// An amount of 2.9 calls two units, not three. They stand 0.5 units from the caster at z = -5
// although the object is launched at the origin, and the object is back in its pool when Launch
// returns.
TEST_F(FieldEffects, ASummonCallsTheTruncatedAmountAroundTheCasterIntoTheFightAndGoes) {
    Stat(AbilityStatType::SPAWN_AMOUNT, 2.9f);
    Stat(AbilityStatType::RADIUS, 0.5f);
    const UnitData& summoned = world.Unit("p.caster");
    const NodeTemplate& summon = templates.Make(
        "o.summon", {templates.Component<SpawnUnit>([&](SpawnUnit& s) { s.SetUnitData(&summoned); })}, 0.01f);
    const std::size_t before = world.battle.Battle().PlayerUnits().Units().size();
    Launch(Main(), summon, {0, 0, 0});
    EXPECT_EQ(Pools().ActiveCount(), 0u);
    const auto& units = world.battle.Battle().PlayerUnits().Units();
    ASSERT_EQ(units.size(), before + 2);
    EXPECT_EQ(world.battle.Battle().SpawnedUnits().Count(), 2u);
    // The list is read by reference and new units are expected at its end, so the indices from
    // before onwards are the summoned ones. They already follow targets without a step.
    for (std::size_t i = before; i < units.size(); ++i) {
        EXPECT_NEAR(glm::distance(units[i]->Position(), caster->Position()), 0.5f, 1e-3f);
        EXPECT_TRUE(units[i]->IsAbilitySpawned());
        EXPECT_EQ(units[i]->GetStateMachine()->CurrentState(),
                  units[i]->GetStateMachine()->TargetFollowState());
    }
}

// Gives the tornado the visible box it needs to know where to turn back, and a radius and interval
// for its hits. No duration is set, so the tests end the tornado themselves.
class Tornadoes : public EffectComponents {
  protected:
    Tornadoes() {
        AddScreen();
        Stat(AbilityStatType::RADIUS, 1);
        Stat(AbilityStatType::TICK_INTERVAL, 0.5f);
    }
    const NodeTemplate& Template() {
        return templates.Make("o.tornado", {templates.Component<Tornado>()}, 0.01f);
    }
};

TEST_F(Tornadoes, ATornadoHeadsForTheEnemyAndDrawsInAndHurtsWhatItPasses) {
    BaseUnit& target = Enemy({0, 0, 2});
    Aim(target);
    // The target is straight ahead along +z, 3 units from the launch point, so the heading must be
    // a unit vector in z.
    AbilityObject* object = Launch(Main(), Template(), {0, 0, -1});
    ASSERT_NE(object, nullptr);
    const glm::vec3 heading = object->GetNode().GetComponent<Tornado>()->Direction();
    EXPECT_NEAR(heading.z, 1, 1e-4f);
    EXPECT_TRUE(world.battle.StepUntil([&] { return Lost(target) > 0; }, 2));
    EXPECT_EQ(Lost(target), 10);
    // The tornado winds down after this: it is still in play after 0.8 s and gone after 0.9 s.
    Main().Deactivate();
    world.battle.StepFor(0.8f);
    EXPECT_EQ(Pools().ActiveCount(), 1u);
    world.battle.StepFor(0.1f);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(Tornadoes, ATornadoTurnsBackAtTheEdgeOfThePlayableBoxAndStaysNearIt) {
    AbilityObject* object = Launch(Main(), Template(), {0, 0, 0});
    ASSERT_NE(object, nullptr);
    // Copied, so the checks do not depend on the component's pointer. The box is smaller than the
    // 4.5 by 8 units the camera sees to each side, which leaves room to turn before the edge of
    // the view.
    const WorldBounds box = *object->GetNode().GetComponent<Tornado>()->PlayableBox();
    EXPECT_NEAR(box.Max().x, 3.5f, 1e-4f);
    EXPECT_NEAR(box.Max().z, 5, 1e-3f);
    // Twenty seconds of frames, long enough for several turns. The farthest z must pass 4 to show
    // that the edge was approached, and stay under 5 + 5 + 0.75 = 10.75.
    float farthest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.battle.Step();
        farthest = std::max(farthest, object->GetNode().WorldPosition().z);
    }
    // Past the edge by no more than a turning circle and the wave.
    EXPECT_GT(farthest, 4);
    EXPECT_LT(farthest, 5 + 2 * 2.5f + 0.75f);
    EXPECT_LT(object->GetNode().WorldPosition().z, 8);
    object->Release();
}

}  // namespace
}  // namespace quorvane::test
