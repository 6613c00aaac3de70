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

}  // namespace

float AgentCrowd::ReachOf(float largestRadius, float margin) {
    const float touching = 2.0f * largestRadius;
    return std::max({touching * (1.0f + kLookAhead), touching + margin, 0.25f});
}

// One standing still holds its place harder than one walking.
float AgentCrowd::HoldOf(const Walker& walker) {
    const bool walking = glm::dot(walker.velocity, walker.velocity) > 1e-4f;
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

void AgentCrowd::MeetNeighbours(float margin) {
    _pairs.clear();
    // Most pairs that the grid offers are too far apart to matter. They are turned away in a loop of
    // their own with no branch to guess, and those left are met in batches, in the order found.
    std::array<Pair, 128> batch;
    std::size_t count = 0;
    auto meetBatch = [&] {
        for (std::size_t at = 0; at < count; ++at)
            Meet(batch[at].first, batch[at].second, margin);
        count = 0;
    };
    _grid.ForEachNearPair([&](std::uint32_t first, std::uint32_t second) {
        const Body& one = _bodies[first];
        const Body& two = _bodies[second];
        const glm::vec2 offset = one.position - two.position;
        const float touching = one.radius + two.radius;
        const float reach = std::max(touching * (1.0f + kLookAhead), touching + margin);
        batch[count] = {first, second};
        count += (glm::dot(offset, offset) <= reach * reach) & one.avoids & two.avoids;
        if (count == batch.size())
            meetBatch();
    });
    meetBatch();
}

void AgentCrowd::Meet(std::uint32_t first, std::uint32_t second, float margin) {
    const Body& one = _bodies[first];
    const Body& two = _bodies[second];
    const glm::vec2 offset = one.position - two.position;
    const float distance2 = glm::dot(offset, offset);
    const float touching = one.radius + two.radius;
    const float near = touching + margin;
    if (distance2 <= near * near)
        _pairs.push_back({first, second});
    const float ahead = touching * (1.0f + kLookAhead);
    if (distance2 > ahead * ahead)
        return;
    // Each steers round the other only if it walks, the other is at least as important, and they are
    // coming closer, the sign of which needs no square root.
    const Walker& a = _walkers[first];
    const Walker& b = _walkers[second];
    const bool coincident = distance2 <= kCoincident * kCoincident;
    const bool firstSteers = a.wantedSpeed > 0 && b.priority <= a.priority &&
                             (coincident || glm::dot(a.wanted - b.velocity, offset) < 0);
    const bool secondSteers = b.wantedSpeed > 0 && a.priority <= b.priority &&
                              (coincident || glm::dot(b.wanted - a.velocity, offset) > 0);
    if (!firstSteers && !secondSteers)
        return;
    const float distance = std::sqrt(distance2);
    const glm::vec2 away = AwayFrom(offset, distance, a.id, b.id);
    if (firstSteers)
        Steer(first, second, away, distance, touching);
    if (secondSteers)
        Steer(second, first, -away, distance, touching);
}

void AgentCrowd::Steer(std::uint32_t self, std::uint32_t other, const glm::vec2& away, float distance,
                       float touching) {
    Walker& walker = _walkers[self];
    const float ahead = touching * kLookAhead;
    const float gap = distance - touching;
    if (gap > ahead)
        return;
    const float closing = -glm::dot(walker.wanted - _walkers[other].velocity, away);
    if (closing <= 0)
        return;
    const float weight = gap <= 0 ? 1.0f : 1.0f - gap / ahead;
    // Round the side already being passed on; head-on, the side is fixed by the ids.
    const glm::vec2 side(-away.y, away.x);
    const float across = glm::dot(walker.wanted, side);
    const float sign = std::abs(across) > 1e-4f * walker.wantedSpeed
                           ? (across > 0 ? 1.0f : -1.0f)
                           : (walker.id < _walkers[other].id ? 1.0f : -1.0f);
    walker.steered += (away + side * sign) * (closing * weight);
}

glm::vec2 AgentCrowd::Accelerate(std::size_t row, float deltaTime) const {
    const Walker& self = _walkers[row];
    glm::vec2 wanted = self.wanted;
    if (self.wantedSpeed > 0) {
        const float steeredSpeed = glm::length(self.steered);
        wanted =
            steeredSpeed > self.wantedSpeed ? self.steered * (self.wantedSpeed / steeredSpeed) : self.steered;
    }
    const glm::vec2 change = wanted - self.velocity;
    const float changeLength = glm::length(change);
    const float most = _goals[row].acceleration * deltaTime;
    return changeLength > most ? self.velocity + change * (most / changeLength) : wanted;
}

void AgentCrowd::Separate() {
    _pushes.assign(_bodies.size(), glm::vec2(0.0f));
    for (const Pair& pair : _pairs) {
        const Body& one = _bodies[pair.first];
        const Body& two = _bodies[pair.second];
        const glm::vec2 offset = one.position - two.position;
        const float touching = one.radius + two.radius;
        const float distance2 = glm::dot(offset, offset);
        if (distance2 >= touching * touching)
            continue;
        const float distance = std::sqrt(distance2);
        const glm::vec2 push = AwayFrom(offset, distance, _walkers[pair.first].id, _walkers[pair.second].id) *
                               ((touching - distance) * kSeparation);
        // Each gives way by the other's share of their resistance.
        const float firstHold = _holds[pair.first];
        const float secondHold = _holds[pair.second];
        const float total = firstHold + secondHold;
        _pushes[pair.first] += push * (secondHold / total);
        _pushes[pair.second] -= push * (firstHold / total);
    }
    for (std::size_t row = 0; row < _bodies.size(); ++row)
        _bodies[row].position += _pushes[row];
}

}  // namespace quorvane
