/*
 * Runs a building's registered buffs for each fight and takes them back when their time is up or
 * the fight stops. StartFight first reverts what still runs, then applies each buff and schedules
 * its expiry on the clock. The list of active buffs decides what may be reverted, so each way of
 * ending a buff goes through it.
 */
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"

#include "battle/buildings/modules/fight_start_buff_effect.h"
#include "battle/combat/battle_clock.h"
#include "defs/buildings/effect_modules.h"

#include <algorithm>

namespace quorvane {

FightStartBuffTracker::~FightStartBuffTracker() {
    // The scheduled callbacks capture this tracker, so they must not outlive it. The buffs
    // themselves are not reverted here.
    for (TweenHandle& expiry : _expireTweens)
        expiry.Kill();
}

bool FightStartBuffTracker::Contains(const Buff& buff) const {
    return std::find(_buffs.begin(), _buffs.end(), &buff) != _buffs.end();
}

void FightStartBuffTracker::Add(const Buff& buff) {
    if (Contains(buff))
        return;
    // Only the address is kept, and it also serves as the buff's identity, so the buff must
    // outlive the tracker.
    _buffs.push_back(&buff);
    OnBuffAdded(_buildingRuntime, buff);
}

void FightStartBuffTracker::StartFight() {
    const bool wasRunning = RevertActiveBuffs();
    // A copy: a listener of the start may register another buff, which waits for the next fight.
    const std::vector<const Buff*> buffs = _buffs;
    for (const Buff* buff : buffs) {
        ApplyBuff(*buff, _buildingRuntime);
        _activeBuffs.push_back(buff);
        if (_clock != nullptr)
            _expireTweens.push_back(_clock->DelayedCall(buff->Duration(), [this, buff] { Expire(*buff); }));
        OnBuffStarted(*buff);
    }
    // Also raised when old buffs were reverted and none started. One event covers the whole
    // restart, after all buffs are in place.
    if (wasRunning || IsAnyBuffActive())
        OnActiveBuffsChanged();
}

void FightStartBuffTracker::StopFight() {
    if (RevertActiveBuffs())
        OnActiveBuffsChanged();
}

bool FightStartBuffTracker::RevertActiveBuffs() {
    for (TweenHandle& expiry : _expireTweens)
        expiry.Kill();
    _expireTweens.clear();
    if (_activeBuffs.empty())
        return false;
    // Moved out first, so the active list is already empty while the buffs are reverted. The clear
    // that follows is needed because a moved-from vector has no guaranteed content.
    const std::vector<const Buff*> running = std::move(_activeBuffs);
    _activeBuffs.clear();
    for (const Buff* buff : running)
        RevertBuff(*buff, _buildingRuntime);
    return true;
}

void FightStartBuffTracker::Expire(const Buff& buff) {
    const auto it = std::find(_activeBuffs.begin(), _activeBuffs.end(), &buff);
    // A buff that is no longer active has already been reverted, and a second revert would take
    // away more than was applied.
    if (it == _activeBuffs.end())
        return;
    _activeBuffs.erase(it);
    RevertBuff(buff, _buildingRuntime);
    OnActiveBuffsChanged();
}

}  // namespace quorvane
