/*
 * Releases one queued jump per Tick once the delay has passed. Activate copies the registered list
 * into the queue, so a jump registered during a fight waits for the next Activate.
 */
#include "battle/units/moves/assassin_jump_iterator.h"

#include "battle/combat/battle_clock.h"
#include "battle/units/moves/furthest_enemy_jump.h"

#include <algorithm>

namespace quorvane {

void AssassinJumpIterator::Activate() {
    _elapsedTime = 0;
    _isActive = true;
    _pendingJumps.clear();
    for (FurthestEnemyJump* jump : _registered)
        _pendingJumps.emplace_back(jump);
}

void AssassinJumpIterator::Register(FurthestEnemyJump& jump) {
    if (!IsRegistered(&jump))
        _registered.push_back(&jump);
}

void AssassinJumpIterator::Unregister(FurthestEnemyJump& jump) {
    std::erase(_registered, &jump);
}

bool AssassinJumpIterator::IsRegistered(const FurthestEnemyJump* jump) const {
    return std::find(_registered.begin(), _registered.end(), jump) != _registered.end();
}

void AssassinJumpIterator::Tick() {
    if (!_isActive || _pendingJumps.empty())
        return;
    _elapsedTime += _clock.Delta();
    // The time is not reset after a jump, so once the delay is over each later tick can release
    // one.
    if (_elapsedTime < JUMP_DELAY)
        return;
    while (!_pendingJumps.empty()) {
        FurthestEnemyJump* jump = _pendingJumps.front().Get();
        _pendingJumps.pop_front();
        // A jump may still exist after Unregister, so a live handle is not enough. Skipped entries
        // use up no frame.
        if (jump != nullptr && IsRegistered(jump)) {
            jump->Jump();
            return;
        }
    }
}

}  // namespace quorvane
