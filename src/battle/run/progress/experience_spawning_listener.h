#pragma once
// Turns every enemy that leaves the battle into an experience pickup where it stood, worth its type's
// experience. Summoned enemies, enemies of the last wave (no level follows it) and types worth nothing
// leave none. It listens from Initialize to Dispose.

#include "engine/base/event.h"

namespace quorvane {

class BaseUnit;
class ExperienceObjectManager;
class UnitRepository;
class UnitRepositoryFactory;
class WaveSystem;

class ExperienceSpawningListener {
  public:
    ExperienceSpawningListener(UnitRepositoryFactory& repositories,
                               ExperienceObjectManager& experienceObjectManager, WaveSystem& waveSystem);

    void Initialize();
    void Dispose();

  private:
    void OnUnitRemoved(BaseUnit& unit);

    UnitRepository& _unitRepository;
    ExperienceObjectManager& _experienceObjectManager;
    WaveSystem& _waveSystem;
    Connection _unitRemoved;
};

}  // namespace quorvane
