/*
 * Ties an agent's life to its scene's AgentCrowd: it takes a non-zero id, joins the crowd when
 * enabled, and leaves it when disabled or destroyed. The path calls only record where to go; they
 * do not walk there. A null _crowd means off the field, and then SetDestination, Warp and Move
 * change nothing.
 */
#include "engine/physics/nav_agent.h"

#include "engine/physics/agent_crowd.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

namespace quorvane {
namespace {

// Height is ignored: from (0, 5, 0) to (3, 0, 4) is 5.
float GroundDistance(const glm::vec3& from, const glm::vec3& to) {
    return glm::length(glm::vec2(to.x - from.x, to.z - from.z));
}

}  // namespace

NavAgent::~NavAgent() {
    if (_crowd)
        _crowd->Remove(*this);
}

void NavAgent::OnCreated() {
    if (AgentCrowd* crowd = GetScene().Service<AgentCrowd>())
        _id = crowd->TakeId();
}

void NavAgent::OnEnabled() {
    AgentCrowd* crowd = GetScene().Service<AgentCrowd>();
    if (crowd == nullptr)
        return;
    // Zero means no id yet, as when no crowd existed at creation.
    if (_id == 0)
        _id = crowd->TakeId();
    crowd->Add(*this);
}

void NavAgent::OnDisabled() {
    if (_crowd)
        _crowd->Remove(*this);
    // The next step accelerates from the chosen velocity, so leaving it would start a re-enabled
    // agent at its old speed.
    _velocity = glm::vec3(0.0f);
    _chosenVelocity = glm::vec3(0.0f);
}

bool NavAgent::SetDestination(const glm::vec3& destination) {
    if (_crowd == nullptr)
        return false;
    _destination = destination;
    _hasPath = true;
    _remaining = GroundDistance(GetNode().WorldPosition(), destination);
    return true;
}

void NavAgent::ResetPath() {
    _hasPath = false;
    _remaining = 0;
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (_crowd == nullptr)
        return false;
    GetNode().SetWorldPosition(_crowd->ClampToField(position, _radius));
    ResetPath();
    _velocity = glm::vec3(0.0f);
    _chosenVelocity = glm::vec3(0.0f);
    return true;
}

void NavAgent::Move(const glm::vec3& offset) {
    if (_crowd == nullptr)
        return;
    Node& node = GetNode();
    node.SetWorldPosition(_crowd->ClampToField(node.WorldPosition() + offset, _radius));
    // The distance is taken after clamping, from where the node really ended up.
    if (_hasPath)
        _remaining = GroundDistance(node.WorldPosition(), _destination);
}

}  // namespace quorvane
