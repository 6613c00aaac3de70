#pragma once
// The fight-start buffs of one building: registered once each, started again at every fight start and
// ended when the fight stops or their time runs out.
//
// For now only the shape the building runtime drives: it registers buffs and is started and stopped, but
// applies nothing yet; the buff rules fill it in.

#include <vector>

namespace quorvane {

class BuildingRuntime;
class BaseBuildingUpgradeModule;

class FightStartBuffTracker {
  public:
    explicit FightStartBuffTracker(BuildingRuntime& runtime) : _runtime(runtime) {}

    void StartFight() { _isFighting = true; }
    void StopFight() { _isFighting = false; }
    bool IsAnyBuffActive() const { return false; }

  private:
    BuildingRuntime& _runtime;
    bool _isFighting = false;
};

}  // namespace quorvane
