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
    // What neighbour tests read of an agent, copied once a step into rows sorted by cell, so that
    // the agents one query meets lie together.
    struct Walker {
        glm::vec2 position;
        glm::vec2 velocity;
        float radius;
        float resistance;  // how hard it holds its place when pressed, before walking is counted
        std::uint32_t id;
        std::int32_t priority;
        bool avoids;
    };
    // What only its own steering reads.
    struct Goal {
        NavAgent* agent;
        glm::vec2 destination;
        float speed;
        float stoppingDistance;
        float acceleration;
        bool wants;
    };

    void Gather(float deltaTime);
    glm::vec2 Steer(std::size_t row, float deltaTime) const;
    // Moves apart the rows that overlap; _next is its scratch.
    void Separate();

    Scene& _scene;
    GroundRect _field;
    UniformGrid _grid;
    std::uint32_t _lastId = 0;
    std::vector<NavAgent*> _agents;  // by id
    float _largestRadius = 0;
    float _cellSize = 0;
    // The current step, one row per agent, in cell order.
    std::vector<Walker> _walkers;
    std::vector<Goal> _goals;
    std::vector<glm::vec2> _from;
    std::vector<glm::vec2> _next;
    std::vector<GroundRect> _rects;
    // Each row's neighbours, found once a step for both steering and separation.
    std::vector<std::uint32_t> _neighbourStarts;
    std::vector<std::uint32_t> _neighbours;
};

}  // namespace quorvane
