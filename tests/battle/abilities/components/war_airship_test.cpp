/*
 * Flies a war airship up the field and checks when it fires rockets, how many, and that ship and
 * rockets all return to their pools. The fixture makes a rocket template and a ship template that
 * refers to it; the tests set the rocket rate, launch the ship below the screen and step the
 * battle. A screen has to be added before the launch, since the ship takes its course from it.
 */
#include "battle/abilities/components/war_airship.h"
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/effect_fixture.h"

namespace quorvane::test {
namespace {

class WarAirships : public EffectComponents {
  protected:
    WarAirships() {
        Stat(AbilityStatType::RADIUS, 1);
        // Made before the ship, whose setup is given this pointer.
        rocket = &templates.Make("o.rocket", {templates.Component<WarAirshipRocket>()}, 0.01f);
        ship = &templates.Make(
            "o.ship", {templates.Component<WarAirship>([&](WarAirship& w) { w.SetRocket(rocket); })}, 0.01f);
    }
    const NodeTemplate* rocket = nullptr;
    const NodeTemplate* ship = nullptr;
};

// The screen is 16 deep: the ship starts below it, crosses the band from -11 to 8 and leaves past 11.
TEST_F(WarAirships, AShipCrossesTheScreenFiringRocketsThatExplodeBesideItAndEverythingGoesBack) {
    AddScreen();
    Stat(AbilityStatType::ROCKETS, 4);
    std::vector<BaseUnit*> field;
    // Seven rows of two, 2 to either side of the ship's line at x 0, where the rockets come down.
    for (float z = -6; z <= 6; z += 2)
        for (const float x : {-2.0f, 2.0f})
            field.push_back(&Enemy({x, 0, z}));
    AbilityObject* object = Launch(Main(), *ship, {0, 0, -9});
    ASSERT_NE(object, nullptr);
    auto& airship = *object->GetNode().GetComponent<WarAirship>();
    // The first launch comes about a second into the flight, so the count is checked just before
    // and just after it.
    world.battle.StepFor(0.95f);
    EXPECT_EQ(airship.LaunchCount(), 0);
    world.battle.StepFor(0.1f);
    EXPECT_EQ(airship.LaunchCount(), 1);
    EXPECT_NEAR(airship.CurrentSpeed(), 2.5f, 1e-4f);
    ASSERT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 12));
    // Four a second from z of about -6.9 at the first launch to the band's end at 8, at 2.5 a second.
    EXPECT_GE(airship.LaunchCount(), 23);
    EXPECT_LE(airship.LaunchCount(), 25);
    float lost = 0;
    for (BaseUnit* unit : field)
        lost += Lost(*unit);
    EXPECT_GT(lost, 0);
    EXPECT_FALSE(airship.IsLaunching());
}

TEST_F(WarAirships, ARocketRateOfZeroOrLessLaunchesNothingAndTheShipStillLeaves) {
    AddScreen();
    for (const float rate : {0.0f, -3.0f}) {
        Stat(AbilityStatType::ROCKETS, rate);
        AbilityObject* object = Launch(Main(), *ship, {0, 0, -9});
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(world.battle.StepUntil([&] { return !object->IsInPlay(); }, 12)) << rate;
        // The object is back in its pool but not destroyed, so its count can still be read.
        EXPECT_EQ(object->GetNode().GetComponent<WarAirship>()->LaunchCount(), 0) << rate;
        EXPECT_EQ(Pools().ActiveCount(), 0u) << rate;
    }
}

TEST_F(WarAirships, ALongFrameFiresEveryLaunchDueInItAndADeactivatedAbilityStopsTheRockets) {
    AddScreen();
    Stat(AbilityStatType::ROCKETS, 8);
    AbilityObject* object = Launch(Main(), *ship, {0, 0, -9});
    auto& airship = *object->GetNode().GetComponent<WarAirship>();
    world.battle.StepFor(1.2f);
    const int before = airship.LaunchCount();
    // A single frame of half a second at 8 a second owes 4 launches, and all of them have to come
    // from this one step.
    world.battle.Step(0.5f);
    EXPECT_EQ(airship.LaunchCount() - before, 4);
    // The rate is live: doubled, the next half second fires twice as many.
    Stat(AbilityStatType::ROCKETS, 16);
    world.battle.Step(0.5f);
    // 4 from before plus 16 x 0.5 = 8 from this frame.
    EXPECT_EQ(airship.LaunchCount() - before, 12);
    Main().Deactivate();
    EXPECT_FALSE(airship.IsLaunching());
    // The ship is still well short of the band's end at 8, so it is the deactivation that keeps
    // the count at 12.
    world.battle.StepFor(1);
    EXPECT_EQ(airship.LaunchCount() - before, 12);
    EXPECT_TRUE(airship.IsFlying());
    EXPECT_TRUE(world.battle.StepUntil([&] { return Pools().ActiveCount() == 0; }, 12));
}

TEST_F(WarAirships, AShipWithNoScreenToCrossIsNotFlown) {
    Launch(Main(), *ship, {0, 0, -9});
    // Checked without stepping a frame: the ship is already out of play when Launch returns.
    EXPECT_EQ(Pools().ActiveCount(), 0u);
}

}  // namespace
}  // namespace quorvane::test
