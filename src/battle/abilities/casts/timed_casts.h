#pragma once
// The two casts that release over time. A multiple-release cast makes its releases a delay apart and ends
// right after the last; a duration cast stops releasing when its spawn provider loses the target, then
// holds the cast for DURATION before it ends. Both keep their pending timer so an interruption can kill it.

#include "battle/abilities/casts/ability_cast.h"
#include "engine/base/handle.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class TimedCast : public IAbilityCast {
  public:
    ~TimedCast() override { Interrupt(); }
    void Interrupt() override;

  protected:
    // Runs the release callback; false when the release interrupted the cast (it stunned or killed its
    // own caster), so nothing more may follow.
    bool Release(const Handle<Ability>& held);
    void Schedule(float seconds, Callback next);
    void Begin(Ability& ability, Callback onCastStart, Callback onCastEnd);

    Callback _onCastStart;
    Callback _onCastEnd;
    Ability* _ability = nullptr;
    TweenHandle _delayedCall;
    bool _isCasting = false;
};

class MultipleReleaseCast : public TimedCast {
  public:
    void Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) override;

  private:
    void ReleaseRemaining(int remaining, float delay);
};

class DurationCast : public TimedCast {
  public:
    void Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) override;

  private:
    void ReleaseRemaining(int remaining, float delay);
};

}  // namespace quorvane
