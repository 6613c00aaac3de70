// One battle step of the physics: agents walking, trigger projectiles flying, contacts found.

#include "engine/physics/agent_crowd.h"
#include "engine/physics/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two armies pressing on a front line, the field growing with their number so that density stays that of
// a battle, with three projectiles in flight for every five units. The fallen, a few a frame, come back
// in at the rear and walk up again.
class Battlefield {
  public:
    // Both sides of the field grow with the square root of the count, so the area grows in step
    // with the units: 500 give a half size of 8 by 24, and 2000 give 16 by 48.
    explicit Battlefield(int units) : _scene("Battle") {
        const float grow = std::sqrt(static_cast<float>(units) / 500.0f);
        _half = {8.0f * grow, 24.0f * grow};
        const GroundRect field{-_half, _half};
        PhysicsLayers layers;
        _player = layers.Add("PlayerUnit");
        _enemy = layers.Add("EnemyUnit");
        // Contacts within one army are switched off, leaving those across the two sides. The
        // layers are set up before the world is built from them.
        layers.SetContact(_player, _player, false);
        layers.SetContact(_enemy, _enemy, false);
        _world = std::make_unique<PhysicsWorld>(_scene, layers, PhysicsSettings{field, 1.0f});
        _crowd = std::make_unique<AgentCrowd>(_scene, field);

        const int columns = static_cast<int>(_half.x * 2.0f / 1.1f);
        for (int i = 0; i < units; ++i) {
            const bool player = i % 2 == 0;
            // Units come in pairs that share a rank, one for each army, mirrored across z = 0.
            // With 500 units a row holds 14, so rank 15 stands in the second row, second column.
            const int rank = i / 2;
            const float x = -_half.x + 0.55f + 1.1f * static_cast<float>(rank % columns);
            const float z = (1.0f + 1.1f * static_cast<float>(rank / columns)) * (player ? -1.0f : 1.0f);
            Node& node = _scene.CreateNode("Unit");
            node.SetLocalPosition({x, 0, z});
            node.AddComponent<SphereCollider>(0.35f).SetLayer(player ? _player : _enemy);
            NavAgent& agent = node.AddComponent<NavAgent>(0.35f, 2.5f);
            agent.SetStoppingDistance(0.2f);
            // Everyone in a column is sent to the same point just short of the middle, which makes
            // the rows behind press on those in front.
            agent.SetDestination({x, 0, player ? -0.4f : 0.4f});
            _agents.push_back(&agent);
        }
        const int projectiles = units * 3 / 5;
        for (int i = 0; i < projectiles; ++i) {
            Node& node = _scene.CreateNode("Arrow");
            // 97 and 89 share no factor, so a starting place repeats only after 8633 arrows, far
            // more than the 1200 that go with 2000 units.
            const float across = static_cast<float>(i % 97) / 97.0f;
            const float along = static_cast<float>(i % 89) / 89.0f;
            node.SetLocalPosition(
                {-_half.x + 2.0f * _half.x * across, 0.0f, -_half.y + 2.0f * _half.y * along});
            auto& trigger = node.AddComponent<SphereCollider>(0.15f);
            trigger.SetTrigger(true);
            trigger.SetLayer(i % 2 == 0 ? _player : _enemy);
            // Each arrow turns a fixed angle on from the one before, which spreads the directions.
            // The speed is 12 units a second, or 0.2 a frame.
            const float heading = static_cast<float>(i) * 2.39996f;
            _arrows.push_back({&node, &trigger, glm::vec3(std::sin(heading), 0, std::cos(heading)) * 12.0f});
        }
        _scene.Step(kFrame);
        // Two simulated seconds pass before any timing, so the opening march is not what gets
        // measured.
        for (int frame = 0; frame < 120; ++frame)
            Step();
    }

    void Step() {
        StepTriggers();
        StepCrowd();
    }

    // Moves the arrows first and then steps the world, so contacts are found at the arrows' new
    // places and at the units' places from the last crowd step.
    void StepTriggers() {
        for (Arrow& arrow : _arrows) {
            glm::vec3 next = arrow.node->LocalPosition() + arrow.velocity * kFrame;
            // Out of the field: back in on the far side, as a new shot.
            if (std::abs(next.x) > _half.x || std::abs(next.z) > _half.y) {
                // Mirrors the point through the centre and pulls it in by a tenth: with a half
                // width of 8, x = 8.1 becomes -7.29, inside again. The velocity is kept.
                next = -next * 0.9f;
                // Starts the sweep afresh, so that the jump is not taken for a flight across the
                // field.
                arrow.trigger->ResetSweep();
            }
            arrow.node->SetLocalPosition(next);
        }
        _world->Step();
    }

    void StepCrowd() {
        // One unit in fifty falls each frame, 10 of 500 or 40 of 2000, so the whole field is
        // renewed every 50 frames.
        for (int fallen = 0; fallen < static_cast<int>(_agents.size()) / 50; ++fallen) {
            NavAgent& agent = *_agents[_nextFallen];
            _nextFallen = (_nextFallen + 1) % _agents.size();
            // The goal is read before the warp and set again after it, so the unit walks back to
            // its old place at the front. The sign of its z tells which rear edge is its own.
            const glm::vec3 goal = agent.Destination();
            agent.Warp({goal.x, 0, goal.z < 0 ? -_half.y : _half.y});
            agent.SetDestination(goal);
        }
        _crowd->Step(kFrame);
    }

    std::size_t Contacts() const { return _world->ContactCount(); }

  private:
    struct Arrow {
        Node* node;
        Collider* trigger;
        glm::vec3 velocity;
    };

    // Declared before the world and the crowd, which are built on it, so it is destroyed after
    // them. It also owns the nodes and components that the raw pointers below refer to.
    Scene _scene;
    std::unique_ptr<PhysicsWorld> _world;
    std::unique_ptr<AgentCrowd> _crowd;
    glm::vec2 _half;
    int _player = 0;
    int _enemy = 0;
    std::vector<NavAgent*> _agents;
    // Kept from step to step, so the units fall in turn; the armies alternate in the list, so both
    // lose evenly.
    std::size_t _nextFallen = 0;
    std::vector<Arrow> _arrows;
};

// The two halves alone, to see which one costs what.
void AgentStep(benchmark::State& state) {
    Battlefield battlefield(static_cast<int>(state.range(0)));
    for (auto _ : state)
        battlefield.StepCrowd();
}
BENCHMARK(AgentStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The crowd stands still in this loop, where the warm-up left it, while the arrows keep flying.
void TriggerStep(benchmark::State& state) {
    Battlefield battlefield(static_cast<int>(state.range(0)));
    for (auto _ : state)
        battlefield.StepTriggers();
}
BENCHMARK(TriggerStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void PhysicsStep(benchmark::State& state) {
    Battlefield battlefield(static_cast<int>(state.range(0)));
    double contacts = 0;
    for (auto _ : state) {
        battlefield.Step();
        contacts += static_cast<double>(battlefield.Contacts());
    }
    // The sum is divided by the iterations, giving the mean number of contacts per step.
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PhysicsStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane
