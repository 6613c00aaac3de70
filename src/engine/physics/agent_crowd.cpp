#include "engine/physics/agent_crowd.h"

#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {
namespace {

// A unit's root has no parent, and then its position needs no matrices.
glm::vec3 PositionOf(const Node& node) {
    return node.Parent() ? node.WorldPosition() : node.LocalPosition();
}

}  // namespace

AgentCrowd::AgentCrowd(Scene& scene, const GroundRect& field) : _scene(scene) {
    SetField(field);
    _scene.Services().Set<AgentCrowd>(this);
}

AgentCrowd::~AgentCrowd() {
    for (NavAgent* agent : _agents)
        agent->_crowd = nullptr;
    if (_scene.Service<AgentCrowd>() == this)
        _scene.Services().Set<AgentCrowd>(nullptr);
}

void AgentCrowd::SetField(const GroundRect& field) {
    _field = field;
    // The next step sizes the cells afresh.
    _cellSize = 0;
}

glm::vec3 AgentCrowd::ClampToField(const glm::vec3& position, float radius) const {
    auto clamp = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : (low + high) * 0.5f;
    };
    return {clamp(position.x, _field.min.x + radius, _field.max.x - radius), position.y,
            clamp(position.z, _field.min.y + radius, _field.max.y - radius)};
}

void AgentCrowd::Add(NavAgent& agent) {
    const auto at = std::lower_bound(_agents.begin(), _agents.end(), agent._id,
                                     [](const NavAgent* a, std::uint32_t id) { return a->_id < id; });
    _agents.insert(at, &agent);
    agent._crowd = this;
}

void AgentCrowd::Remove(NavAgent& agent) {
    std::erase(_agents, &agent);
    agent._crowd = nullptr;
}

void AgentCrowd::Step(float deltaTime) {
    const std::size_t count = _agents.size();
    if (count == 0 || deltaTime <= 0)
        return;
    float largestRadius = 0;
    float fastest = 0;
    _rects.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NavAgent& agent = *_agents[i];
        const glm::vec3 position = PositionOf(agent.GetNode());
        _rects[i] = {{position.x, position.z}, {position.x, position.z}};
        largestRadius = std::max(largestRadius, agent._radius);
        if (agent._hasPath && !agent._stopped)
            fastest = std::max(fastest, agent._speed);
    }
    // Walkers move at most their speed; what else moves (a stop being braked) is
    // slower, and an overlap missed here is undone at the next step.
    const float margin = 2.0f * fastest * deltaTime;
    // Cells as large as the farthest that a pair looks, and not remade for every small change of it.
    const float reach = ReachOf(largestRadius, margin);
    if (reach > _cellSize || reach < 0.5f * _cellSize) {
        _cellSize = reach;
        _grid.Configure(_field, reach);
    }
    // Rows sorted by cell, and the grid renumbered to index them.
    _grid.Build(_rects);
    Gather();
    _grid.RenumberInCellOrder();

    for (std::size_t row = 0; row < count; ++row)
        Want(row, deltaTime);
    MeetNeighbours(reach, margin);
    _from.resize(count);
    _holds.resize(count);
    for (std::size_t row = 0; row < count; ++row) {
        Walker& walker = _walkers[row];
        glm::vec2& position = _bodies[row].position;
        walker.chosen = Accelerate(row, deltaTime);
        _from[row] = position;
        position += walker.chosen * deltaTime;
        _holds[row] = HoldOf(walker);
    }
    Separate();

    for (std::size_t row = 0; row < count; ++row) {
        NavAgent& agent = *_walkers[row].agent;
        Node& node = agent.GetNode();
        const glm::vec2 position = _bodies[row].position;
        const glm::vec3 placed = ClampToField({position.x, PositionOf(node).y, position.y}, agent._radius);
        node.SetWorldPosition(placed);
        // The velocity is what the agent really did, pushes included: one held back by a crowd is seen,
        // by itself and by those behind it, as not moving.
        const glm::vec2 moved = (glm::vec2(placed.x, placed.z) - _from[row]) / deltaTime;
        agent._velocity = {moved.x, 0.0f, moved.y};
        agent._chosenVelocity = {_walkers[row].chosen.x, 0.0f, _walkers[row].chosen.y};
        if (agent._hasPath)
            agent._remaining =
                glm::length(glm::vec2(agent._destination.x - placed.x, agent._destination.z - placed.z));
    }
}

void AgentCrowd::Gather() {
    const std::size_t count = _agents.size();
    _bodies.resize(count);
    _walkers.resize(count);
    _goals.resize(count);
    std::size_t row = 0;
    _grid.ForEachItem([&](std::uint32_t i) {
        NavAgent& agent = *_agents[i];
        const int priority = std::clamp(agent._priority, 0, 99);
        // A more important agent holds its place harder.
        const float resistance = 1.0f + static_cast<float>(99 - priority) / 33.0f;
        _bodies[row] = {_rects[i].min, agent._radius, agent._avoidance};
        _walkers[row] = {&agent,
                         {agent._velocity.x, agent._velocity.z},
                         {agent._chosenVelocity.x, agent._chosenVelocity.z},
                         glm::vec2(0.0f),
                         glm::vec2(0.0f),
                         0.0f,
                         resistance,
                         agent._id,
                         priority};
        _goals[row] = {{agent._destination.x, agent._destination.z},
                       agent._speed,
                       agent._stoppingDistance,
                       agent._acceleration,
                       agent._hasPath && !agent._stopped};
        ++row;
    });
}

}  // namespace quorvane
