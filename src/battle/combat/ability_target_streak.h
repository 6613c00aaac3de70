#pragma once
// Consecutive hits of one ability on one target, for the focus-fire bonus: a hit on another target, or
// the target's death, starts a new streak.

#include "battle/combat/damageable.h"

namespace quorvane {

class AbilityTargetStreak {
  public:
    void RegisterHit(IDamageable& target);
    void SetTarget(IDamageable* target);
    void OnTargetDied() { SetTarget(nullptr); }

    int PreviousHits = 0;

  private:
    DamageableHandle _target;
    Connection _targetDied;
};

}  // namespace quorvane
