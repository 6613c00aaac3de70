/*
 * Keeps a record of fight-start buffs per card and brings the trackers of the card's buildings in
 * line with it. A building entering the board first receives the recorded buffs, then is
 * subscribed to, and lastly offers the buffs it holds. A buff new to the record goes out to the
 * constructed buildings of that card.
 */
#include "battle/buildings/processing/fight_start_buff_system.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_repository.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/effect_modules.h"

#include <algorithm>

namespace quorvane {

FightStartBuffSystem::FightStartBuffSystem(BuildingRepository& buildingRepository, BattleClock* clock)
    : _buildingRepository(buildingRepository), _clock(clock) {
    _repositoryConnections += buildingRepository.OnBuildingAdded.Connect(
        [this](BaseBuilding& building) { OnBuildingAdded(building); });
    // Drops the subscription only; the card's record stays, so a building placed after the last
    // one left still receives the buffs.
    _repositoryConnections += buildingRepository.OnBuildingRemoved.Connect(
        [this](BaseBuilding& building) { _trackerConnections.erase(&building); });
}

void FightStartBuffSystem::Dispose() {
    _repositoryConnections.Clear();
    _trackerConnections.clear();
}

void FightStartBuffSystem::OnBuildingAdded(BaseBuilding& building) {
    // An unconstructed building gets neither clock nor subscription here, and OnBuffAdded passes
    // it over as well.
    if (!building.IsConstructed())
        return;
    FightStartBuffTracker& tracker = building.Runtime().FightStartBuffTracker();
    tracker.SetClock(_clock);
    // A copy: adding a buff to the tracker does not reach this system yet, but the record may grow below.
    const auto recorded = _buffsByData.find(&building.BuildingData());
    if (recorded != _buffsByData.end())
        for (const FightStartBuffBuildingUpgradeModule* buff : std::vector(recorded->second))
            tracker.Add(*buff);
    Connections& connections = _trackerConnections[&building];
    // Cleared first so that a building announced twice does not answer each buff twice.
    connections.Clear();
    connections += tracker.OnBuffAdded.Connect(
        [this](BuildingRuntime& runtime, const FightStartBuffBuildingUpgradeModule& buff) {
            OnBuffAdded(runtime, buff);
        });
    connections += tracker.OnBuffStarted.Connect([](const FightStartBuffBuildingUpgradeModule& buff) {
        AudioService::PlaySfx(buff.StartSound() ? &*buff.StartSound() : nullptr);
    });
    // Buffs it came with (a resumed building's) reach its card's other buildings too.
    for (const FightStartBuffBuildingUpgradeModule* buff : tracker.Buffs())
        OnBuffAdded(building.Runtime(), *buff);
}

void FightStartBuffSystem::OnBuffAdded(BuildingRuntime& runtime,
                                       const FightStartBuffBuildingUpgradeModule& buff) {
    // Cards are told apart by the address of their data object, not by its contents.
    auto& buffs = _buffsByData[&runtime.BuildingData()];
    if (std::find(buffs.begin(), buffs.end(), &buff) != buffs.end())
        return;
    // Recorded before it is handed out: should an Add below raise OnBuffAdded again, that nested
    // call finds the buff here and returns instead of recursing.
    buffs.push_back(&buff);
    for (BaseBuilding* building : std::vector(_buildingRepository.Buildings()))
        if (building->IsConstructed() && &building->BuildingData() == &runtime.BuildingData())
            building->Runtime().FightStartBuffTracker().Add(buff);
}

}  // namespace quorvane
