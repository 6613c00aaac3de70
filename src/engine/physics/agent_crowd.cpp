#include "engine/physics/agent_crowd.h"

#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {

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
    _grid.Configure(field, 1.0f);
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
    _positions.resize(count);
    _velocities.resize(count);
    _next.resize(count);
    _rects.resize(count);
    _largestRadius = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const NavAgent& agent = *_agents[i];
        const glm::vec3 position = agent.GetNode().WorldPosition();
        _positions[i] = {position.x, position.z};
        _velocities[i] = {agent._velocity.x, agent._velocity.z};
        _rects[i] = {_positions[i], _positions[i]};
        _largestRadius = std::max(_largestRadius, agent._radius);
    }
    // Cells of an agent's reach keep every neighbour query within nine of them.
    _grid.Configure(_field, std::max(4.0f * _largestRadius, 0.25f));
    _grid.Build(_rects);
    for (std::size_t i = 0; i < count; ++i)
        _next[i] = Steer(i, deltaTime);
    for (std::size_t i = 0; i < count; ++i) {
        _velocities[i] = _next[i];
        _positions[i] += _next[i] * deltaTime;
        _rects[i] = {_positions[i], _positions[i]};
    }
    _grid.Build(_rects);
    Separate();
    for (std::size_t i = 0; i < count; ++i) {
        NavAgent& agent = *_agents[i];
        Node& node = agent.GetNode();
        const float height = node.WorldPosition().y;
        const glm::vec3 placed = ClampToField({_positions[i].x, height, _positions[i].y}, agent._radius);
        node.SetWorldPosition(placed);
        agent._velocity = {_velocities[i].x, 0.0f, _velocities[i].y};
        if (agent._hasPath)
            agent._remaining =
                glm::length(glm::vec2(agent._destination.x - placed.x, agent._destination.z - placed.z));
    }
}

}  // namespace quorvane
