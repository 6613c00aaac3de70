#include "battle/airship/war_airship_rocket_flight.h"
#include "battle/airship/war_airship_rocket_mix.h"
#include "core/random/random_service.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace quorvane {
namespace {

using Flight = WarAirshipRocketFlight;

class RocketFlight : public ::testing::Test {
  protected:
    RocketFlight() {
        random.Initialize();
        RandomService::SetSeed(3);
    }
    RandomService random;
};

// A flight drawn without randomness, for paths whose shape a test decides.
Flight Fixed(float side, float loopTurns, float counterTurns, float straight = 0.2f) {
    Flight flight;
    flight.SideSign = side;
    flight.LoopTurns = loopTurns;
    flight.TurnDegreesPerSecond = 520;
    flight.StraightDistance = straight;
    flight.LateRateScale = 1;
    flight.CounterTurns = counterTurns;
    flight.SpeedScale = 1;
    return flight;
}

TEST_F(RocketFlight, StylesAreRolledByWeightAndDrawnInTheirOrder) {
    EXPECT_EQ(WarAirshipRocketMix().RollStyle(), WarAirshipRocketStyle::QuickArc);  // no weight at all
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(WarAirshipRocketMix::Default.RollStyle(), WarAirshipRocketStyle::QuickHook);

    WarAirshipRocketMix halves;
    halves.TightCircle = 1;
    halves.SCurve = 1;
    RandomService::SetSeed(9);
    const float roll = RandomService::GetFloat(0, 2);
    RandomService::SetSeed(9);
    EXPECT_EQ(halves.RollStyle(),
              roll < 1 ? WarAirshipRocketStyle::TightCircle : WarAirshipRocketStyle::SCurve);

    // The draws come in a fixed order: loop, turn rate, straight part, late rate, counter-turn.
    RandomService::SetSeed(4);
    const float loop = RandomService::GetFloat(0.2f, 0.3f), rate = RandomService::GetFloat(470, 530),
                straight = RandomService::GetFloat(0.25f, 0.5f), late = RandomService::GetFloat(0.85f, 1.15f),
                counter = RandomService::GetFloat(0.15f, 0.25f);
    RandomService::SetSeed(4);
    const Flight s = Flight::Create(WarAirshipRocketStyle::SCurve, -0.2f, 0.5f, 1.25f);
    EXPECT_EQ(s.SideSign, -1);
    EXPECT_EQ(s.LoopTurns, loop);
    EXPECT_EQ(s.TurnDegreesPerSecond, rate);
    EXPECT_EQ(s.StraightDistance, straight * 0.5f);
    EXPECT_EQ(s.LateRateScale, late);
    EXPECT_EQ(s.CounterTurns, counter);
    EXPECT_EQ(s.SpeedScale, 1.25f);
    EXPECT_EQ(Flight::FlightOf(0, {1, 1}, {300, 300}, {1, 1}, {0, 0}).SideSign, 1);
}

TEST_F(RocketFlight, TheDefaultFlightLandsExactlyOnItsImpactWithinItsTime) {
    for (float side : {-1.0f, 1.0f})
        for (const glm::vec3 impact : {glm::vec3(0, 0, 8), glm::vec3(6, 0, 4), glm::vec3(-5, 0, 12),
                                       glm::vec3(2, 0, -3), glm::vec3(0.5f, 0, 1)}) {
            const Flight flight = WarAirshipRocketMix::Default.CreateFlight(side);
            const Flight::Path path = flight.Build({0, 6, 0}, impact, {0, 0, 1}, 0.5f);
            ASSERT_GE(path.Points.size(), 2u);
            EXPECT_EQ(path.Points.back(), impact) << side << " " << impact.x << "," << impact.z;
            EXPECT_LT(path.Duration, Flight::MaxFlightTime);
            EXPECT_EQ(path.Duration, path.Times.back());
            EXPECT_EQ(path.StartHeight, 6);
            EXPECT_EQ(path.EndHeight, 0);
            EXPECT_EQ(path.Points.front(), glm::vec3(0, 0, 0.5f));  // led ahead of the launch, on the ground
            for (std::size_t i = 1; i < path.Times.size(); ++i) {
                EXPECT_GT(path.Times[i], path.Times[i - 1]);
                EXPECT_NEAR(glm::length(path.Tangents[i]), 1.0f, 1e-4f);
                EXPECT_EQ(path.Points[i].y, 0);
            }
        }
}

TEST_F(RocketFlight, ALoopTurnsToTheRocketsSideFirst) {
    // With no loop the rocket goes from its straight part into homing; with one it swings to its side.
    const glm::vec3 impact{0, 0, 10};
    const Flight::Path direct = Fixed(1, 0, 0).Build({0, 0, 0}, impact, {0, 0, 1}, 0);
    float widest = 0;
    for (const glm::vec3& point : direct.Points)
        widest = std::max(widest, std::fabs(point.x));
    EXPECT_LT(widest, 1e-4f);
    EXPECT_NEAR(direct.Duration, 10 / Flight::Speed, 0.03f);

    for (float side : {-1.0f, 1.0f}) {
        const Flight::Path looped = Fixed(side, 0.5f, 0).Build({0, 0, 0}, impact, {0, 0, 1}, 0);
        EXPECT_EQ(looped.Points.back(), impact);
        EXPECT_GT(side * looped.Points[looped.Points.size() / 4].x, 0.3f) << side;
        EXPECT_GT(looped.Duration, direct.Duration);
    }
    // A counter-turn swings back the other way before homing.
    const Flight::Path s = Fixed(1, 0.25f, 0.2f).Build({0, 0, 0}, impact, {0, 0, 1}, 0);
    EXPECT_EQ(s.Points.back(), impact);
}

TEST_F(RocketFlight, HomingFliesStraightWhileTheImpactIsInsideItsTurningCircle) {
    const glm::vec3 heading{0, 0, 1};
    // Radius 1 to the right: the circle's centre is (1, 0, 0); an impact 0.5 from it is too tight to reach.
    EXPECT_EQ(Flight::GetHomingAngularSpeed({0, 0, 0}, heading, {0.5f, 0, 0}, 1, 530, 3600), 0);
    const float right = Flight::GetHomingAngularSpeed({0, 0, 0}, heading, {5, 0, 5}, 1, 530, 3600);
    EXPECT_EQ(right, 530);
    const float left = Flight::GetHomingAngularSpeed({0, 0, 0}, heading, {-5, 0, 5}, 1, 530, 3600);
    EXPECT_EQ(left, -530);
    // Easing out as the heading lines up: sqrt(2 x 3600 x 1 degree).
    const glm::vec3 nearlyAhead = Flight::Rotate(heading, 1) * 20.0f;
    EXPECT_NEAR(Flight::GetHomingAngularSpeed({0, 0, 0}, heading, nearlyAhead, 1, 530, 3600),
                std::sqrt(7200.0f), 0.5f);

    EXPECT_EQ(Flight::GetHomingSpeed(heading, {0, 0, 4}, 7.5f, 530), 7.5f);          // dead ahead
    EXPECT_EQ(Flight::GetHomingSpeed(heading, {0, 0, -4}, 7.5f, 530), 0.6f * 7.5f);  // behind: the slowest
    EXPECT_EQ(Flight::GetHomingSpeed(heading, {0, 0, 0}, 7.5f, 530), 7.5f);
    const float side = Flight::GetHomingSpeed(heading, {0.2f, 0, 0}, 7.5f, 530);  // a circle of radius 0.1
    EXPECT_EQ(side, 0.6f * 7.5f);
}

TEST_F(RocketFlight, AnImpactTooCloseToTheSideIsPassedStraightAndThenTurnedInto) {
    const glm::vec3 impact{0.8f, 0, 0.5f};
    const Flight::Path path = Fixed(1, 0, 0).Build({0, 0, 0}, impact, {0, 0, 1}, 0);
    EXPECT_EQ(path.Points.back(), impact);
    // Homing starts at once after the short straight part, but the turn would be tighter than the homing
    // circle, so the rocket holds its heading until the impact falls outside it.
    std::size_t straight = 0;
    while (straight + 1 < path.Points.size() && path.Points[straight + 1].x == 0)
        ++straight;
    EXPECT_GT(path.Points[straight].z, impact.z);
    EXPECT_GT(path.Points[straight + 1].x, 0);
}

TEST_F(RocketFlight, LeadingAMovingImpactLandsWhereItWillBe) {
    const Flight flight = Fixed(1, 0.15f, 0);
    const glm::vec3 impact{1, 0, 9}, velocity{2, 0, 0};
    const Flight::Path still = flight.Build({0, 4, 0}, impact, {0, 0, 1}, 0);
    const Flight::Path same = flight.Build({0, 4, 0}, impact, {0, 0, 1}, 0, glm::vec3(0));
    EXPECT_EQ(same.Points, still.Points);
    EXPECT_EQ(same.Duration, still.Duration);

    const Flight::Path led = flight.Build({0, 4, 0}, impact, {0, 0, 1}, 0, velocity);
    const glm::vec3 landing = impact + velocity * led.Duration;
    EXPECT_NEAR(led.Points.back().x, landing.x, 0.1f);
    EXPECT_EQ(led.Points.back().z, landing.z);
}

TEST(RocketPath, SamplesClampTheirProgressAndInterpolateTheHeight) {
    Flight::Path path;
    glm::vec3 position, tangent;
    path.Sample(0.5f, position, tangent);
    EXPECT_EQ(position, glm::vec3(0));
    EXPECT_EQ(tangent, glm::vec3(0, 0, 1));

    path.Points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}};
    path.Tangents = {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    path.Times = {0, 1, 2};
    path.Duration = 2;
    path.StartHeight = 4;
    path.EndHeight = 0;
    const struct {
        float progress;
        glm::vec3 position;
    } cases[] = {{0, {0, 4, 0}},     {-1, {0, 4, 0}}, {0.25f, {0.5f, 3, 0}},
                 {0.75f, {1, 1, 1}}, {1, {1, 0, 2}},  {7, {1, 0, 2}}};
    for (const auto& c : cases) {
        path.Sample(c.progress, position, tangent);
        EXPECT_EQ(position, c.position) << c.progress;
    }
    path.Sample(0.75f, position, tangent);
    EXPECT_NEAR(tangent.x, std::sqrt(0.5f), 1e-5f);  // halfway round the corner
    EXPECT_NEAR(tangent.z, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(path.WithHeight({3, 9, 3}, 0.5f), glm::vec3(3, 2, 3));

    path.Duration = 0;  // a path with no time holds its first point
    path.Sample(0.5f, position, tangent);
    EXPECT_EQ(position, glm::vec3(0, 2, 0));
    EXPECT_EQ(tangent, glm::vec3(1, 0, 0));
}

}  // namespace
}  // namespace quorvane
