#pragma once
// The unit's side of its animator: walking, the preparing pose and the cast, the hit flash, pause by speed
// and a random cycle offset per life, written as animator parameters that the rig reads. A unit without
// an animator still fights; its looks just stay still.

#include "battle/abilities/ability_owner_animation.h"

namespace quorvane {

class Animator;

class UnitAnimation : public IAbilityOwnerAnimation {
  public:
    static constexpr const char* MoveParameter = "IsMove";
    static constexpr const char* PrepareParameter = "IsPreparingAttack";
    static constexpr const char* AttackParameter = "ExecutingAttack";
    static constexpr const char* HitParameter = "TakeDamage";
    static constexpr const char* CycleOffsetParameter = "CycleOffset";
    static constexpr const char* SaturationParameter = "Saturation";

    void SetAnimator(Animator* animator) { _animator = animator; }
    Animator* GetAnimator() const { return _animator; }

    void Reset();
    void SetMoving(bool isMoving);
    void SetSpeed(float speed);
    void Flash();
    // 0 greys the unit out (a stun), 1 gives it its colours back.
    void SetSaturation(float saturation);
    float Saturation() const { return _saturation; }
    void SetPreparingCastStatus(bool isPreparing) override;
    void TriggerCast() override;

  private:
    Animator* _animator = nullptr;
    float _saturation = 1;
    // What the animator holds, so that the pose asked for every frame of a cooldown is written only when it
    // changes.
    bool _isMoving = false;
    bool _isPreparing = false;
};

}  // namespace quorvane
