#pragma once
// Drops the boss chest where a mini-boss or boss leaves the field, in every wave but the stage's last
// (the manager keeps it to one per wave and one on the field). It listens from Initialize to Dispose.

#include "engine/base/event.h"

namespace quorvane {

class BaseUnit;
class BossChestManager;
class UnitRepository;
class UnitRepositoryFactory;
class WaveSystem;

class BossChestSpawningListener {
  public:
    BossChestSpawningListener(UnitRepositoryFactory& repositories, BossChestManager& manager,
                              WaveSystem& waveSystem);

    void Initialize();
    void Dispose();

  private:
    void OnUnitRemoved(BaseUnit& unit);

    UnitRepository& _unitRepository;
    BossChestManager& _manager;
    WaveSystem& _waveSystem;
    Connection _unitRemoved;
};

}  // namespace quorvane
