/*
 * Checks how agents walk, halt, part and get round one another on a field whose ground axes are x
 * and z. Agents are components on scene nodes; a test gives them orders, steps the crowd in frames
 * of a sixtieth of a second and reads the positions back from the nodes. Warp and Move are checked
 * without a step in between. Walked distances are compared within a tolerance, clamped positions
 * and repeated runs exactly.
 */
#include "engine/physics/agent_crowd.h"
#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace quorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CrowdTest : public ::testing::Test {
  protected:
    CrowdTest() : scene("Battle"), crowd(scene, {{-20.0f, -20.0f}, {20.0f, 40.0f}}) {}

    NavAgent& Spawn(const glm::vec3& position, float radius = 0.35f, float speed = 3.0f) {
        Node& node = scene.CreateNode("Unit" + std::to_string(crowd.AgentCount()));
        node.SetLocalPosition(position);
        return node.AddComponent<NavAgent>(radius, speed);
    }
    // Adds up float frames, so rounding can make it one step more or less than seconds times 60.
    // At speed 2 a step is 0.033, inside the 0.05 that the walking test allows.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            crowd.Step(kFrame);
    }
    static glm::vec3 At(const NavAgent& agent) { return agent.GetNode().WorldPosition(); }

    Scene scene;
    AgentCrowd crowd;
};

TEST_F(CrowdTest, WalksStraightToItsDestinationAndStopsShortOfIt) {
    NavAgent& agent = Spawn({0, 0, 0}, 0.35f, 2.0f);
    // Full speed from the first step, so one second at speed 2 covers 2 units with no ramp to
    // account for.
    agent.SetAcceleration(INFINITY);
    agent.SetStoppingDistance(0.25f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 10.0f);
    Run(1.0f);
    EXPECT_NEAR(At(agent).z, 2.0f, 0.05f);
    EXPECT_NEAR(At(agent).x, 0.0f, 1e-6f);
    EXPECT_NEAR(agent.Velocity().z, 2.0f, 1e-4f);
    EXPECT_NEAR(agent.RemainingDistance(), 8.0f, 0.05f);
    // 7.75 units remain to the stopping point, under 4 seconds at speed 2, so the rest of the run
    // shows that the agent stays there. Arriving does not clear the path.
    Run(5.0f);
    EXPECT_NEAR(At(agent).z, 9.75f, 1e-3f) << "stops at the stopping distance, without overshooting";
    EXPECT_NEAR(glm::length(agent.Velocity()), 0.0f, 1e-3f);
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(CrowdTest, StoppedFlagWarpMoveAndClearedPath) {
    NavAgent& agent = Spawn({0, 0, 0});
    agent.SetAcceleration(INFINITY);
    agent.SetDestination({10, 0, 0});
    agent.SetStopped(true);
    Run(0.5f);
    EXPECT_EQ(At(agent), glm::vec3(0, 0, 0));
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);
    Run(0.5f);
    EXPECT_GT(At(agent).x, 1.0f);

    agent.ResetPath();
    const glm::vec3 there = At(agent);
    Run(0.5f);
    EXPECT_EQ(At(agent), there);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);

    agent.SetDestination({10, 0, 0});
    ASSERT_TRUE(agent.Warp({-100, 0, 3}));  // off the field's left edge: clamped onto it
    // The whole radius is kept inside the field, so the centre stops at -20 + 0.35. Move is held
    // in the same way: z 3 + 100 ends at 39.65.
    EXPECT_EQ(At(agent), glm::vec3(-20 + 0.35f, 0, 3));
    EXPECT_FALSE(agent.HasPath());
    agent.Move({0, 0, 100});
    EXPECT_EQ(At(agent), glm::vec3(-20 + 0.35f, 0, 40 - 0.35f));

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent.IsOnField());
}

// Agents dropped in one place: no NaN, all apart, and the same result every time.
std::vector<glm::vec3> Scatter(int count) {
    Scene scene("Battle");
    AgentCrowd crowd(scene);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        Node& node = scene.CreateNode("Unit");
        // Identical positions give two agents no direction to part in; normalising their zero
        // offset would yield NaN.
        node.SetLocalPosition({1, 0, 1});
        agents.push_back(&node.AddComponent<NavAgent>(0.4f));
    }
    for (int frame = 0; frame < 120; ++frame)
        crowd.Step(kFrame);
    std::vector<glm::vec3> positions;
    for (NavAgent* agent : agents)
        positions.push_back(agent->GetNode().WorldPosition());
    return positions;
}

// Agents of radius 0.4 touch at 0.8, so 0.6 tolerates some remaining overlap. The second Scatter
// builds its own scene and crowd, and its positions must match to the last bit.
TEST(Crowd, AgentsInTheSamePlacePartTheSameWayEveryTime) {
    const std::vector<glm::vec3> positions = Scatter(7);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ASSERT_FALSE(std::isnan(positions[i].x) || std::isnan(positions[i].z));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(positions[i], positions[j]), 0.6f) << i << " and " << j;
    }
    EXPECT_EQ(Scatter(7), positions);
}

TEST_F(CrowdTest, AgentsPushedApartStopWhereTheyTouchInsteadOfSlidingOn) {
    // Standing agents that overlap: the push that parts them is a move, not a velocity to keep.
    NavAgent& left = Spawn({0, 0, 0}, 0.45f);
    // The radii add up to 0.9 and the centres are 0.7 apart. The overlap of 0.2 is shared evenly,
    // which puts left at -0.1 and right at 0.8.
    NavAgent& right = Spawn({0.7f, 0, 0}, 0.45f);
    crowd.Step(kFrame);
    EXPECT_NEAR(glm::distance(At(left), At(right)), 0.9f, 1e-4f);
    Run(1.0f);
    EXPECT_NEAR(At(left).x, -0.1f, 1e-4f);
    EXPECT_NEAR(At(right).x, 0.8f, 1e-4f);
    EXPECT_NEAR(glm::length(left.Velocity()), 0.0f, 1e-4f);
}

TEST_F(CrowdTest, WithoutAvoidanceAgentsPassThroughEachOther) {
    NavAgent& ghost = Spawn({0, 0, 0});
    NavAgent& wall = Spawn({0, 0, 2});
    ghost.SetAcceleration(INFINITY);
    ghost.SetDestination({0, 0, 4});
    // Turning it off on the walking side alone must be enough: the ghost goes straight through the
    // other's centre, and the other is not moved either.
    ghost.SetAvoidance(false);
    Run(2.0f);
    EXPECT_NEAR(At(ghost).z, 4.0f, 1e-3f);
    EXPECT_EQ(At(wall), glm::vec3(0, 0, 2));
}

// Start, obstacle and goal all lie on x = 0, so a push straight back gives no sideways way out.
// The walk takes 2 seconds at full speed; the other 2 are for speeding up and the detour.
TEST_F(CrowdTest, WalkersGoRoundOneStandingInTheirWay) {
    NavAgent& walker = Spawn({0, 0, 0});
    NavAgent& standing = Spawn({0, 0, 3});
    walker.SetDestination({0, 0, 6});
    Run(4.0f);
    EXPECT_NEAR(At(walker).z, 6.0f, 0.05f);
    EXPECT_NEAR(At(standing).z, 3.0f, 0.3f) << "pushed aside a little at most";
}

// Sixty melee units charge a line of ten enemies; each walks at the nearest and halts once in range.
// With stiff separation the back ranks queue behind the first; they must flow round it instead.
TEST_F(CrowdTest, ACrowdFlowsRoundItsFrontRankIntoMeleeRange) {
    constexpr float kRange = 1.0f;  // melee range, more than two radii of 0.35
    std::vector<NavAgent*> targets;
    for (int i = 0; i < 10; ++i)
        targets.push_back(&Spawn({-9.0f + 2.0f * static_cast<float>(i), 0, 12}));
    std::vector<NavAgent*> army;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 20; ++column)
            army.push_back(&Spawn({-9.5f + static_cast<float>(column), 0, static_cast<float>(row)}));
    for (NavAgent* unit : army)
        unit->SetStoppingDistance(0.2f);

    auto nearest = [&](const NavAgent& unit) {
        const NavAgent* best = targets.front();
        for (const NavAgent* target : targets)
            if (glm::distance(At(unit), At(*target)) < glm::distance(At(unit), At(*best)))
                best = target;
        return best;
    };
    int inRange = 0;
    for (int frame = 0; frame < 60 * 15; ++frame) {
        // Counted afresh each frame, so the final figure holds the units in range before the last
        // step. One that is pushed out again gets a new destination.
        inRange = 0;
        for (NavAgent* unit : army) {
            const NavAgent& target = *nearest(*unit);
            if (glm::distance(At(*unit), At(target)) <= kRange) {
                ++inRange;
                unit->ResetPath();
            } else {
                unit->SetDestination(At(target));
            }
        }
        crowd.Step(kFrame);
    }
    EXPECT_GE(inRange, 45) << inRange << " of 60 reached melee range";
}

}  // namespace
}  // namespace quorvane
