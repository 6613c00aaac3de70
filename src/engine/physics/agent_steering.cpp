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

// What one walker adds to its velocity for another that it meets: away from it and round the side
// already being passed on (head-on, the side fixed by the ids), by how fast it closes on it and by the
// weight of their nearness. In plain floats, since it runs for every pair that steers.
inline void Turn(glm::vec2& steered, const glm::vec2& wanted, float wantedSpeed,
                 const glm::vec2& otherVelocity, float awayX, float awayY, float weight, bool leftHeadOn) {
    // max(0, x) by arithmetic, which is exact and needs no branch.
    const float approach = (otherVelocity.x - wanted.x) * awayX + (otherVelocity.y - wanted.y) * awayY;
    const float closing = 0.5f * (approach + std::abs(approach));
    // The side is the away direction turned a quarter to the left.
    const float across = wanted.y * awayX - wanted.x * awayY;
    // Chosen by arithmetic rather than by branches: which side a pair passes on cannot be guessed.
    const float passing = std::copysign(1.0f, across);
    const float headOn = 2.0f * static_cast<float>(leftHeadOn) - 1.0f;
    const float isHeadOn = static_cast<float>(!(std::abs(across) > 1e-4f * wantedSpeed));
    const float sign = passing + (headOn - passing) * isHeadOn;
    const float amount = closing * weight;
    steered.x += (awayX - awayY * sign) * amount;
    steered.y += (awayY + awayX * sign) * amount;
}

}  // namespace

float AgentCrowd::ReachOf(float largestRadius, float margin) {
    const float touching = 2.0f * largestRadius;
    return std::max({touching * (1.0f + kLookAhead), touching + margin, 0.25f});
}

// One standing still holds its place harder than one walking.
float AgentCrowd::HoldOf(const Walker& walker) {
    const bool walking = glm::dot(walker.chosen, walker.chosen) > 1e-4f;
    return walking ? walker.resistance : walker.resistance * 4.0f;
}

void AgentCrowd::Want(std::size_t row, float deltaTime) {
    const Goal& goal = _goals[row];
    Walker& self = _walkers[row];
    glm::vec2 wanted(0.0f);
    if (goal.wants) {
        const glm::vec2 to = goal.destination - _bodies[row].position;
        const float distance = glm::length(to);
        const float left = distance - goal.stoppingDistance;
        // Braking in time, and never further in one step than the stopping distance's edge, so that an
        // arrival does not overshoot.
        if (left > 0 && distance > kCoincident) {
            const float braking = std::sqrt(2.0f * goal.acceleration * left);
            wanted = to / distance * std::min(std::min(goal.speed, left / deltaTime), braking);
        }
    }
    self.wanted = wanted;
    self.steered = wanted;
    self.wantedSpeed = glm::length(wanted);
}

void AgentCrowd::MeetNeighbours(float reach, float margin) {
    // Most pairs that the grid offers are too far apart to matter. They are turned away in a loop of
    // their own with no branch to guess, against the reach of the largest, before any is met.
    const float reach2 = reach * reach;
    std::size_t count = 0;
    _grid.ForEachNearRun([&](std::uint32_t first, std::span<const std::uint32_t> others) {
        const Body& self = _bodies[first];
        if (!self.avoids || others.empty())
            return;
        if (_candidates.size() < count + others.size())
            _candidates.resize(2 * (count + others.size()));
        Pair* const candidates = _candidates.data();
        for (const std::uint32_t second : others) {
            const Body& other = _bodies[second];
            const glm::vec2 offset = self.position - other.position;
            candidates[count] = {first, second};
            count += (glm::dot(offset, offset) <= reach2) & other.avoids;
        }
    });
    _pairs.resize(count);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const Pair pair = _candidates[at];
        _pairs[kept] = pair;
        kept += Meet(pair.first, pair.second, margin) ? 1 : 0;
    }
    _pairs.resize(kept);
}

bool AgentCrowd::Meet(std::uint32_t first, std::uint32_t second, float margin) {
    const Body& one = _bodies[first];
    const Body& two = _bodies[second];
    const glm::vec2 offset = one.position - two.position;
    const float distance2 = glm::dot(offset, offset);
    const float touching = one.radius + two.radius;
    const float near = touching + margin;
    const bool mayTouch = distance2 <= near * near;
    // Steering starts a look-ahead from touching and is in full at touching.
    const float ahead = touching * (1.0f + kLookAhead);
    if (distance2 >= ahead * ahead)
        return mayTouch;
    Walker& a = _walkers[first];
    Walker& b = _walkers[second];
    const float distance = std::sqrt(distance2);
    const glm::vec2 away = AwayFrom(offset, distance, a.id, b.id);
    const float weight = std::min(1.0f, (ahead - distance) / (touching * kLookAhead));
    // Each steers round the other only if it walks and the other is at least as important.
    if (a.wantedSpeed > 0 && b.priority <= a.priority)
        Turn(a.steered, a.wanted, a.wantedSpeed, b.velocity, away.x, away.y, weight, a.id < b.id);
    if (b.wantedSpeed > 0 && a.priority <= b.priority)
        Turn(b.steered, b.wanted, b.wantedSpeed, a.velocity, -away.x, -away.y, weight, b.id < a.id);
    return mayTouch;
}

glm::vec2 AgentCrowd::Accelerate(std::size_t row, float deltaTime) const {
    const Walker& self = _walkers[row];
    glm::vec2 wanted = self.wanted;
    if (self.wantedSpeed > 0) {
        const float steeredSpeed = glm::length(self.steered);
        wanted =
            steeredSpeed > self.wantedSpeed ? self.steered * (self.wantedSpeed / steeredSpeed) : self.steered;
    }
    const glm::vec2 change = wanted - self.chosen;
    const float changeLength = glm::length(change);
    const float most = _goals[row].acceleration * deltaTime;
    return changeLength > most ? self.chosen + change * (most / changeLength) : wanted;
}

void AgentCrowd::Separate() {
    _pushes.assign(_bodies.size(), glm::vec2(0.0f));
    for (const Pair& pair : _pairs) {
        const Body& one = _bodies[pair.first];
        const Body& two = _bodies[pair.second];
        const glm::vec2 offset = one.position - two.position;
        const float distance = std::sqrt(glm::dot(offset, offset));
        // No branch: about half the pairs kept touch, and which cannot be guessed.
        const float overlap = std::max(0.0f, one.radius + two.radius - distance);
        const glm::vec2 push = AwayFrom(offset, distance, _walkers[pair.first].id, _walkers[pair.second].id) *
                               (overlap * kSeparation);
        // Each gives way by the other's share of their resistance.
        const float firstHold = _holds[pair.first];
        const float secondHold = _holds[pair.second];
        const glm::vec2 shared = push * (1.0f / (firstHold + secondHold));
        _pushes[pair.first] += shared * secondHold;
        _pushes[pair.second] -= shared * firstHold;
    }
    for (std::size_t row = 0; row < _bodies.size(); ++row)
        _bodies[row].position += _pushes[row];
}

}  // namespace quorvane
