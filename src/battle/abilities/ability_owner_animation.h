#pragma once
// What an ability asks of its owner's looks: the preparing pose while the cooldown runs out, and the cast.
// Units and buildings answer with their own animation.

namespace quorvane {

class IAbilityOwnerAnimation {
  public:
    virtual ~IAbilityOwnerAnimation() = default;
    virtual void SetPreparingCastStatus(bool isPreparing) = 0;
    virtual void TriggerCast() = 0;
};

}  // namespace quorvane
