#pragma once
// A root line that grows along the ground from its object's facing, waves as it lies there and retracts at
// the end of the ability's duration, hurting what it touches on a rhythm. It does not hold units: what it
// does to them is the ability's damage and debuffs. A deactivated ability makes it retract at once.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/combat/damageable.h"
#include "engine/base/event.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace quorvane {

class Collider;
class LineRenderer;

class Roots : public AbilityObjectComponent {
  public:
    static constexpr float TWO_PI = 6.2831855f;
    static constexpr float MIN_VISIBLE_LENGTH = 0.0001f;
    static constexpr int MaxColliders = 20;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

    float Growth() const { return _growth; }
    float VisibleLength() const { return _visibleLength; }
    bool IsActive() const { return _isActive; }
    std::size_t PointCount() const { return _positions.size(); }
    // The line's point at that distance along the root, at the current moment of its wave.
    glm::vec3 PointAt(float distance) const;

  private:
    void Play(float lifetime);
    void SetupShape();
    void Draw(float growth);
    void Damage();
    void OnAbilityDeactivated();
    void Finish();

    float _length = 5.9f;
    int _maxPointCount = 60;
    float _appearDuration = 0.5f;
    float _disappearDuration = 0.5f;
    float _bendAmplitude = 0.5f;
    float _waveCount = 3;
    float _waveSpeed = 3;
    glm::vec2 _amplitudeMultiplierRange{0.7f, 1.3f};
    glm::vec2 _waveCountMultiplierRange{0.8f, 1.2f};
    bool _randomizePhase = true;
    bool _randomizeSide = true;
    int _damageSegmentCount = 6;
    float _revealAtRetracted = 1;
    float _revealAtExtended = 0;
    LineRenderer* _lineRenderer = nullptr;
    std::vector<const IDamageable*> _damagedThisTick;
    std::array<Collider*, MaxColliders> _overlapResults{};
    AbilityObject* _abilityObject = nullptr;
    std::vector<glm::vec3> _positions;
    glm::vec3 _origin{0.0f};
    glm::vec3 _direction{0.0f};
    glm::vec3 _lateral{0.0f};
    float _lifetime = 0;
    float _elapsedTime = 0;
    float _appearTime = 0;
    float _disappearTime = 0;
    float _disappearStartTime = 0;
    float _disappearFromGrowth = 1;
    float _growth = 0;
    float _visibleLength = 0;
    float _radius = 0;
    float _tickInterval = 0;
    float _tickTimer = 0;
    float _amplitudeMultiplier = 1;
    float _waveCountMultiplier = 1;
    float _phaseOffset = 0;
    bool _isActive = false;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(Roots, (AbilityObjectComponent), (), (),
                         (_length, _maxPointCount, _appearDuration, _disappearDuration, _bendAmplitude,
                          _waveCount, _waveSpeed, _amplitudeMultiplierRange, _waveCountMultiplierRange,
                          _randomizePhase, _randomizeSide, _damageSegmentCount, _revealAtRetracted,
                          _revealAtExtended))
};

}  // namespace quorvane
