#pragma once
// A scene's walking agents, stepped together once a frame, after the updates that give them their
// destinations, on a rectangle of the ground.
//
// Each step first chooses every agent's velocity from where all of them stood (no agent sees another's
// move of the same step), then moves them and pushes apart those that overlap. An agent that finds another
// in its way turns the part of its velocity that would run into it sideways, round the side it is
// already passing on, so a crowd flows round a front rank that has stopped instead of queueing behind
// it. Agents in the very same place part along a direction fixed by their ids. What an agent reports
// as its velocity is what it did, pushes included, so one held back by the crowd is seen not to move.
//
// The crowd registers itself as its scene's service and must exist before its agents.

#include "engine/physics/uniform_grid.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

class NavAgent;
class Scene;

class AgentCrowd {
  public:
    explicit AgentCrowd(Scene& scene, const GroundRect& field = {{-50.0f, -50.0f}, {50.0f, 50.0f}});
    AgentCrowd(const AgentCrowd&) = delete;
    AgentCrowd& operator=(const AgentCrowd&) = delete;
    ~AgentCrowd();

    const GroundRect& Field() const { return _field; }
    void SetField(const GroundRect& field);
    // The nearest point of the field where an agent of that radius fits.
    glm::vec3 ClampToField(const glm::vec3& position, float radius) const;

    void Step(float deltaTime);

    std::size_t AgentCount() const { return _agents.size(); }

  private:
    friend class NavAgent;

    std::uint32_t TakeId() { return ++_lastId; }
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    // What a pair test reads first of an agent, kept small: the current step holds one per agent, in
    // cell order, so that the agents that one cell meets lie together.
    struct Body {
        glm::vec2 position;
        float radius;
        bool avoids;
    };
    // What the rest of the step reads, row by row.
    struct Walker {
        NavAgent* agent;
        glm::vec2 velocity;  // what it did at the last step, pushes included: what the others see
        glm::vec2 chosen;    // the last step's chosen velocity, until this step's is chosen
        glm::vec2 wanted;    // towards the destination, before anyone is avoided
        glm::vec2 steered;   // wanted, turned by those in the way
        float wantedSpeed;
        float resistance;  // how hard it holds its place when pressed, before walking is counted
        std::uint32_t id;
        std::int32_t priority;
    };
    // What only its own steering reads.
    struct Goal {
        glm::vec2 destination;
        float speed;
        float stoppingDistance;
        float acceleration;
        bool wants;
    };
    struct Pair {
        std::uint32_t first;
        std::uint32_t second;
    };

    // How far apart two agents may be and still matter to each other this step.
    static float ReachOf(float largestRadius, float margin);
    static float HoldOf(const Walker& walker);
    void Gather();
    void Want(std::size_t row, float deltaTime);
    // Steers each row round those near it, and keeps the pairs that this step's moves may bring together.
    void MeetNeighbours(float reach, float margin);
    // Steers two rows round each other; true if they may touch after this step's moves.
    bool Meet(std::uint32_t first, std::uint32_t second, float margin);
    glm::vec2 Accelerate(std::size_t row, float deltaTime) const;
    void Separate();

    Scene& _scene;
    GroundRect _field;
    UniformGrid _grid;
    std::uint32_t _lastId = 0;
    std::vector<NavAgent*> _agents;  // by id
    float _cellSize = 0;
    // The current step, one row per agent, in cell order; the vectors keep their room between steps.
    std::vector<GroundRect> _rects;
    std::vector<Body> _bodies;
    std::vector<Walker> _walkers;
    std::vector<Goal> _goals;
    std::vector<glm::vec2> _from;
    std::vector<glm::vec2> _pushes;
    std::vector<float> _holds;  // resistance, walking counted
    std::vector<Pair> _candidates;
    std::vector<Pair> _pairs;  // near enough to touch after this step's moves
};

}  // namespace quorvane
