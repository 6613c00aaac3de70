#pragma once
// The fight-start buffs of one building. Each buff is registered once and for good; every fight start
// runs them all again, each until its duration has passed in game time or the fight stops, whichever comes
// first. A buff registered during a fight waits for the next one. Ending the buffs always reverts exactly
// what was applied, so a stat never carries a buff twice, also when a fight starts twice without a stop.
//
// Expiries run on the battle's clock, which the board hands over before the first fight; without one a
// buff lasts until the fight stops.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <vector>

namespace quorvane {

class BattleClock;
class BuildingRuntime;
class FightStartBuffBuildingUpgradeModule;

class FightStartBuffTracker {
  public:
    using Buff = FightStartBuffBuildingUpgradeModule;

    explicit FightStartBuffTracker(BuildingRuntime& runtime) : _buildingRuntime(runtime) {}
    ~FightStartBuffTracker();
    FightStartBuffTracker(const FightStartBuffTracker&) = delete;
    FightStartBuffTracker& operator=(const FightStartBuffTracker&) = delete;

    // The first registration of a buff on the building.
    Event<BuildingRuntime&, const Buff&> OnBuffAdded;
    // Each buff as it starts at a fight start.
    Event<const Buff&> OnBuffStarted;
    // The set of running buffs changed.
    Event<> OnActiveBuffsChanged;

    void SetClock(BattleClock* clock) { _clock = clock; }

    bool Contains(const Buff& buff) const;
    // A buff already registered is ignored.
    void Add(const Buff& buff);
    void StartFight();
    void StopFight();

    // In registration order.
    const std::vector<const Buff*>& Buffs() const { return _buffs; }
    // In start order.
    const std::vector<const Buff*>& ActiveBuffs() const { return _activeBuffs; }
    bool IsAnyBuffActive() const { return !_activeBuffs.empty(); }

  private:
    // Cancels the pending expiries and reverts every running buff; whether any was running.
    bool RevertActiveBuffs();
    void Expire(const Buff& buff);

    BuildingRuntime& _buildingRuntime;
    std::vector<const Buff*> _buffs;
    std::vector<const Buff*> _activeBuffs;
    std::vector<TweenHandle> _expireTweens;
    BattleClock* _clock = nullptr;
};

}  // namespace quorvane
