#pragma once
// A tornado that roams the visible field: it heads for the enemy, snakes about its heading, turns back at
// the field's edges toward the enemy (or off the edge at a slight random angle), and when it has been
// outside too long it heads straight back in. Everything it passes over is drawn toward its core and hurt
// on a rhythm. A deactivated ability makes it fade away and go.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/targets/ability_target_location.h"
#include "battle/environment/world_bounds.h"
#include "engine/base/event.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace quorvane {

class Animator;
class Collider;
class StatValue;

class Tornado : public AbilityObjectComponent {
  public:
    static constexpr int MAX_TARGETS = 32;
    static constexpr float AMBIGUOUS_TURN_ANGLE = 179.0f;
    static constexpr const char* DISAPPEAR_TRIGGER = "Disappear";

    void OnCreated() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    const glm::vec3& Direction() const { return _direction; }
    bool IsActive() const { return _isActive; }
    bool IsTurning() const { return _isTurning; }
    bool IsReturning() const { return _isReturning; }
    // The visible box less the paddings, or none in a fight without a camera.
    std::optional<WorldBounds> PlayableBox() const;
    // The heading off an edge: reflected across the edges crossed, then turned by a random few degrees.
    glm::vec3 GetRicochetDirection(bool isHittingSide, bool isHittingEnd) const;

  private:
    void Move(float deltaTime);
    void ForcedReturn(const WorldBounds& box, float deltaTime);
    void EdgeTurn(const WorldBounds& box);
    void Turn(const WorldBounds& box, float deltaTime);
    void PullAndDamage(float deltaTime);
    void OnAbilityDeactivated();

    float _moveSpeed = 2;
    float _waveFrequency = 1;
    float _waveAmplitude = 0.75f;
    float _turnRadius = 2.5f;
    float _ricochetAngleSpread = 10;
    float _pullSpeed = 1.5f;
    float _coreRadius = 0.3f;
    float _horizontalPadding = 1;
    float _topPadding = 3;
    float _bottomPadding = 3;
    float _maxOutsideDuration = 1.5f;
    float _releaseDelay = 0.85f;
    Animator* _animator = nullptr;
    std::array<Collider*, MAX_TARGETS> _results{};
    AbilityObject* _abilityObject = nullptr;
    StatValue* _radius = nullptr;
    StatValue* _tickInterval = nullptr;
    std::optional<AbilityTargetLocation> _turnTarget;
    glm::vec3 _direction{0, 0, 1};
    glm::vec3 _turnFallbackDirection{0, 0, 1};
    float _tickCooldown = 0;
    float _wavePhase = 0;
    float _turnSign = 1;
    float _outsideDuration = 0;
    bool _isActive = false;
    bool _isTurning = false;
    bool _isReturning = false;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(Tornado, (AbilityObjectComponent), (), (),
                         (_moveSpeed, _waveFrequency, _waveAmplitude, _turnRadius, _ricochetAngleSpread,
                          _pullSpeed, _coreRadius, _horizontalPadding, _topPadding, _bottomPadding,
                          _maxOutsideDuration, _releaseDelay))
};

}  // namespace quorvane
