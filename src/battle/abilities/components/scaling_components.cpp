/*
 * Fits an object's size or particle count to the ability's final stats each time the object is
 * made ready. The two scaling components multiply a node's scale, one by the radius against a
 * reference and one by a chosen stat against the scale the node was created with. The particle
 * component sets the emitter's radius and bursts a count that follows it. Paths from content go
 * through PathOrSelf, which falls back to the component's own node.
 */
#include "battle/abilities/components/scaling_components.h"

#include "battle/abilities/components/component_stats.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/gfx/particle_system.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

Node* PathOrSelf(Node& node, const std::string& path) {
    Node* found = path.empty() ? nullptr : node.Find(path);
    return found ? found : &node;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, about a millionth near 1. The tiny floor lets two zeros
    // pass the strict comparison.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

void ScaleByRadius::ReadyToUse(AbilityObject& abilityObject) {
    const float radius = FinalStatOf(abilityObject, AbilityStatType::RADIUS, 0);
    // Remains 1 when no positive reference is found, so the scale is then the radius itself. With
    // an authored radius of 2, a final radius of 3 gives a scale of 1.5.
    float reference = 1;
    if (relativeToDataRadius) {
        if (const Ability* ability = abilityObject.Ability()) {
            const auto& authored = ability->Data().FloatStats();
            if (const auto found = authored.find(AbilityStatType::RADIUS);
                found != authored.end() && found->second > 0)
                reference = found->second;
        }
    } else if (const auto* sphere = abilityObject.GetNode().GetComponent<SphereCollider>()) {
        reference = sphere->Radius() > 0 ? sphere->Radius() : 1;
    }
    // Looked up on the first use and kept for later ones.
    if (_scaleTarget == nullptr)
        _scaleTarget = scaleTarget.empty() ? &abilityObject.GetNode() : PathOrSelf(GetNode(), scaleTarget);
    _scaleTarget->SetLocalScale(radius / reference);
}

void ScaleByStat::OnCreated() {
    _scaleTarget = PathOrSelf(GetNode(), scaleTarget);
    // Taken once, before any scaling, so repeated uses do not compound: a stat of 1.5 applied
    // twice still gives 1.5 times the base, not 2.25.
    _baseScale = _scaleTarget->LocalScale();
}

void ScaleByStat::ReadyToUse(AbilityObject& abilityObject) {
    const float value = FinalStatOf(abilityObject, statType, DEFAULT_SCALE);
    const glm::vec3 scale = _baseScale * value;
    _scaleTarget->SetLocalScale(scale);
    if (!Approximately(value, 1.0f))
        log::Info("[Rune] {} {} x{}, scale ({:.2f}, {:.2f}, {:.2f})", GetNode().Name(),
                  boost::describe::enum_to_string(statType, "?"), value, scale.x, scale.y, scale.z);
}

int AbilityParticleRadius::ParticlesAmount(float radius, float minRadius, float maxRadius, int minAmount,
                                           int maxAmount) {
    // Equal bounds would divide by 0, so they give the minimum amount. For radii 1 to 5 and
    // amounts 10 to 50, radius 2 gives 0.25 and so 20 particles, while radius 8 is clamped to 50.
    float t = maxRadius == minRadius ? 0.0f : (radius - minRadius) / (maxRadius - minRadius);
    t = std::clamp(t, 0.0f, 1.0f);
    return static_cast<int>(
        std::nearbyint(static_cast<float>(minAmount) + t * static_cast<float>(maxAmount - minAmount)));
}

void AbilityParticleRadius::ReadyToUse(AbilityObject& abilityObject) {
    auto* particles = PathOrSelf(GetNode(), particleSystem)->GetComponent<ParticleSystem>();
    if (particles == nullptr)
        return;
    const float radius = FinalStatOf(abilityObject, AbilityStatType::RADIUS, 0.5f);
    // Set before the burst, so that its particles already spawn with the new radius.
    particles->Settings().radius = radius;
    particles->Burst(ParticlesAmount(radius, minRadius, maxRadius, minParticlesAmount, maxParticlesAmount));
}

}  // namespace quorvane
