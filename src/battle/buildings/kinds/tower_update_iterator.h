#pragma once
// Re-targets the towers of a board, and of any board added to it (the arena opponent's), round-robin:
// with n towers one tower every 1/n s of game time, so each looks again about once a second, at most one
// full round per frame, the surplus carried over, and none while the game time stands still. A tower
// destroyed in a fight stays in the circle, as it stays on its board; a tower without a target holder (a
// card without a main ability) is passed over.

#include "battle/combat/round_robin.h"
#include "engine/base/event.h"

#include <unordered_map>
#include <vector>

namespace quorvane {

class BattleClock;
class BuildingRepository;
class TowerBuilding;

class TowerUpdateIterator {
  public:
    TowerUpdateIterator(BuildingRepository& buildingRepository, const BattleClock& clock)
        : _buildingRepository(buildingRepository), _clock(clock) {}
    ~TowerUpdateIterator() { Dispose(); }
    TowerUpdateIterator(const TowerUpdateIterator&) = delete;
    TowerUpdateIterator& operator=(const TowerUpdateIterator&) = delete;

    void Initialize();
    void Tick();
    void Dispose();
    void AddRepository(BuildingRepository& repository);
    void RemoveRepository(BuildingRepository& repository);

    std::size_t Count() const { return _towers.Count(); }
    TowerBuilding* Current() const { return _towers.Current(); }
    float StepTime() const { return _towers.StepTime(); }
    float CarriedTime() const { return _towers.CarriedTime(); }

  private:
    void Subscribe(BuildingRepository& repository);
    void AddTower(TowerBuilding& tower);
    void RemoveTower(TowerBuilding& tower);

    BuildingRepository& _buildingRepository;
    const BattleClock& _clock;
    RoundRobin<TowerBuilding> _towers;
    std::vector<BuildingRepository*> _additionalRepositories;
    Connections _connections;
    std::unordered_map<const BuildingRepository*, Connections> _additionalConnections;
};

}  // namespace quorvane
