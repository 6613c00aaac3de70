#pragma once
// How large an object is drawn for this use: grown with the ability's radius (against the radius its
// picture was authored for), multiplied by a stat, or a particle burst whose count and spread follow the
// radius.

#include "battle/abilities/objects/ability_object_component.h"
#include "defs/stats/stat_types.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class ParticleSystem;

class ScaleByRadius : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

    std::string scaleTarget;  // the scaled node's path; empty: the object's root
    // The reference is the definition's authored radius; otherwise the object's sphere collider's.
    bool relativeToDataRadius = false;

  private:
    Node* _scaleTarget = nullptr;
    BOOST_DESCRIBE_CLASS(ScaleByRadius, (AbilityObjectComponent), (scaleTarget, relativeToDataRadius), (), ())
};

class ScaleByStat : public AbilityObjectComponent {
  public:
    static constexpr float DEFAULT_SCALE = 1.0f;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;

    std::string scaleTarget;  // empty: this node
    AbilityStatType statType = AbilityStatType::SCALE;

  private:
    Node* _scaleTarget = nullptr;
    glm::vec3 _baseScale{1.0f};
    BOOST_DESCRIBE_CLASS(ScaleByStat, (AbilityObjectComponent), (scaleTarget, statType), (), ())
};

class AbilityParticleRadius : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    // The burst for a radius: the amount range followed across the radius range, halves to even.
    static int ParticlesAmount(float radius, float minRadius, float maxRadius, int minAmount, int maxAmount);

    std::string particleSystem;  // empty: this node
    float minRadius = 0.5f;
    float maxRadius = 3;
    int minParticlesAmount = 8;
    int maxParticlesAmount = 24;

  private:
    BOOST_DESCRIBE_CLASS(AbilityParticleRadius, (AbilityObjectComponent),
                         (particleSystem, minRadius, maxRadius, minParticlesAmount, maxParticlesAmount), (),
                         ())
};

}  // namespace quorvane
