/*
 * Moves nodes in two ways. LocalRotation and Rotation turn the node a little further from its
 * current rotation each frame, so their effect adds up and stays after disabling. PropellerFlutter
 * and RandomRotationShake work from a recorded rest pose and put it back in OnDisabled.
 */
#include "core/visuals/spin_behaviours.h"

#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace quorvane {

glm::quat EulerDegrees(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

glm::vec3 RandomBetween(const glm::vec3& min, const glm::vec3& max) {
    UniformRandom& random = UniformRandom::Cosmetic();
    const float x = random.Range(min.x, max.x);
    const float y = random.Range(min.y, max.y);
    const float z = random.Range(min.z, max.z);
    return {x, y, z};
}

void LocalRotation::Update(float deltaTime) {
    Node& node = GetNode();
    // Multiplying on the right turns the node about its own axes, not its parent's.
    node.SetLocalRotation(node.LocalRotation() * EulerDegrees(_rotation * deltaTime));
}

void Rotation::OnEnabled() {
    // The sign flips on about half of the enables, starting from whatever the last one left.
    if (UniformRandom::Cosmetic().Range(0.0f, 1.0f) <= 0.5f)
        _rotationSpeed = -_rotationSpeed;
}

void Rotation::Update(float deltaTime) {
    Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * EulerDegrees({0, _rotationSpeed * deltaTime, 0}));
}

void PropellerFlutter::OnCreated() {
    _restScale = GetNode().LocalScale();
}

void PropellerFlutter::OnEnabled() {
    // Half a turn is enough, since the absolute cosine repeats after it.
    _phase = UniformRandom::Cosmetic().Range(0.0f, 1.0f) * glm::pi<float>();
}

void PropellerFlutter::OnDisabled() {
    GetNode().SetLocalScale(_restScale);
}

void PropellerFlutter::Update(float deltaTime) {
    _phase += deltaTime * _revolutionsPerSecond * glm::two_pi<float>();
    // k is the change in scale along the axis: with a minimum of 0.2 it runs from 0 at full length
    // to -0.8, and does so twice per revolution. A zero axis leaves the scale at rest.
    const float k = _minScale + (1 - _minScale) * std::abs(std::cos(_phase)) - 1;
    const float length = glm::length(_axis);
    const glm::vec3 axis = length < 1e-5f ? glm::vec3(0.0f) : _axis / length;
    GetNode().SetLocalScale(_restScale * (glm::vec3(1.0f) + axis * k));
}

void RandomRotationShake::OnCreated() {
    // An empty path means this node. Paths that find nothing are skipped, so later loops index the
    // found nodes, not the paths.
    for (const std::string& path : _targets)
        if (Node* target = path.empty() ? &GetNode() : GetNode().Find(path))
            _targetNodes.push_back(target);
}

void RandomRotationShake::OnEnabled() {
    // Recorded anew at each enable, in the order of the target nodes, so a pose set while disabled
    // becomes the new rest.
    _rest.clear();
    for (Node* target : _targetNodes)
        _rest.push_back({target->LocalRotation(), target->LocalPosition()});
    // Zero makes the first Update shake at once.
    _timer = 0;
}

void RandomRotationShake::OnDisabled() {
    for (std::size_t i = 0; i < _rest.size(); ++i) {
        _targetNodes[i]->SetLocalRotation(_rest[i].rotation);
        _targetNodes[i]->SetLocalPosition(_rest[i].position);
    }
}

void RandomRotationShake::Update(float deltaTime) {
    _timer -= deltaTime;
    if (_timer > 0)
        return;
    // Set afresh, not added to, so a long frame gives one shake and no backlog. An interval of 0
    // shakes at each Update.
    _timer = _ranges.interval;
    for (std::size_t i = 0; i < _rest.size(); ++i) {
        // Each shake starts from the rest pose, so the offsets never build up.
        _targetNodes[i]->SetLocalRotation(_rest[i].rotation *
                                          EulerDegrees(RandomBetween(_ranges.minEuler, _ranges.maxEuler)));
        _targetNodes[i]->SetLocalPosition(_rest[i].position +
                                          RandomBetween(_ranges.minOffset, _ranges.maxOffset));
    }
}

}  // namespace quorvane
