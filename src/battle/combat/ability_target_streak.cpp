/*
 * Counts repeat hits on the held target: its first hit leaves PreviousHits at 0, its third in a
 * row makes it 2.
 */
#include "battle/combat/ability_target_streak.h"

namespace quorvane {

void AbilityTargetStreak::RegisterHit(IDamageable& target) {
    if (_target.Is(&target)) {
        PreviousHits += 1;
        return;
    }
    SetTarget(&target);
    PreviousHits = 0;
}

void AbilityTargetStreak::SetTarget(IDamageable* target) {
    // Disconnected first, so that the old target's death cannot end the new streak.
    _targetDied.Disconnect();
    _target = DamageableHandle(target);
    if (target != nullptr)
        _targetDied = target->OnDied().Connect([this] { OnTargetDied(); });
}

}  // namespace quorvane
