#pragma once
// Reports every rune picked from a boss chest as the wave's mission step "rune", with the rune picked and
// the names of the offer it came from. It listens from Initialize to Dispose.

#include "engine/base/event.h"

namespace quorvane {

class BaseGameplayUpgrade;
class BossChestUpgradeSystem;
class RunMissionSteps;

class BossChestMissionSteps {
  public:
    BossChestMissionSteps(BossChestUpgradeSystem& bossChest, RunMissionSteps& missionSteps)
        : _bossChest(bossChest), _missionSteps(missionSteps) {}

    void Initialize();
    void Dispose();

  private:
    void OnUpgradeApplied(const BaseGameplayUpgrade& rune);

    BossChestUpgradeSystem& _bossChest;
    RunMissionSteps& _missionSteps;
    Connection _applied;
};

}  // namespace quorvane
