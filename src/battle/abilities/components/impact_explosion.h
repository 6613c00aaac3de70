#pragma once
// The impact-explosion rune on hits: where its object hits (or is taken to relay a hit), everything else
// within the rune's radius takes the rune's share of the ability's damage, each once, with an explosion
// shown at a size that follows the radius. With no radius it does nothing. An explosion template without
// a pool (the radius became positive only after the object was put into play) shows nothing, and the
// explosion still hits.

#include "battle/abilities/objects/ability_object_component.h"
#include "core/sound/sound_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

namespace quorvane {

class Collider;
class StatValue;
struct NodeTemplate;

class ImpactExplosion : public AbilityObjectComponent, public IAbilityObjectHitListener {
  public:
    static constexpr int MAX_COLLIDERS = 32;
    static constexpr int EFFECT_POOL_SIZE = 5;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void OnAbilityObjectHit(IDamageable& target, const glm::vec3& hitPosition) override;

    Ref<NodeTemplate> explosionEffectPrefab;
    std::optional<SoundBundleData> explosionSound;
    float effectScalePerRadius = 1;

  private:
    std::array<Collider*, MAX_COLLIDERS> _colliders{};
    std::vector<const IDamageable*> _hitTargets;
    AbilityObject* _abilityObject = nullptr;
    StatValue* _radiusStat = nullptr;
    StatValue* _damagePercentStat = nullptr;
    BOOST_DESCRIBE_CLASS(ImpactExplosion, (AbilityObjectComponent),
                         (explosionEffectPrefab, explosionSound, effectScalePerRadius), (), ())
};

}  // namespace quorvane
