#pragma once
// Areas that strike in place for a while. A holy beam charges, strikes a disc with ticks that catch up on a
// long frame, then plays its ending and releases its object; a deactivated ability cuts the charge or the
// strike short. A flame cone follows its caster's weapon and burns a cone in front of it for the ability's
// duration, or until the ability is deactivated, then shrinks away and releases its object.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

#include <array>

namespace quorvane {

class Animator;
class Collider;
class Node;

enum class BeamPhase { Inactive = 0, Charging = 1, Striking = 2, Ending = 3 };

class HolyBeam : public AbilityObjectComponent {
  public:
    static constexpr int MAX_TARGETS = 32;
    static constexpr const char* END_TRIGGER = "End";

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

    BeamPhase Phase() const { return _phase; }

  private:
    void SetPhase(BeamPhase phase);
    void StartStrike();
    void TickStrike();
    void DamageEnemiesInRadius();
    void StartEnding();
    void OnAbilityDeactivated();

    Animator* _animator = nullptr;
    float _chargeDuration = 0.6f;
    float _endDuration = 0.4f;
    std::array<Collider*, MAX_TARGETS> _results{};
    AbilityObject* _abilityObject = nullptr;
    BeamPhase _phase = BeamPhase::Inactive;
    float _radius = 0;
    float _strikeDuration = 0;
    float _tickInterval = 1;
    float _nextTickTime = 0;
    float _phaseTime = 0;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(HolyBeam, (AbilityObjectComponent), (), (), (_chargeDuration, _endDuration))
};

class FlameThrowerCone : public AbilityObjectComponent {
  public:
    static constexpr int MAX_TARGETS = 32;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void LateUpdate(float deltaTime) override;
    void OnDisabled() override;

    bool IsFiring() const { return _isFiring; }
    float Angle() const { return _angle; }

  private:
    void SetupInitialStats();
    void FollowWeapon();
    void TickDamage(float deltaTime);
    void DamageEnemiesInCone();
    void ReleaseFlame();
    void CompleteRelease();
    void OnAbilityDeactivated();

    float _gizmoPreviewAngle = 45;
    float _disappearDuration = 0.3f;
    std::array<Collider*, MAX_TARGETS> _overlapEnemies{};
    AbilityObject* _abilityObject = nullptr;
    Node* _weaponTransform = nullptr;
    float _currentDuration = 0;
    float _tickInterval = 0;
    float _currentTickTime = 0;
    float _radius = 0;
    float _angle = 0;
    bool _isActive = false;
    bool _isFiring = false;
    Connection _deactivated;
    TweenHandle _shrink;
    BOOST_DESCRIBE_CLASS(FlameThrowerCone, (AbilityObjectComponent), (), (),
                         (_gizmoPreviewAngle, _disappearDuration))
};

}  // namespace quorvane
