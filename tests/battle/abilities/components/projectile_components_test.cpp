/*
 * Checks projectiles that fly without a target: a shuriken that cuts and bounces, shotgun pellets,
 * a sine flyer and a meteor. The tests launch one from a small template and step the battle until
 * it is released or a given time has passed, then compare the units' losses with the 10 points of
 * a full hit. Two rules are tested apart from the battle: the bounce is called directly on a box,
 * and the sine flyer's physics step is called by hand so that its time is exact.
 */
#include "battle/abilities/components/component_world.h"
#include "battle/abilities/components/hit_components.h"
#include "battle/abilities/components/meteor.h"
#include "battle/abilities/components/release_components.h"
#include "battle/abilities/components/shuriken.h"
#include "battle/abilities/components/straight_flyers.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane::test {
namespace {

class ProjectileComponents : public ::testing::Test {
  protected:
    ProjectileComponents() : world("\"CAST_RANGE\": 8, \"RADIUS\": 1, \"PENETRATION\": 2") {}
    ComponentWorld world;
};

TEST_F(ProjectileComponents, AShurikenCutsAsManyEnemiesAsItsRoundedPenetrationEachOnce) {
    const NodeTemplate& star = world.templates.Make("o.star", {world.templates.Component<Shuriken>()}, 0.3f);
    // The stat is rounded with halves going to the even number, 2.5 to 2 and 3.5 to 4, and a stat
    // of 0 still cuts one enemy.
    for (const auto& [penetration, cuts] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{0.0f, 1}}) {
        world.SetStat(AbilityStatType::PENETRATION, penetration);
        // Five enemies stand along z from -2.5 to 2.3, more than the largest count of 4, so the
        // shuriken runs out of cuts and not out of enemies.
        std::vector<BaseUnit*> row;
        for (int i = 0; i < 5; ++i)
            row.push_back(&world.Enemy({0, 0, -2.5f + 1.2f * static_cast<float>(i)}));
        world.Battle().Step();
        AbilityObject* object = Launch(world.Main(), star, {0, 0, -3.5f});
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(world.Battle().StepUntil([&] { return !object->IsInPlay(); }, 3.0f)) << penetration;
        int cut = 0;
        for (BaseUnit* enemy : row) {
            // A loss of 20 would mean that one enemy was cut twice, which the count below could
            // not show.
            EXPECT_TRUE(ComponentWorld::Lost(*enemy) == 0 || ComponentWorld::Lost(*enemy) == 10)
                << penetration;
            cut += ComponentWorld::Lost(*enemy) > 0;
            enemy->ReturnToPool();
        }
        EXPECT_EQ(cut, cuts) << penetration;
    }
}

TEST_F(ProjectileComponents, AShurikenBouncesOffTheScreenEdgesACornerCountingOnceAndTheThirdEndsIt) {
    WorldBounds box{{0, 0, 0}, {4, 5, 4}};
    glm::vec3 direction{1, 0, 1};
    glm::vec3 next{4.2f, 0, 4.3f};
    // Both x and z are past the box, and a single call turns both and puts the point back on the
    // corner at 4. As the answer is one yes or no, a corner costs one bounce.
    EXPECT_TRUE(Shuriken::Bounce(box, next, direction));
    EXPECT_EQ(direction, glm::vec3(-1, 0, -1));
    EXPECT_EQ(next, glm::vec3(4, 0, 4));
    glm::vec3 high{0, 9, 0};
    EXPECT_FALSE(Shuriken::Bounce(box, high, direction)) << "height alone bounces nothing";

    const NodeTemplate& star = world.templates.Make("o.star", {world.templates.Component<Shuriken>()}, 0.3f);
    // Straight at the corner: one bounce there, then two more walls.
    AbilityObject* object = Launch(world.Main(), star, {0, 0, 0}, 45);
    auto& flight = *object->GetNode().GetComponent<Shuriken>();
    ASSERT_TRUE(world.Battle().StepUntil([&] { return flight.RemainingBounces() < 3; }, 3.0f));
    EXPECT_EQ(flight.RemainingBounces(), 2);
    EXPECT_LT(flight.Direction().x, 0);
    EXPECT_LT(flight.Direction().z, 0);
    ASSERT_TRUE(world.Battle().StepUntil([&] { return !object->IsInPlay(); }, 5.0f));
    // The fixture gives 2 penetrations and no enemy was spawned, so both are left. The release can
    // only have come from the third bounce.
    EXPECT_EQ(flight.RemainingPenetrations(), 2) << "released by its bounces, with cuts to spare";
}

TEST_F(ProjectileComponents, AStraightFlyerIsReleasedBeforeAStepThatWouldLeaveThePlayField) {
    const NodeTemplate& pellet = world.templates.Make(
        "o.pellet",
        {world.templates.Component<ShotgunBullet>([](ShotgunBullet& b) { b.minSpeed = 8, b.maxSpeed = 12; })},
        0.01f);
    // The speed is picked between the two bounds at launch, so several shots try the edge with
    // different step lengths.
    for (int shot = 0; shot < 5; ++shot) {
        AbilityObject* object = Launch(world.Main(), pellet, {0, 0, 0});
        const float speed = object->GetNode().GetComponent<ShotgunBullet>()->Speed();
        EXPECT_GE(speed, 8);
        EXPECT_LE(speed, 12);
        float last = 0;
        ASSERT_TRUE(world.Battle().StepUntil(
            [&] {
                if (object->IsInPlay())
                    last = object->GetNode().WorldPosition().z;
                return !object->IsInPlay();
            },
            3.0f));
        EXPECT_LE(last, 10);
    }
}

TEST_F(ProjectileComponents, ASineFlyerCrossesItsLineEveryQuarterSecondAtFrequencyTwo) {
    const NodeTemplate& wave = world.templates.Make(
        "o.wave", {world.templates.Component<SineWaveMovement>([](SineWaveMovement& s) { s.speed = 2; })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), wave, {0, 0, -8}, 0);
    auto& flight = *object->GetNode().GetComponent<SineWaveMovement>();
    float peak = 0;
    // 0.25 s is 12.5 physics steps: sample the offset step by step.
    const float step = world.Battle().Time().fixedDelta;
    for (int i = 1; i <= 25; ++i) {
        // Calling the component directly keeps the battle from adding steps of its own, so step i
        // stands for exactly i x fixedDelta.
        flight.FixedUpdate(step);
        peak = std::max(peak, std::abs(object->GetNode().WorldPosition().x));
        const float t = step * static_cast<float>(i);
        EXPECT_NEAR(object->GetNode().WorldPosition().x, 0.5f * std::sin(t * 2 * 6.28318531f), 1e-4f) << t;
        EXPECT_NEAR(object->GetNode().WorldPosition().z, -8 + 2 * t, 1e-4f);
    }
    // The 25 steps cover one full wave of half a second. No step falls exactly on the crest, hence
    // the wider tolerance.
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    // The crossing at 0.25 s lies between steps 12 and 13, so it is shown on the formula that the
    // loop has matched: the sine of pi is 0.
    EXPECT_NEAR(std::sin(0.25f * 2 * 6.28318531f), 0, 1e-5f);
}

TEST_F(ProjectileComponents, AMeteorFallsOntoItsSpawnPointHitsAroundItAndLiesThereItsDelay) {
    BaseUnit& under = world.Enemy({2, 0, 2});
    BaseUnit& beside = world.Enemy({2.7f, 0, 2});
    BaseUnit& outside = world.Enemy({5, 0, 2});
    world.Battle().Step();
    const NodeTemplate& rock = world.templates.Make(
        "o.rock",
        {world.templates.Component<Meteor>([](Meteor& m) { m.fallDuration = 0.3f, m.releaseDelay = 0.5f; })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), rock, {2, 0, 2});
    ASSERT_NE(object, nullptr);
    // The fall begins six units along z from the spawn point at z = 2 and ends on it.
    EXPECT_NEAR(object->GetNode().WorldPosition().z, 8, 1e-4f);
    world.Battle().StepFor(0.2f);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(under), 0);
    // At 0.35 s the 0.3 s fall is over. The unit 0.7 away is within the radius of 1, the one 3
    // away is not.
    world.Battle().StepFor(0.15f);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(under), 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(beside), 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(outside), 0);
    // At 0.75 s it is still lying there; fall and delay together end at 0.8, which the next 0.15 s
    // passes.
    world.Battle().StepFor(0.4f);
    EXPECT_TRUE(object->IsInPlay());
    world.Battle().StepFor(0.15f);
    EXPECT_FALSE(object->IsInPlay());
}

TEST_F(ProjectileComponents, AMeteorWithNoFallLandsAtOnceAndStillWaitsItsDelay) {
    BaseUnit& under = world.Enemy({0, 0, 0});
    world.Battle().Step();
    // A fall of no length must not be divided by. It counts as finished in the first step, and the
    // 0.3 s delay runs from there.
    const NodeTemplate& rock = world.templates.Make(
        "o.rock",
        {world.templates.Component<Meteor>([](Meteor& m) { m.fallDuration = 0, m.releaseDelay = 0.3f; })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), rock, {0, 0, 0});
    world.Battle().Step();
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(under), 10);
    world.Battle().StepFor(0.25f);
    EXPECT_TRUE(object->IsInPlay());
    world.Battle().StepFor(0.1f);
    EXPECT_FALSE(object->IsInPlay());
}

}  // namespace
}  // namespace quorvane::test
