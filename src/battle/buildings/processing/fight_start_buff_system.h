#pragma once
// Makes a fight-start buff that one building gains reach every building of the same card on the board,
// those placed later included, for the rest of the run; a building of another card never gets it. It
// also plays a buff's start sound when a fight starts (the audio drops the repeats of buildings that
// start together) and hands each building's buff tracker the battle's clock, which times the buffs.
//
// A building that comes to the board already holding buffs (a resumed run restores them with its levels)
// shares them like any buff gained on the board.

#include "engine/base/event.h"

#include <map>
#include <vector>

namespace quorvane {

class BaseBuilding;
class BaseBuildingData;
class BattleClock;
class BuildingRepository;
class BuildingRuntime;
class FightStartBuffBuildingUpgradeModule;

class FightStartBuffSystem {
  public:
    FightStartBuffSystem(BuildingRepository& buildingRepository, BattleClock* clock);
    FightStartBuffSystem(const FightStartBuffSystem&) = delete;
    FightStartBuffSystem& operator=(const FightStartBuffSystem&) = delete;
    ~FightStartBuffSystem() { Dispose(); }

    void Dispose();

  private:
    void OnBuildingAdded(BaseBuilding& building);
    void OnBuffAdded(BuildingRuntime& runtime, const FightStartBuffBuildingUpgradeModule& buff);

    BuildingRepository& _buildingRepository;
    BattleClock* _clock;
    // Per card, its buffs in the order they were first gained.
    std::map<const BaseBuildingData*, std::vector<const FightStartBuffBuildingUpgradeModule*>> _buffsByData;
    std::map<const BaseBuilding*, Connections> _trackerConnections;
    Connections _repositoryConnections;
};

}  // namespace quorvane
