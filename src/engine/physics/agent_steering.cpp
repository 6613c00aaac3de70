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
constexpr float kLookAhead = 1.0f;
// The share of an overlap undone in one step: soft, so that a dense crowd settles without jitter.
constexpr float kSeparation = 1.0f;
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

bool IsWalking(const glm::vec2& velocity) {
    return glm::dot(velocity, velocity) > 1e-4f;
}

// One standing still holds its place harder than one walking.
float Resistance(float base, const glm::vec2& velocity) {
    return IsWalking(velocity) ? base : base * 4.0f;
}

}  // namespace

void AgentCrowd::Gather(float deltaTime) {
    // Walkers move at most their speed; what else moves (a push carried on, a stop being braked) is
    // slower, and an overlap missed here is undone at the next step.
    float fastest = 0;
    for (const Goal& goal : _goals)
        fastest = std::max(fastest, goal.wants ? goal.speed : 0.0f);
    // Far enough to steer by, and to catch any two that this step's moves bring together.
    const float margin = 2.0f * fastest * deltaTime;
    const std::size_t count = _walkers.size();
    _neighbourStarts.resize(count + 1);
    _neighbours.clear();
    for (std::size_t row = 0; row < count; ++row) {
        _neighbourStarts[row] = static_cast<std::uint32_t>(_neighbours.size());
        const Walker& self = _walkers[row];
        if (!self.avoids)
            continue;
        // One standing still steers by nobody: it needs only those this step may bring against it.
        const float ahead = _goals[row].wants ? 1.0f + kLookAhead : 1.0f;
        const float reach =
            std::max((self.radius + _largestRadius) * ahead, self.radius + _largestRadius + margin);
        _grid.Query({self.position - reach, self.position + reach}, [&](std::uint32_t item) {
            const Walker& other = _walkers[item];
            const glm::vec2 offset = self.position - other.position;
            const float touching = self.radius + other.radius;
            const float limit = std::max(touching * ahead, touching + margin);
            if (glm::dot(offset, offset) <= limit * limit && item != row && other.avoids)
                _neighbours.push_back(item);
        });
    }
    _neighbourStarts[count] = static_cast<std::uint32_t>(_neighbours.size());
}

glm::vec2 AgentCrowd::Steer(std::size_t row, float deltaTime) const {
    const Goal& goal = _goals[row];
    const Walker& self = _walkers[row];
    glm::vec2 wanted(0.0f);
    if (goal.wants) {
        const glm::vec2 to = goal.destination - self.position;
        const float distance = glm::length(to);
        const float left = distance - goal.stoppingDistance;
        // Braking in time, and never further in one step than the stopping distance's edge, so that an
        // arrival does not overshoot.
        if (left > 0 && distance > kCoincident) {
            const float braking = std::sqrt(2.0f * goal.acceleration * left);
            wanted = to / distance * std::min(std::min(goal.speed, left / deltaTime), braking);
        }
    }
    const float wantedSpeed = glm::length(wanted);
    if (wantedSpeed > 0) {
        glm::vec2 steered = wanted;
        for (std::uint32_t at = _neighbourStarts[row]; at < _neighbourStarts[row + 1]; ++at) {
            const Walker& other = _walkers[_neighbours[at]];
            if (other.priority > self.priority)
                continue;
            const glm::vec2 offset = self.position - other.position;
            // Only one coming closer matters, and the sign of that needs no square root.
            const float distance2 = glm::dot(offset, offset);
            if (glm::dot(wanted - other.velocity, offset) >= 0 && distance2 > kCoincident * kCoincident)
                continue;
            const float touching = self.radius + other.radius;
            const float ahead = touching * kLookAhead;
            const float distance = std::sqrt(distance2);
            const float gap = distance - touching;
            if (gap > ahead)
                continue;
            const glm::vec2 away = AwayFrom(offset, distance, self.id, other.id);
            const float closing = -glm::dot(wanted - other.velocity, away);
            if (closing <= 0)
                continue;
            const float weight = gap <= 0 ? 1.0f : 1.0f - gap / ahead;
            // Round the side already being passed on; head-on, the side is fixed by the ids.
            const glm::vec2 side(-away.y, away.x);
            const float across = glm::dot(wanted, side);
            const float sign = std::abs(across) > 1e-4f * wantedSpeed ? (across > 0 ? 1.0f : -1.0f)
                                                                      : (self.id < other.id ? 1.0f : -1.0f);
            steered += (away + side * sign) * (closing * weight);
        }
        const float steeredSpeed = glm::length(steered);
        wanted = steeredSpeed > wantedSpeed ? steered * (wantedSpeed / steeredSpeed) : steered;
    }
    const glm::vec2 change = wanted - self.velocity;
    const float changeLength = glm::length(change);
    const float most = goal.acceleration * deltaTime;
    return changeLength > most ? self.velocity + change * (most / changeLength) : wanted;
}

void AgentCrowd::Separate() {
    const std::size_t count = _walkers.size();
    for (std::size_t row = 0; row < count; ++row) {
        const Walker& self = _walkers[row];
        const float resistance = Resistance(self.resistance, self.velocity);
        glm::vec2 push(0.0f);
        for (std::uint32_t at = _neighbourStarts[row]; at < _neighbourStarts[row + 1]; ++at) {
            const Walker& other = _walkers[_neighbours[at]];
            const glm::vec2 offset = self.position - other.position;
            const float touching = self.radius + other.radius;
            const float distance2 = glm::dot(offset, offset);
            if (distance2 >= touching * touching)
                continue;
            const float distance = std::sqrt(distance2);
            const float otherResistance = Resistance(other.resistance, other.velocity);
            const float share = otherResistance / (resistance + otherResistance);
            push +=
                AwayFrom(offset, distance, self.id, other.id) * ((touching - distance) * share * kSeparation);
        }
        _next[row] = push;
    }
    for (std::size_t row = 0; row < count; ++row)
        _walkers[row].position += _next[row];
}

}  // namespace quorvane
