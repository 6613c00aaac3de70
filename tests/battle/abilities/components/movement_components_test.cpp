/*
 * Checks how ability objects travel and what happens when they arrive. A lobbed flight is aimed at
 * a unit, reaches it and raises an event; other components on the same object answer that event by
 * exploding, switching the collider off, fading the sprite or releasing the object. Forward flyers
 * have no target and end at the edge of the play field. Released objects stay in their pool, so
 * the tests go on reading components through old pointers and launch again to see that the state
 * of the last flight was reset.
 */
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/ballistic_explosive.h"
#include "battle/abilities/components/ballistic_movement.h"
#include "battle/abilities/components/component_world.h"
#include "battle/abilities/components/destination_reactions.h"
#include "battle/abilities/components/straight_flyers.h"
#include "engine/content/component_binding.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Records when the explosion reaches it, and what the ability had done by then.
class ExplosionProbe : public AbilityObjectComponent, public IAbilityObjectExplosionListener {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override { object = &abilityObject; }
    void OnAbilityObjectExploded(const glm::vec3& position, float radius) override {
        // Kept as a list, so a test can also see that the explosion was told a single time.
        heard.push_back({position, radius});
        // Has to be read during the call: the object is released after its listeners were told,
        // and later the answer would be false.
        inPlayWhenHeard = object->IsInPlay();
        // The hook is optional, and calling an empty std::function would throw.
        if (onHeard)
            onHeard();
    }
    // Filled in by ReadyToUse, which must have run before an explosion is reported, as the handler
    // uses it without a check.
    AbilityObject* object = nullptr;
    std::vector<std::pair<glm::vec3, float>> heard;
    bool inPlayWhenHeard = false;
    std::function<void()> onHeard;
    BOOST_DESCRIBE_CLASS(ExplosionProbe, (AbilityObjectComponent), (), (), ())
};

class MovementComponents : public ::testing::Test {
  protected:
    // These stats hold for the whole fixture unless a test sets its own: a blast radius of 1
    // reaches a unit 0.8 away and misses one at 3.
    MovementComponents() : world("\"CAST_RANGE\": 8, \"RADIUS\": 1") {
        world.templates.components.Register<ExplosionProbe>();
    }
    ComponentWorld world;
};

TEST_F(MovementComponents, ABallisticFlightReachesItsTargetAndAnnouncesItOnceTheFrameAfter) {
    BaseUnit& target = world.Enemy({0, 0, 1});
    // The target is chosen before the launch, because the flight takes its end point from it.
    world.Aim(target);
    NodeTemplate& lob = world.templates.Make(
        "o.lob", {world.templates.Component<BallisticMovement>([](BallisticMovement& flight) {
            // The height goes to this child while the root travels along the ground, so the
            // distance checks below can use the root alone.
            flight.ballisticMovingTransform = "Arc";
        })},
        0.01f);
    // The child is added to the template before the launch that builds an object from it; the
    // flight looks it up by this name.
    AddChild(lob, "Arc", {});
    AbilityObject* object = Launch(world.Main(), lob, world.caster->Position());
    ASSERT_NE(object, nullptr);
    auto& flight = *object->GetNode().GetComponent<BallisticMovement>();
    int announced = 0;
    Connection heard = flight.OnDestinationReached().Connect([&] { ++announced; });
    // Six units of the ten that earn the full height.
    EXPECT_FLOAT_EQ(flight.GetMaxHeightByDistance(), 3 * 0.6f);
    int framesUntilThere = 0;
    // The frame limit ends the loop if the flight stops short, so a failure shows up as a failed
    // check and not as a hang.
    while (glm::distance(object->GetNode().WorldPosition(), target.Position()) > 0.1f &&
           framesUntilThere < 200) {
        world.Battle().Step();
        ++framesUntilThere;
        EXPECT_EQ(announced, 0) << "the arrival is seen in the frame it happens and told in the next";
    }
    // The frame after the arrival is the one that tells the listeners. The half second that
    // follows shows that the arrival is not told again while the object lies there.
    world.Battle().Step();
    EXPECT_EQ(announced, 1);
    world.Battle().StepFor(0.5f);
    EXPECT_EQ(announced, 1);
    // Six units at 5 units a second take 1.2 s.
    EXPECT_NEAR(framesUntilThere * BattleScene::FrameSeconds, 6.0f / 5.0f, 0.05f);
    EXPECT_TRUE(object->IsInPlay()) << "the mover never releases its object";
}

TEST_F(MovementComponents, ATargetAtTheLaunchPointIsReachedByTheFirstStep) {
    BaseUnit& target = world.Enemy({2, 0, 2});
    world.Aim(target);
    // Start and target now coincide, so the flight has no length. Dividing by it would give a
    // position that is not a number, which the distance check below would catch.
    world.caster->GetNode().SetWorldPosition({2, 0, 2});
    const NodeTemplate& lob = world.templates.Make("o.lob",
                                                   {world.templates.Component<BallisticMovement>(),
                                                    world.templates.Component<ReleaseOnDestinationReached>()},
                                                   0.01f);
    AbilityObject* object = Launch(world.Main(), lob, {2, 0, 2});
    ASSERT_NE(object, nullptr);
    EXPECT_NEAR(glm::distance(object->GetNode().WorldPosition(), glm::vec3(2, 0, 2)), 0, 1e-4f);
    // Three frames leave room for the arrival, for its announcement one frame later and for the
    // release that answers it.
    world.Battle().Step();
    world.Battle().Step();
    world.Battle().Step();
    EXPECT_FALSE(object->IsInPlay());
}

TEST_F(MovementComponents, TheArcIsAsHighAsTheDistanceShareOfItsFullHeightDistance) {
    // Full height is 3, earned at a distance of 10. Five units give half of it, 1.5; 14 units are
    // capped at 3; a throw of no length stays flat.
    for (const auto& [distance, height] :
         {std::pair{5.0f, 1.5f}, std::pair{10.0f, 3.0f}, std::pair{14.0f, 3.0f}, std::pair{0.0f, 0.0f}}) {
        const NodeTemplate& lob = world.templates.Make(
            "o.lob" + std::to_string(distance), {world.templates.Component<BallisticMovement>()}, 0.01f);
        // The object is taken straight from its pool and not launched, so no target is needed and
        // Configure sets both ends of the flight.
        world.Pools().CreatePool(&lob, 1);
        AbilityObject* object = world.Pools().GetAbilityObject(&lob, world.Main(), {0, 0, 0});
        auto& made = *object->GetNode().GetComponent<BallisticMovement>();
        made.Configure({0, 0, 0}, {0, 0, distance});
        EXPECT_FLOAT_EQ(made.GetMaxHeightByDistance(), height) << distance;
        object->Release();
    }
}

TEST_F(MovementComponents, AnArrivalExplodesDamagesThenTellsTheListenersThenReleases) {
    BaseUnit& target = world.Enemy({0, 0, 0});
    BaseUnit& beside = world.Enemy({0.8f, 0, 0});
    BaseUnit& outside = world.Enemy({3, 0, 0});
    world.Aim(target);
    // A loss cannot be negative, so -1 would show that the probe was not called.
    float lostWhenHeard = -1;
    const NodeTemplate& bomb =
        world.templates.Make("o.bomb",
                             {world.templates.Component<BallisticMovement>(
                                  [](BallisticMovement& flight) { flight.moveSpeed = 20; }),
                              world.templates.Component<DisableColliderOnDestinationReached>(),
                              world.templates.Component<ExplodeOnDestinationReached>(),
                              world.templates.Component<ExplosionProbe>()},
                             0.01f);
    AbilityObject* object = Launch(world.Main(), bomb, world.caster->Position());
    ASSERT_NE(object, nullptr);
    auto& probe = *object->GetNode().GetComponent<ExplosionProbe>();
    // Runs inside the explosion's call to its listeners. Reading 10 there shows that the damage
    // came first; reading 0 would mean that the listeners were told too early.
    probe.onHeard = [&] { lostWhenHeard = ComponentWorld::Lost(beside); };
    auto& trigger = *object->GetNode().GetComponent<Collider>();
    EXPECT_TRUE(trigger.IsEnabled());
    ASSERT_TRUE(world.Battle().StepUntil([&] { return !object->IsInPlay(); }, 2.0f));
    ASSERT_EQ(probe.heard.size(), 1u);
    EXPECT_FLOAT_EQ(probe.heard[0].second, 1);
    EXPECT_NEAR(probe.heard[0].first.z, 0, 0.1f);
    EXPECT_TRUE(probe.inPlayWhenHeard);
    EXPECT_FLOAT_EQ(lostWhenHeard, 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(target), 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(outside), 0);
    // The collider stays off while the object is idle. Getting it ready for the next flight must
    // switch it on again, or a reused bomb would touch nothing.
    EXPECT_FALSE(trigger.IsEnabled());
    // Taken again, its collider is on for the new flight.
    AbilityObject* again = Launch(world.Main(), bomb, world.caster->Position());
    EXPECT_EQ(again, object);
    EXPECT_TRUE(trigger.IsEnabled());
}

TEST_F(MovementComponents, ArrivingReleasesAfterTheDelayAndFadesTheSpriteWhichTheNextUseRestores) {
    BaseUnit& target = world.Enemy({0, 0, -4});
    world.Aim(target);
    const NodeTemplate& arrow = world.templates.Make(
        "o.arrow",
        {world.templates.Component<AbilitySprite>([](AbilitySprite& sprite) { sprite.sortingOrder = 3; }),
         world.templates.Component<BallisticMovement>(),
         world.templates.Component<ReleaseOnDestinationReached>(
             [](ReleaseOnDestinationReached& release) { release.releaseDelay = 1; }),
         world.templates.Component<FadeInOnDestinationReached>(
             [](FadeInOnDestinationReached& fade) { fade.duration = 0.5f; })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), arrow, world.caster->Position());
    ASSERT_NE(object, nullptr);
    auto& flight = *object->GetNode().GetComponent<BallisticMovement>();
    auto& sprite = *object->GetNode().GetComponent<AbilitySprite>();
    // The arrival puts the sprite below its authored order of 3 at once, while the fade and the
    // release delay are only beginning.
    ASSERT_TRUE(world.Battle().StepUntil([&] { return !flight.IsFlying(); }, 2.0f));
    EXPECT_EQ(sprite.SortingOrder(), -1);
    // After 0.7 s the 0.5 s fade is done, but the 1 s release delay is not: the object is
    // invisible and still in play. Another 0.4 s takes it past the delay.
    world.Battle().StepFor(0.7f);
    EXPECT_TRUE(object->IsInPlay());
    EXPECT_NEAR(sprite.Tint().a, 0, 1e-4f);
    world.Battle().StepFor(0.4f);
    EXPECT_FALSE(object->IsInPlay());
    // The same object has to come back, or the two checks below would look at the sprite of an
    // idle one.
    ASSERT_EQ(Launch(world.Main(), arrow, world.caster->Position()), object);
    EXPECT_EQ(sprite.SortingOrder(), 3);
    EXPECT_FLOAT_EQ(sprite.Tint().a, 1);
}

TEST_F(MovementComponents, ALobbedBombFliesSlowerOverShortThrowsAndExplodesOnItsAuthoredLayers) {
    // The speed climbs from 0.1 to the full speed over the first four units. A throw of 1 unit
    // gets a quarter of the climb: 0.1 + 9.9 x 0.25 = 2.575.
    EXPECT_FLOAT_EQ(BallisticExplosive::FlightSpeed(1, 10), 0.1f + 9.9f * 0.25f);
    EXPECT_FLOAT_EQ(BallisticExplosive::FlightSpeed(4, 10), 10);
    // The scale is 1 at the start and at the end of the flight and is down to the given 0.25 at
    // three quarters of the way.
    EXPECT_FLOAT_EQ(BallisticExplosive::ScaleFactor(0.75f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(BallisticExplosive::ScaleFactor(1, 0.25f), 1);
    EXPECT_FLOAT_EQ(BallisticExplosive::ScaleFactor(0, 0.25f), 1);

    // The crowd spreads the two apart; the blast is wide enough for both.
    world.SetStat(AbilityStatType::RADIUS, 2.5f);
    BaseUnit& target = world.Enemy({0, 0, -2});
    BaseUnit& ally = world.world.Spawn("p.caster", {0.5f, 0, -2});
    world.Aim(target);
    const NodeTemplate& bomb = world.templates.Make(
        "o.bomb", {world.templates.Component<BallisticExplosive>([](BallisticExplosive& lob) {
            // Both sides are named here, so the blast does not choose its victims by who threw it.
            lob.layers = {"PlayerUnit", "EnemyUnit"};
        })},
        0.01f);
    AbilityObject* object = Launch(world.Main(), bomb, world.caster->Position());
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(world.Battle().StepUntil([&] { return !object->IsInPlay(); }, 3.0f));
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(target), 10);
    EXPECT_FLOAT_EQ(ComponentWorld::Lost(ally), 10) << "its own side is on the authored layers";
}

TEST_F(MovementComponents, AForwardFlyerLeavesThePlayFieldWithoutItsLastStepAndOneOutsideGoesAtOnce) {
    const NodeTemplate& bolt = world.templates.Make(
        "o.bolt",
        {world.templates.Component<ForwardMovement>([](ForwardMovement& move) { move.speed = 30; })}, 0.01f);
    AbilityObject* object = Launch(world.Main(), bolt, {0, 0, 0}, 90);
    ASSERT_NE(object, nullptr);
    float furthest = 0;
    ASSERT_TRUE(world.Battle().StepUntil(
        [&] {
            // Once released, the node no longer stands for the flight, so its position is kept
            // from the last check in play.
            if (object->IsInPlay())
                furthest = object->GetNode().WorldPosition().x;
            return !object->IsInPlay();
        },
        2.0f));
    EXPECT_LE(furthest, 10);
    // The flyer goes before the step that would cross x = 10, so it was last seen less than one
    // physics step short of the edge. At 30 units a second and 0.02 s a step that is between 9.4
    // and 10.
    EXPECT_GT(furthest, 10 - 30 * world.Battle().Time().fixedDelta - 1e-3f);

    // Launched beyond the edge: the check comes before the move, so a single step removes it.
    AbilityObject* outside = Launch(world.Main(), bolt, {11, 0, 0});
    ASSERT_NE(outside, nullptr);
    world.Battle().Step();
    EXPECT_FALSE(outside->IsInPlay());
}

TEST_F(MovementComponents, AFlyerWithNoSpeedStaysWhereItIs) {
    // The speed is left at its default, which must mean standing still and not being released.
    const NodeTemplate& still =
        world.templates.Make("o.still", {world.templates.Component<ForwardMovement>()}, 0.01f);
    AbilityObject* object = Launch(world.Main(), still, {1, 0, 1});
    world.Battle().StepFor(0.5f);
    ASSERT_TRUE(object->IsInPlay());
    EXPECT_NEAR(glm::distance(object->GetNode().WorldPosition(), glm::vec3(1, 0, 1)), 0, 1e-5f);
}

}  // namespace
}  // namespace quorvane::test
