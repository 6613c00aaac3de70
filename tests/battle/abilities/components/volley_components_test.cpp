/*
 * Exercises two area effects that drop many pieces over time: a rain of arrows scattered on a disc
 * and a rain of ice shards falling on fixed points. The fixture builds their node templates with
 * short, known fall and release times, and the tests change the ability's radius, duration and
 * tick interval before launching. Stepping the battle then shows how many pieces are in the air or
 * landed, what the units below lost, and when the object leaves play. Several tests launch the
 * same template twice to check that a reused object carries nothing over from its earlier use.
 */
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/arrows_rain.h"
#include "battle/abilities/components/component_world.h"
#include "battle/abilities/components/ice_rain.h"
#include "battle/abilities/components/ray_visuals.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class VolleyComponents : public ::testing::Test {
  protected:
    // Defaults for the whole fixture; a test that needs other values sets them before Launch.
    VolleyComponents() : world("\"CAST_RANGE\": 8, \"RADIUS\": 2, \"DURATION\": 1, \"TICK_INTERVAL\": 0.2") {}

    // A rain with two arrows placed in it and an arrow template to clone more from.
    NodeTemplate& Rain() {
        // The rain stores a pointer to this member, so it has to outlive the rain's objects; it is
        // declared before world and therefore destroyed after it. Assigning the components, not
        // appending, lets Rain() be called twice in one test.
        arrowTemplate.guid = "o.rain_arrow";
        arrowTemplate.name = "Arrow";
        arrowTemplate.components = {world.templates.Component<ArrowsRainParticle>()};
        NodeTemplate& rain =
            world.templates.Make("o.rain", {world.templates.Component<ArrowsRain>([this](ArrowsRain& r) {
                                     r.arrowPrefab.SetGuid(arrowTemplate.guid);
                                     r.arrowPrefab.SetTarget(&arrowTemplate);
                                     // Together with the duration these fix when the rain leaves:
                                     // a duration of 1 gives 1 + 0.3 + 0.5 = 1.8 s.
                                     r.arrowFallDuration = 0.3f;
                                     r.releaseDelay = 0.5f;
                                     r.hitRadius = 0.5f;
                                 })},
                                 0.01f);
        AddChild(rain, "Arrow1", {world.templates.Component<ArrowsRainParticle>()});
        AddChild(rain, "Arrow2", {world.templates.Component<ArrowsRainParticle>()});
        return rain;
    }
    NodeTemplate& Ice(int pieces, bool withTrails = false) {
        // Piece count and trails go into the guid, so rains of different shape do not share a
        // template: three pieces give o.ice3, one piece with trails o.ice1t.
        NodeTemplate& ice =
            world.templates.Make("o.ice" + std::to_string(pieces) + (withTrails ? "t" : ""), {}, 0.01f);
        std::vector<std::string> points;
        for (int i = 0; i < pieces; ++i) {
            const std::string n = std::to_string(i);
            // Points lie 2.25 apart on x: 0, 2.25 and 4.5 for three pieces.
            AddChild(ice, "Point" + n, {}, {2.25f * static_cast<float>(i), 0, 0});
            NodeTemplate& piece =
                AddChild(ice, "Piece" + n, {world.templates.Component<IceRainPiece>([](IceRainPiece& p) {
                             // Both paths are relative to the piece's own node, which is why the
                             // picture is reached through the shard.
                             p.shard = "Shard", p.shardSprite = "Shard/Picture";
                         })});
            NodeTemplate& shard = AddChild(piece, "Shard", {});
            AddChild(shard, "Picture", {world.templates.Component<AbilitySprite>()});
            if (withTrails)
                AddChild(shard, "Trail", {world.templates.Component<AbilityTrail>()});
            points.push_back("Point" + n);
        }
        // Added last because it needs the finished list of point names, which it captures by value
        // since the local vector ends with this call.
        ice.components.push_back(world.templates.Component<IceRain>([points](IceRain& rain) {
            rain.landingPoints = points;
            rain.fallDuration = 0.2f;
            rain.releaseDelay = 0.3f;
        }));
        return ice;
    }

    NodeTemplate arrowTemplate;
    ComponentWorld world;
};

TEST_F(VolleyComponents, ArrowsFallOnTheDiscForTheDurationAndTheRainLeavesWhenTheLastCouldHaveLanded) {
    BaseUnit& under = world.Enemy({0, 0, 0});
    world.Battle().Step();
    AbilityObject* object = Launch(world.Main(), Rain(), {0, 0, 0});
    ASSERT_NE(object, nullptr);
    auto& rain = *object->GetNode().GetComponent<ArrowsRain>();
    std::size_t most = 0;
    // A negative value means not yet released; it also ends the loop on the frame the rain leaves,
    // with 3 s as the limit.
    float released = -1;
    for (float t = 0; t < 3 && released < 0; t += BattleScene::FrameSeconds) {
        world.Battle().Step();
        most = std::max(most, rain.ActiveArrows());
        if (!object->IsInPlay())
            released = t;
    }
    // Two metres of disc at one arrow per 0.2 s per metre: ten a second for a second.
    EXPECT_GE(most, 3u) << "more than the two placed arrows were in the air at once";
    EXPECT_NEAR(released, 1 + 0.3f + 0.5f, 0.05f);
    EXPECT_GT(ComponentWorld::Lost(under), 0);
    EXPECT_EQ(rain.ActiveArrows(), 0u);
    // The pool ends up exactly as large as the busiest moment needed, which shows that landed
    // arrows are reused before new ones are cloned.
    EXPECT_EQ(rain.IdleArrows(), most) << "every arrow, placed or cloned, is back in the rain's pool";
}

TEST_F(VolleyComponents, ARainWithNoRadiusOrNoDurationDropsNothingAndStillLeaves) {
    // One case has no disc to fall on, the other no time to fall in. They should leave after 0.5 +
    // 0.8 = 1.3 s and 0 + 0.8 = 0.8 s.
    for (const auto& [radius, duration] : {std::pair{0.0f, 0.5f}, std::pair{2.0f, 0.0f}}) {
        world.SetStat(AbilityStatType::RADIUS, radius);
        world.SetStat(AbilityStatType::DURATION, duration);
        AbilityObject* object = Launch(world.Main(), Rain(), {0, 0, 0});
        auto& rain = *object->GetNode().GetComponent<ArrowsRain>();
        float released = -1;
        for (float t = 0; t < 3 && released < 0; t += BattleScene::FrameSeconds) {
            world.Battle().Step();
            EXPECT_EQ(rain.ActiveArrows(), 0u) << radius;
            if (!object->IsInPlay())
                released = t;
        }
        EXPECT_NEAR(released, duration + 0.3f + 0.5f, 0.05f) << radius;
    }
}

TEST_F(VolleyComponents, ARainWithNoArrowTemplateDropsOnlyItsPlacedArrowsReportsItAndStillLeaves) {
    NodeTemplate& rain = Rain();
    // A guid of its own keeps this changed template apart from the ordinary rain.
    rain.guid = "o.bare_rain";
    // ArrowsRain is the template's one component, so back() replaces it with a version that has no
    // arrowPrefab.
    rain.components.back() = world.templates.Component<ArrowsRain>([](ArrowsRain& r) {
        r.arrowFallDuration = 0.3f;
        r.releaseDelay = 0.5f;
    });
    // Two metres at this interval ask for thousands of arrows within the 0.2 s stepped below, far
    // beyond the two placed ones.
    world.SetStat(AbilityStatType::TICK_INTERVAL, 0.0001f);
    log::Capture errors;
    AbilityObject* object = Launch(world.Main(), rain, {0, 0, 0});
    auto& volley = *object->GetNode().GetComponent<ArrowsRain>();
    world.Battle().StepFor(0.2f);
    // At 0.2 s neither arrow has finished its 0.3 s fall, so both are still counted and none is
    // free for reuse.
    EXPECT_EQ(volley.ActiveArrows(), 2u);
    EXPECT_TRUE(errors.Contains("no arrow template"));
    EXPECT_TRUE(world.Battle().StepUntil([&] { return !object->IsInPlay(); }, 2.0f));
}

TEST_F(VolleyComponents, ArrowsStillFallingWhenTheRainIsCalledBackDoNotLandForIt) {
    BaseUnit& under = world.Enemy({0, 0, 0});
    // A disc of one centimetre puts the arrows right on the unit at its centre, so any landing
    // would hurt it. The tiny interval makes up for the tiny radius: 0.01 / 0.0001 is about a
    // hundred arrows a second.
    world.SetStat(AbilityStatType::RADIUS, 0.01f);
    world.SetStat(AbilityStatType::TICK_INTERVAL, 0.0001f);
    world.Battle().Step();
    AbilityObject* object = Launch(world.Main(), Rain(), {0, 0, 0});
    auto& rain = *object->GetNode().GetComponent<ArrowsRain>();
    // Shorter than the 0.3 s fall, so arrows are in the air and none has landed when everything is
    // called back.
    world.Battle().StepFor(0.1f);
    ASSERT_GT(rain.ActiveArrows(), 0u);
    world.Pools().ReleaseAllActiveObjects();
    world.Battle().StepFor(1.0f);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(under), 0);
    ASSERT_EQ(Launch(world.Main(), Rain(), {5, 0, 5}), object);
    EXPECT_EQ(rain.ActiveArrows(), 0u) << "its next use starts with every arrow back";
}

TEST_F(VolleyComponents, IceShardsLandOneAfterAnotherOnTheirPointsAndTheRainLeavesAfterTheLast) {
    BaseUnit& first = world.Enemy({0, 0, 0});
    BaseUnit& third = world.Enemy({3, 0, 0});
    // Small enough to tell the points apart: the second point at 2.25 is 0.75 from the unit at 3,
    // so the 10 it loses comes from the third shard alone.
    world.SetStat(AbilityStatType::RADIUS, 0.5f);
    world.Battle().Step();
    AbilityObject* object = Launch(world.Main(), Ice(3), {0, 0, 0});
    ASSERT_NE(object, nullptr);
    auto& rain = *object->GetNode().GetComponent<IceRain>();
    // The third point moves before its shard drops: it falls where the point is then.
    object->GetNode().Find("Point2")->SetLocalPosition({3, 0, 0});
    // Shards drop at 0, 0.2 and 0.4 s and land 0.2 s later, so one is down at 0.25 s and all three
    // at 0.7 s. The rain leaves 0.3 s after the last landing, at 0.9 s, between the last two
    // checks.
    world.Battle().StepFor(0.25f);
    EXPECT_EQ(rain.LandedCount(), 1);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(first), 10);
    world.Battle().StepFor(0.45f);
    EXPECT_EQ(rain.LandedCount(), 3);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(third), 10);
    EXPECT_TRUE(object->IsInPlay());
    world.Battle().StepFor(0.35f);
    EXPECT_FALSE(object->IsInPlay());
}

TEST_F(VolleyComponents, WithNoIntervalEveryShardFallsAtOnceAndWithNoShardsTheRainStays) {
    world.SetStat(AbilityStatType::TICK_INTERVAL, 0);
    AbilityObject* object = Launch(world.Main(), Ice(3), {0, 0, 0});
    auto& rain = *object->GetNode().GetComponent<IceRain>();
    world.Battle().StepFor(0.25f);
    EXPECT_EQ(rain.LandedCount(), 3);

    // Without shards there is no last landing to start the release delay, so the object stays
    // until it is released by hand.
    AbilityObject* empty = Launch(world.Main(), Ice(0), {0, 0, 0});
    world.Battle().StepFor(2.0f);
    EXPECT_TRUE(empty->IsInPlay());
    empty->Release();
}

// Released mid-volley and taken again, nothing of the first use may drop or release the second.
TEST_F(VolleyComponents, ANewUseOfAnIceRainCancelsWhatThePreviousOneHadScheduled) {
    world.SetStat(AbilityStatType::TICK_INTERVAL, 0.3f);
    AbilityObject* object = Launch(world.Main(), Ice(3), {0, 0, 0});
    auto& rain = *object->GetNode().GetComponent<IceRain>();
    // At 0.35 s the first shard has landed, the second is falling since 0.3 s and the third is
    // still to drop at 0.6 s.
    world.Battle().StepFor(0.35f);
    object->Release();
    world.SetStat(AbilityStatType::TICK_INTERVAL, 1.0f);
    ASSERT_EQ(Launch(world.Main(), Ice(3), {0, 0, 0}), object);
    // Long enough for anything left over to show: the old second and third shards would land 0.15
    // s and 0.45 s into this use, and the old release would come at about 0.75 s. The new second
    // shard is not due until 1 s.
    world.Battle().StepFor(0.9f);
    EXPECT_EQ(rain.LandedCount(), 1) << "only the new use's first shard has landed";
}

// A shard taken again from the pool starts its trail afresh instead of streaking from its last landing.
TEST_F(VolleyComponents, AShardDroppedAgainStartsWithAnEmptyTrail) {
    AbilityObject* object = Launch(world.Main(), Ice(1, true), {0, 0, 0});
    ASSERT_NE(object, nullptr);
    auto* trail = object->GetNode().Find("Piece0/Shard/Trail")->GetComponent<AbilityTrail>();
    ASSERT_NE(trail, nullptr);
    world.Battle().StepFor(0.1f);
    ASSERT_GT(trail->PointCount(), 0u);
    // The single shard lands at 0.2 s and the rain leaves at 0.5 s, so by 0.7 s the object is back
    // in its pool.
    world.Battle().StepFor(0.6f);
    ASSERT_FALSE(object->IsInPlay());
    ASSERT_EQ(Launch(world.Main(), Ice(1, true), {0, 0, 0}), object);
    // Read before any frame is stepped, so the trail has to be emptied by the launch itself.
    EXPECT_EQ(trail->PointCount(), 0u);
}

}  // namespace
}  // namespace quorvane::test
