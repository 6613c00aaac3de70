#pragma once
// Sequences the assassins' opening jumps of a fight: once the fight has run JUMP_DELAY seconds of game
// time, the assassins that were in play when it started jump one per frame, in the order they came into
// play. One that has left play before its turn is passed over, so each living assassin jumps at most once
// per fight. The battle ticks it once a frame and switches it on and off with the fight.

#include "engine/base/handle.h"

#include <deque>
#include <vector>

namespace quorvane {

class BattleClock;
class FurthestEnemyJump;

class AssassinJumpIterator {
  public:
    static constexpr float JUMP_DELAY = 1.5f;

    explicit AssassinJumpIterator(const BattleClock& clock) : _clock(clock) {}

    // The fight starts: every assassin in play now waits for its turn.
    void Activate();
    // The fight ends; what was still waiting is dropped at the next Activate.
    void Deactivate() { _isActive = false; }
    void Register(FurthestEnemyJump& jump);
    void Unregister(FurthestEnemyJump& jump);
    void Tick();

    bool IsActive() const { return _isActive; }
    std::size_t PendingCount() const { return _pendingJumps.size(); }

  private:
    bool IsRegistered(const FurthestEnemyJump* jump) const;

    const BattleClock& _clock;
    std::deque<Handle<FurthestEnemyJump>> _pendingJumps;
    // In the order they came into play, so that one seed gives one order of jumps.
    std::vector<FurthestEnemyJump*> _registered;
    float _elapsedTime = 0;
    bool _isActive = false;
};

}  // namespace quorvane
