#pragma once
// Spreads a hit to the enemies standing around it: when its object hits (or a direct hit is relayed to
// it), it shows a slash sized to the cleave radius and hits every other enemy within it once, by the
// cleave share of the damage. Without a radius it does nothing.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <array>
#include <vector>

namespace quorvane {

class Collider;
class StatValue;
struct NodeTemplate;

class Cleave : public AbilityObjectComponent, public IAbilityObjectHitListener {
  public:
    static constexpr int MAX_COLLIDERS = 32;
    static constexpr int EFFECT_POOL_SIZE = 5;
    static constexpr float MIN_DIRECTION_SQR = 0.0001f;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void OnAbilityObjectHit(IDamageable& target, const glm::vec3& hitPosition) override;
    void SpawnEffect(const glm::vec3& position, float radius);
    int DamageNearbyTargets(IDamageable& primary, const glm::vec3& position, float radius);

    void SetSlashEffect(const NodeTemplate* slash) {
        _slashEffectPrefab.SetGuid(slash ? "slash" : "");
        _slashEffectPrefab.SetTarget(slash);
    }

  private:
    Ref<NodeTemplate> _slashEffectPrefab;
    float _effectScalePerRadius = 1;
    std::array<Collider*, MAX_COLLIDERS> _colliders{};
    std::vector<IDamageable*> _hitTargets;
    AbilityObject* _abilityObject = nullptr;
    StatValue* _radiusStat = nullptr;
    StatValue* _damagePercentStat = nullptr;
    BOOST_DESCRIBE_CLASS(Cleave, (AbilityObjectComponent), (), (),
                         (_slashEffectPrefab, _effectScalePerRadius))
};

}  // namespace quorvane
