#include "battle/units/unit_animation.h"

#include "engine/gfx/animator.h"
#include "engine/platform/uniform_random.h"

namespace quorvane {

void UnitAnimation::Reset() {
    _isMoving = false;
    _isPreparing = false;
    if (_animator == nullptr)
        return;
    _animator->SetBool(MoveParameter, false);
    _animator->SetBool(PrepareParameter, false);
    _animator->ResetTrigger(AttackParameter);
    _animator->SetFloat(CycleOffsetParameter, UniformRandom::Current().Value());
    _animator->SetSpeed(1);
}

void UnitAnimation::SetMoving(bool isMoving) {
    if (_animator == nullptr || isMoving == _isMoving)
        return;
    _isMoving = isMoving;
    _animator->SetBool(MoveParameter, isMoving);
}

void UnitAnimation::SetSpeed(float speed) {
    if (_animator != nullptr)
        _animator->SetSpeed(speed);
}

void UnitAnimation::Flash() {
    if (_animator != nullptr)
        _animator->SetTrigger(HitParameter);
}

void UnitAnimation::SetSaturation(float saturation) {
    _saturation = saturation;
    if (_animator != nullptr)
        _animator->SetFloat(SaturationParameter, saturation);
}

void UnitAnimation::SetPreparingCastStatus(bool isPreparing) {
    if (_animator == nullptr || isPreparing == _isPreparing)
        return;
    _isPreparing = isPreparing;
    _animator->SetBool(PrepareParameter, isPreparing);
}

void UnitAnimation::TriggerCast() {
    if (_animator != nullptr)
        _animator->SetTrigger(AttackParameter);
}

}  // namespace quorvane
