#pragma once
// Patches of ground that hurt the other side for a while. A poison flask flies on its mover and, where it
// lands, leaves a cloud that poisons on a rhythm for the ability's duration. Burning ground is left where an
// exploding projectile went off, when the ability has a burning share: it spreads that share of the damage
// over its ticks and hits everything damageable in it, targetable or not, then lingers while its flames die.
// A burning aura goes off around its owner on every tick for as long as the ability stays active.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/base/event.h"
#include "engine/content/ref.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace quorvane {

class Collider;
class Node;
class ParticleSystem;
class StatValue;
struct NodeTemplate;

class PoisonFlask : public AbilityObjectComponent {
  public:
    static constexpr int MaxColliders = 20;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    bool IsPoisonActive() const { return _isPoisonActive; }

  private:
    void OnLanded();
    void TickDamage();
    void Deactivate();

    std::string _flaskVisualName = "Flask";
    std::string _poisonParticleContainerName = "Cloud";
    std::string _landingSFX;
    Node* _flaskVisual = nullptr;
    Node* _poisonParticleContainer = nullptr;
    std::array<Collider*, MaxColliders> _results{};
    IDestinationReached* _destinationReached = nullptr;
    Connection _landed;
    AbilityObject* _abilityObject = nullptr;
    float _radius = 0;
    float _tickInterval = 0;
    float _tickCooldown = 0;
    float _duration = 0;
    float _durationRemaining = 0;
    glm::vec3 _poisonPosition{0.0f};
    bool _isPoisonActive = false;
    BOOST_DESCRIBE_CLASS(PoisonFlask, (AbilityObjectComponent), (), (),
                         (_flaskVisualName, _poisonParticleContainerName, _landingSFX))
};

class BurningGround : public AbilityObjectComponent {
  public:
    static constexpr int MAX_COLLIDERS = 32;

    void OnCreated() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    int TicksLeft() const { return _ticksLeft; }
    float DamagePerTickPercent() const { return _damagePerTickPercent; }
    float Radius() const { return _radius; }

  private:
    void PlayVisual();
    void StopVisual();
    void TickDamage();

    std::string _visualRootName = "Flames";
    float _radiusMultiplier = 1.1f;
    float _tickInterval = 0.5f;
    float _fadeOutDuration = 0.75f;
    float _popDuration = 0.2f;
    Node* _visualRoot = nullptr;
    std::array<Collider*, MAX_COLLIDERS> _colliders{};
    std::vector<ParticleSystem*> _particleSystems;
    AbilityObject* _abilityObject = nullptr;
    float _radius = 0;
    float _damagePerTickPercent = 0;
    float _baseDamage = 0;
    StatValue* _damageStat = nullptr;
    int _ticksLeft = 0;
    float _tickCooldown = 0;
    float _fadeOutLeft = 0;
    TweenHandle _pop;
    BOOST_DESCRIBE_CLASS(BurningGround, (AbilityObjectComponent), (), (),
                         (_visualRootName, _radiusMultiplier, _tickInterval, _fadeOutDuration, _popDuration))
};

class BurningGroundOnExplosion : public AbilityObjectComponent, public IAbilityObjectExplosionListener {
  public:
    static constexpr int GROUND_POOL_SIZE = 5;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void OnAbilityObjectExploded(const glm::vec3& position, float radius) override;
    void SetBurningGround(const NodeTemplate* ground) {
        _burningGroundPrefab.SetGuid(ground ? "ground" : "");
        _burningGroundPrefab.SetTarget(ground);
    }

  private:
    Ref<NodeTemplate> _burningGroundPrefab;
    AbilityObject* _abilityObject = nullptr;
    StatValue* _damagePercentStat = nullptr;
    BOOST_DESCRIBE_CLASS(BurningGroundOnExplosion, (AbilityObjectComponent), (), (), (_burningGroundPrefab))
};

class BurningGroundAura : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

  private:
    void OnAbilityDeactivated();

    AbilityObject* _abilityObject = nullptr;
    Node* _followTransform = nullptr;
    StatValue* _radiusStat = nullptr;
    StatValue* _tickInterval = nullptr;
    float _tickCooldown = 0;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(BurningGroundAura, (AbilityObjectComponent), (), (), ())
};

}  // namespace quorvane
