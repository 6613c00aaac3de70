/*
 * Turns the unit's state into animator parameters. The two poses are bools written only on a
 * change, while hits, casts and death are triggers fired on each call. During a pause poses and
 * triggers are ignored, but saturation still gets through.
 */
#include "battle/units/unit_animation.h"

#include "battle/units/looks/skin_2d.h"
#include "engine/gfx/animator.h"
#include "engine/platform/uniform_random.h"

namespace quorvane {

void UnitAnimation::Reset() {
    _isMoving = false;
    _isPreparing = false;
    // A new life never starts paused: the animator runs at normal speed again below.
    _isPaused = false;
    if (_animator == nullptr)
        return;
    // Written directly, because SetMoving and SetPreparingCastStatus would see their flags already
    // false and skip the animator.
    _animator->SetBool(MoveParameter, false);
    _animator->SetBool(PrepareParameter, false);
    // An attack trigger not yet consumed in the last life would otherwise play in the new one.
    _animator->ResetTrigger(AttackParameter);
    _animator->SetFloat(CycleOffsetParameter, UniformRandom::Current().Value());
    _animator->SetSpeed(1);
}

void UnitAnimation::SetMoving(bool isMoving) {
    // A request made during a pause is dropped, not stored, and the flag keeps matching the
    // animator, so the same request after the pause still goes through.
    if (_animator == nullptr || _isPaused || isMoving == _isMoving)
        return;
    _isMoving = isMoving;
    _animator->SetBool(MoveParameter, isMoving);
}

void UnitAnimation::SetSpeed(float speed) {
    if (_animator != nullptr)
        _animator->SetSpeed(speed);
}

void UnitAnimation::PlayTakeDamage() {
    if (_animator != nullptr && !_isPaused)
        _animator->SetTrigger(HitParameter);
}

void UnitAnimation::PlayDie() {
    if (_animator != nullptr && !_isPaused)
        _animator->SetTrigger(DieParameter);
}

void UnitAnimation::Pause(bool isPaused) {
    _isPaused = isPaused;
    if (_animator != nullptr)
        _animator->SetSpeed(isPaused ? 0.0f : 1.0f);
}

void UnitAnimation::SetSaturation(float saturation) {
    // Stored even when there is neither skin nor animator, so Saturation() still answers with the
    // last value.
    _saturation = saturation;
    if (_skin != nullptr)
        _skin->SetSaturation(saturation);
    if (_animator != nullptr)
        _animator->SetFloat(SaturationParameter, saturation);
}

void UnitAnimation::SetPreparingCastStatus(bool isPreparing) {
    if (_animator == nullptr || _isPaused || isPreparing == _isPreparing)
        return;
    _isPreparing = isPreparing;
    _animator->SetBool(PrepareParameter, isPreparing);
}

void UnitAnimation::TriggerCast() {
    if (_animator != nullptr && !_isPaused)
        _animator->SetTrigger(AttackParameter);
}

}  // namespace quorvane
