#pragma once
// Beams drawn as lines to a unit. A tether ties the caster's weapon to one target, hurting it on a rhythm
// until its time runs out, then breaks apart in a spray along its length. A target beam is a laser from its
// spawn point whose end glides after a unit and burns everything along it; the beams of one ability share
// out their targets, so two beams go to one unit only when there is no other.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/base/event.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace quorvane {

class Ability;
class BaseUnit;
class Collider;
class LineRenderer;
class Node;
class ParticleSystem;
class SpriteRenderer;
class UnitRepository;

class JiggerLineRendererBeam : public AbilityObjectComponent {
  public:
    static constexpr int MAX_SEGMENTS = 128;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

    bool HasBeam() const { return _hasBeam; }
    bool IsDisappearing() const { return _isDisappearing; }
    std::size_t PointCount() const { return _positions.size(); }
    // The spray's particle count for a beam of that length.
    int DisappearParticleCount(float length) const;

  private:
    bool IsTargetValid() const;
    void DrawLine();
    void TickDamage(float deltaTime);
    void StartDisappearing();
    void ReleaseBeam();
    void OnAbilityDeactivated();

    std::string _hitParticlesName = "Hit";
    std::string _disappearParticlesName = "Disappear";
    float _positionInterval = 1;
    float _disappearDuration = 0.4f;
    float _disappearWidth = 0.2f;
    float _disappearParticlesPerUnit = 1.25f;
    int _minDisappearParticles = 1;
    int _maxDisappearParticles = 50;
    LineRenderer* _lineRenderer = nullptr;
    ParticleSystem* _hitParticles = nullptr;
    ParticleSystem* _disappearParticles = nullptr;
    AbilityObject* _abilityObject = nullptr;
    Node* _originTransform = nullptr;
    BaseUnit* _targetUnit = nullptr;
    Handle<const Trackable> _targetLife;
    std::vector<glm::vec3> _positions;
    glm::vec3 _lastStartPosition{0.0f};
    glm::vec3 _lastEndPosition{0.0f};
    float _tickInterval = 0;
    float _currentTickTime = 0;
    float _lifetimeLeft = 0;
    float _disappearThreshold = 0;
    bool _hasBeam = false;
    bool _isDisappearing = false;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(JiggerLineRendererBeam, (AbilityObjectComponent), (), (),
                         (_hitParticlesName, _disappearParticlesName, _positionInterval, _disappearDuration,
                          _disappearWidth, _disappearParticlesPerUnit, _minDisappearParticles,
                          _maxDisappearParticles))
};

class TargetBeam : public AbilityObjectComponent {
  public:
    static constexpr int MaxColliders = 20;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

    const glm::vec3& CurrentBeamPosition() const { return _currentBeamPosition; }
    BaseUnit* TargetUnit() const { return IsTargetValid() ? _targetUnit : nullptr; }
    // The live beams of an ability, for as long as any lasts.
    static std::size_t ActiveBeamCount(const Ability& ability);

  private:
    bool IsTargetValid() const;
    void SetTarget(BaseUnit* unit);
    void Retarget();
    bool IsShared(const BaseUnit* unit) const;
    void CollectOtherBeamTargets() const;
    void TickDamage(float deltaTime);
    void MoveEndPoint(float deltaTime);
    void Register();
    void Unregister();
    void ReleaseBeam();

    static std::map<const Ability*, std::vector<TargetBeam*>> ACTIVE_BEAMS;
    static std::vector<BaseUnit*> OTHER_BEAM_TARGETS;

    float _beamLerpSpeed = 1;
    float _hitPositionHeight = 1;
    LineRenderer* _stream = nullptr;
    SpriteRenderer* _streamSprite = nullptr;
    float _streamWidth = 0.35f;
    AbilityObject* _abilityObject = nullptr;
    UnitRepository* _enemyRepository = nullptr;
    glm::vec3 _spawnPosition{0.0f};
    BaseUnit* _targetUnit = nullptr;
    Handle<const Trackable> _targetLife;
    glm::vec3 _previousBeamPosition{0.0f};
    glm::vec3 _currentBeamPosition{0.0f};
    float _currentDuration = 0;
    float _tickInterval = 0;
    float _damage = 0;
    float _currentTickTime = 0;
    float _radius = 0;
    std::array<Collider*, MaxColliders> _overlapEnemies{};
    float _castRange = 0;
    const Ability* _registeredAbility = nullptr;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(TargetBeam, (AbilityObjectComponent), (), (),
                         (_beamLerpSpeed, _hitPositionHeight, _streamWidth))
};

}  // namespace quorvane
