// How the crowd chooses velocities and keeps agents apart.

#include "engine/physics/agent_crowd.h"
#include "engine/physics/nav_agent.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane {
namespace {

// How far ahead, in sums of radii, an agent starts to steer round another.
constexpr float kLookAhead = 0.75f;
// The share of an overlap undone in one step: soft, so that a dense crowd settles without jitter.
constexpr float kSeparation = 0.5f;
constexpr float kCoincident = 1e-6f;

// Eight directions a half-turn apart in pairs, for agents standing in the very same place.
constexpr std::array<glm::vec2, 8> kPartings{{{1.0f, 0.0f},
                                              {0.70710678f, 0.70710678f},
                                              {0.0f, 1.0f},
                                              {-0.70710678f, 0.70710678f},
                                              {-1.0f, 0.0f},
                                              {-0.70710678f, -0.70710678f},
                                              {0.0f, -1.0f},
                                              {0.70710678f, -0.70710678f}}};

// The unit direction from other to self; for coincident agents, one fixed by both ids, opposite for each.
glm::vec2 AwayFrom(const glm::vec2& offset, float distance, std::uint32_t self, std::uint32_t other) {
    if (distance > kCoincident)
        return offset / distance;
    const glm::vec2 parting = kPartings[(self + other) % kPartings.size()];
    return self > other ? parting : -parting;
}

bool Wants(const NavAgent& agent) {
    return agent.HasPath() && !agent.IsStopped();
}

bool IsWalking(const glm::vec2& velocity) {
    return glm::dot(velocity, velocity) > 1e-4f;
}

// How hard an agent holds its place when pressed: one standing still, or more important, holds harder.
float Resistance(const NavAgent& agent, bool walking) {
    return (walking ? 1.0f : 4.0f) *
           (1.0f + static_cast<float>(99 - std::clamp(agent.AvoidancePriority(), 0, 99)) / 33.0f);
}

}  // namespace

glm::vec2 AgentCrowd::Steer(std::size_t index, float deltaTime) const {
    const NavAgent& agent = *_agents[index];
    const glm::vec2 position = _positions[index];
    glm::vec2 wanted(0.0f);
    if (Wants(agent)) {
        const glm::vec2 to = glm::vec2(agent.Destination().x, agent.Destination().z) - position;
        const float distance = glm::length(to);
        const float left = distance - agent.StoppingDistance();
        // Braking in time, and never further in one step than the stopping distance's edge, so that an
        // arrival does not overshoot.
        if (left > 0 && distance > kCoincident) {
            const float braking = std::sqrt(2.0f * agent.Acceleration() * left);
            wanted = to / distance * std::min({agent.Speed(), left / deltaTime, braking});
        }
    }
    const float wantedSpeed = glm::length(wanted);
    if (agent.Avoidance() && wantedSpeed > 0) {
        glm::vec2 steered = wanted;
        const float reach = (agent.Radius() + _largestRadius) * (1.0f + kLookAhead);
        _grid.Query({position - reach, position + reach}, [&](std::uint32_t item) {
            const NavAgent& other = *_agents[item];
            if (item == index || !other.Avoidance() || other.AvoidancePriority() > agent.AvoidancePriority())
                return;
            const glm::vec2 offset = position - _positions[item];
            const float distance = glm::length(offset);
            const float touching = agent.Radius() + other.Radius();
            const float gap = distance - touching;
            const float ahead = touching * kLookAhead;
            if (gap > ahead)
                return;
            const glm::vec2 away = AwayFrom(offset, distance, agent._id, other._id);
            const float closing = -glm::dot(wanted - _velocities[item], away);
            if (closing <= 0)
                return;
            const float weight = gap <= 0 ? 1.0f : 1.0f - gap / ahead;
            // Round the side already being passed on; head-on, the side is fixed by the ids.
            const glm::vec2 side(-away.y, away.x);
            const float across = glm::dot(wanted, side);
            const float sign = std::abs(across) > 1e-4f * wantedSpeed
                                   ? (across > 0 ? 1.0f : -1.0f)
                                   : (agent._id < other._id ? 1.0f : -1.0f);
            steered += (away + side * sign) * (closing * weight);
        });
        const float steeredSpeed = glm::length(steered);
        wanted = steeredSpeed > wantedSpeed ? steered * (wantedSpeed / steeredSpeed) : steered;
    }
    const glm::vec2 velocity = _velocities[index];
    const glm::vec2 change = wanted - velocity;
    const float changeLength = glm::length(change);
    const float most = agent.Acceleration() * deltaTime;
    return changeLength > most ? velocity + change * (most / changeLength) : wanted;
}

void AgentCrowd::Separate() {
    const std::size_t count = _agents.size();
    _pushes.assign(count, glm::vec2(0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        const NavAgent& agent = *_agents[i];
        if (!agent.Avoidance())
            continue;
        const float resistance = Resistance(agent, IsWalking(_velocities[i]));
        const float reach = agent.Radius() + _largestRadius;
        _grid.Query({_positions[i] - reach, _positions[i] + reach}, [&](std::uint32_t item) {
            const NavAgent& other = *_agents[item];
            if (item == i || !other.Avoidance())
                return;
            const glm::vec2 offset = _positions[i] - _positions[item];
            const float distance = glm::length(offset);
            const float overlap = agent.Radius() + other.Radius() - distance;
            if (overlap <= 0)
                return;
            const float otherResistance = Resistance(other, IsWalking(_velocities[item]));
            const float share = otherResistance / (resistance + otherResistance);
            _pushes[i] += AwayFrom(offset, distance, agent._id, other._id) * (overlap * share * kSeparation);
        });
    }
    for (std::size_t i = 0; i < count; ++i)
        _positions[i] += _pushes[i];
}

}  // namespace quorvane
