#pragma once
// Rays drawn as lines. A beam shoots from its object along its facing to the cast range and burns everything
// in that capsule on a rhythm, until a sibling releases the object. A beam blast is one ray from the caster
// to its target: the target is hit at once, while the ray is still invisible, then the ray fades in, stays,
// fades out and lingers hidden before its node is switched off; a sibling releases the object.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/targets/ability_target_location.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace quorvane {

class Collider;
class LineRenderer;
class SpriteRenderer;

class Beam : public AbilityObjectComponent {
  public:
    static constexpr int MaxColliders = 20;

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    void UpdateBeam();
    void TickDamage(float deltaTime);
    void Damage();
    const glm::vec3& EndPosition() const { return _endPosition; }

  private:
    LineRenderer* _beam = nullptr;
    SpriteRenderer* _beamSprite = nullptr;
    std::array<Collider*, MaxColliders> _overlapEnemies{};
    AbilityObject* _abilityObject = nullptr;
    glm::vec3 _spawnPosition{0.0f};
    glm::vec3 _endPosition{0.0f};
    float _radius = 0;
    float _interval = 0;
    float _currentTickInterval = 0;
    float _castRange = 0;
    BOOST_DESCRIBE_CLASS(Beam, (AbilityObjectComponent), (), (), ())
};

class BeamBlast : public AbilityObjectComponent {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    // Replays the ray between the debug points, with no damage.
    void DebugPlay();
    float CalculateAlpha() const;
    bool IsActive() const { return _isActive; }
    float Alpha() const;
    const glm::vec3& StartPosition() const { return _startPosition; }
    const glm::vec3& EndPosition() const { return _endPosition; }

  private:
    void Begin();
    void SetupPositions();
    void SetupLineRenderer();
    void SetLineRendererAlpha(float alpha);
    void ApplyDamageToTarget();

    LineRenderer* _lineRenderer = nullptr;
    SpriteRenderer* _raySprite = nullptr;
    float _rayWidth = 0.5f;
    float _fadeInDuration = 0.2f;
    float _stayDuration = 0.5f;
    float _fadeOutDuration = 0.3f;
    float _edgeOffset = 0.1f;
    float _lingerDuration = 0.5f;
    bool _useDebugPositions = false;
    glm::vec3 _debugStartPosition{0.0f};
    glm::vec3 _debugEndPosition{0.0f, 0.0f, 4.0f};
    AbilityObject* _abilityObject = nullptr;
    std::optional<AbilityTargetLocation> _targetLocation;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f};
    float _elapsedTime = 0;
    float _visualDuration = 0;
    float _totalDuration = 0;
    bool _isActive = false;
    float _alpha = 0;
    BOOST_DESCRIBE_CLASS(BeamBlast, (AbilityObjectComponent), (), (),
                         (_rayWidth, _fadeInDuration, _stayDuration, _fadeOutDuration, _edgeOffset,
                          _lingerDuration, _useDebugPositions, _debugStartPosition, _debugEndPosition))
};

}  // namespace quorvane
