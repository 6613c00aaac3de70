/*
 * Launches blades, cards and scythes from a caster's main ability and checks whom they hurt, how
 * they move and when they return to their pool. The fixture builds a battle from a few inline
 * ability stats; the tests make an object template from the components under test, launch it and
 * mostly step the battle before looking. Results are read from the health lost and the number of
 * objects in play. Targets, and for a chasing card the held target, have to be in place before the
 * launch.
 */
#include "battle/abilities/ability_object_templates.h"
#include "battle/abilities/components/cleave.h"
#include "battle/abilities/components/flying_components.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane::test {
namespace {

class FlyingAndCleave : public ::testing::Test {
  protected:
    FlyingAndCleave()
        : world(CasterFiles("\"CAST_RANGE\": 5, \"CLEAVE_RADIUS\": 2, \"CLEAVE_DAMAGE_PERCENT\": 0.5, "
                            "\"BOUNCE_AMOUNT\": 2")) {
        caster = &world.Spawn("p.caster", {0, 0, -6});
    }
    Ability& Main() { return *caster->MainAbility(); }
    AbilityObjectPoolContainer& Pools() { return world.battle.Battle().AbilityObjects(); }
    // Right only for units that start with 100 health, as the expected losses here assume.
    static float Lost(BaseUnit& unit) { return 100 - unit.HealthPoints().CurrentHealthPoints(); }

    // Declared before the world and so destroyed after it, which keeps the templates alive for as
    // long as the battle that uses them.
    ObjectTemplates templates;
    BattleWithDefinitions world;
    BaseUnit* caster = nullptr;
};

// The slash template has no pool: the slash is not shown, and the cleave still hits.
TEST_F(FlyingAndCleave, ACleaveHitsEveryOtherEnemyAroundTheHitOnceAtItsShareEvenWithoutItsSlash) {
    const NodeTemplate& blade =
        templates.Make("o.blade", {templates.Component<DamageOnHit>(), templates.Component<Cleave>()}, 0.3f);
    BaseUnit& primary = world.Spawn("e.target", {0, 0, 0});
    BaseUnit& beside = world.Spawn("e.target", {1, 0, 0});
    // About 1.12 from the primary target, so inside the radius of 2, while the next enemy at
    // distance 4 is beyond it. Those inside lose 0.5 x 10 = 5.
    BaseUnit& farther = world.Spawn("e.target", {-1, 0, 0.5f});
    BaseUnit& outside = world.Spawn("e.target", {4, 0, 0});
    world.battle.Step();
    ASSERT_NE(Launch(Main(), blade, primary.Position()), nullptr);
    world.battle.StepFor(0.1f);
    EXPECT_FLOAT_EQ(Lost(primary), 10);
    EXPECT_FLOAT_EQ(Lost(beside), 5);
    EXPECT_FLOAT_EQ(Lost(farther), 5);
    EXPECT_FLOAT_EQ(Lost(outside), 0);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(FlyingAndCleave, ACleaveWithNoRadiusDoesNothing) {
    // Replaces the fixture's radius of 2 for this test, under which the enemy one unit away would
    // have been hit.
    Main().Shared().AbilityStats().SetBaseStat(AbilityStatType::CLEAVE_RADIUS, 0);
    const NodeTemplate& blade =
        templates.Make("o.blade", {templates.Component<DamageOnHit>(), templates.Component<Cleave>()}, 0.3f);
    BaseUnit& primary = world.Spawn("e.target", {0, 0, 0});
    BaseUnit& beside = world.Spawn("e.target", {1, 0, 0});
    world.battle.Step();
    ASSERT_NE(Launch(Main(), blade, primary.Position()), nullptr);
    world.battle.StepFor(0.1f);
    EXPECT_FLOAT_EQ(Lost(primary), 10);
    EXPECT_FLOAT_EQ(Lost(beside), 0);
}

TEST_F(FlyingAndCleave, ABouncingCardHitsAtMostOneMoreTargetThanItsBouncesNeverTheSameTwice) {
    const NodeTemplate& card = templates.Make("o.card", {templates.Component<BouncingCard>()}, 0.01f);
    std::vector<BaseUnit*> enemies;
    // Places the enemies at x = -3, -1, 1 and 3, two units apart. Four are needed so that one is
    // left over after three hits.
    for (int i = 0; i < 4; ++i)
        enemies.push_back(&world.Spawn("e.target", {2.0f * static_cast<float>(i) - 3, 0, 0}));
    caster->TargetHolder()->SetCurrentTarget(enemies[0]);
    ASSERT_NE(Launch(Main(), card, caster->Position()), nullptr);
    world.battle.StepFor(4.0f);
    int hit = 0;
    for (BaseUnit* enemy : enemies) {
        // A second hit on the same enemy would show as 20.
        EXPECT_TRUE(Lost(*enemy) == 0 || Lost(*enemy) == 10);
        hit += Lost(*enemy) > 0;
    }
    // The first hit plus BOUNCE_AMOUNT, 1 + 2.
    EXPECT_EQ(hit, 3);
    EXPECT_FLOAT_EQ(Lost(*enemies[0]), 10);
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

// Without a spin part named, the card itself spins about the vertical while it flies, 720 degrees a second.
TEST_F(FlyingAndCleave, ABouncingCardSpinsAsItFliesAndStartsEachFlightUnturned) {
    const NodeTemplate& card = templates.Make("o.card", {templates.Component<BouncingCard>()}, 0.01f);
    BaseUnit& far = world.Spawn("e.target", {0, 0, 6});
    caster->TargetHolder()->SetCurrentTarget(&far);
    AbilityObject* object = Launch(Main(), card, caster->Position());
    ASSERT_NE(object, nullptr);
    // The heading about the vertical, 0 when the card is unturned. The angle wraps at 180 degrees,
    // so it can be compared directly only within the first half turn.
    const auto yaw = [&] {
        const glm::vec3 forward = object->GetNode().LocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    EXPECT_NEAR(yaw(), 0, 1e-3);
    world.battle.StepFor(0.1f);
    ASSERT_TRUE(object->IsInPlay());
    // 0.1 seconds at 720 degrees a second is 72. The tolerance of 13 degrees equals about 0.018
    // seconds of spin, so the exact step on which the spin begins does not matter.
    EXPECT_NEAR(yaw(), 72, 13);
    object->Release();
    // Getting the same object back is what makes the next check meaningful: it was left turned, so
    // a yaw of 0 must come from the new launch.
    ASSERT_EQ(Launch(Main(), card, caster->Position()), object);
    EXPECT_NEAR(yaw(), 0, 1e-3);
}

TEST_F(FlyingAndCleave, ABouncingCardWithNothingToChaseIsReleasedAtOnce) {
    const NodeTemplate& card = templates.Make("o.card", {templates.Component<BouncingCard>()}, 0.01f);
    ASSERT_NE(Launch(Main(), card, caster->Position()), nullptr);
    // No time is stepped, so the release has to happen within the launch itself, which still
    // returns the object.
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

TEST_F(FlyingAndCleave, ADeathScytheFliesItsCastRangeAndThreeMoreOutAndIsCaughtOnlyOnTheWayBack) {
    const NodeTemplate& scythe = templates.Make("o.scythe", {templates.Component<DeathScythe>()}, 0.3f);
    // Four units ahead of the caster and well inside the flight of 5 + 3 = 8, so the scythe passes
    // it in both directions.
    BaseUnit& enemy = world.Spawn("e.target", {0, 0, -2});
    AbilityObject* object = Launch(Main(), scythe, caster->Position());
    ASSERT_NE(object, nullptr);
    auto* flight = object->GetNode().GetComponent<DeathScythe>();
    float furthest = 0;
    ASSERT_TRUE(world.battle.StepUntil(
        [&] {
            // Sampled on each check while in play, since the position of a released object no
            // longer belongs to the flight.
            if (object->IsInPlay())
                furthest = std::max(furthest, object->GetNode().WorldPosition().z - caster->Position().z);
            return !object->IsInPlay();
        },
        10.0f));
    EXPECT_NEAR(furthest, 8, 0.05f);
    // Read after the release, so it tells which leg the flight was on when it ended.
    EXPECT_TRUE(flight->IsReturning());
    // Cut on the way out and again on the way back.
    EXPECT_FLOAT_EQ(Lost(enemy), 20);
}

}  // namespace
}  // namespace quorvane::test
