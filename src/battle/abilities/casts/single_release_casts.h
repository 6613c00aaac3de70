#pragma once
// The casts that make one release inside the Cast call: a trigger (the cast-on-hit path), an ally death
// (called by the building's listener), and a limited-duration cast that deactivates its ability once its
// window, counted from its first cast, has closed.

#include "battle/abilities/casts/ability_cast.h"

namespace quorvane {

class SingleReleaseCast : public IAbilityCast {
  public:
    void Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) override;
    void Interrupt() override { _isCasting = false; }

  protected:
    bool _isCasting = false;
};

class TriggerCast : public SingleReleaseCast {};

class AllyDeathCast : public SingleReleaseCast {};

class LimitedDurationCast : public SingleReleaseCast {
  public:
    void Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) override;

  private:
    float _firstCastTime = -1;
};

}  // namespace quorvane
