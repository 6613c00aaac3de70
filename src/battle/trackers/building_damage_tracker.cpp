/*
 * Credits damage and healing to building definitions by listening to the building and unit
 * repositories. Tracked buildings and the player units they field are entered in a map from object
 * to definition, and a hit on an enemy is credited by looking up its source there. Initialize
 * starts the listening and Dispose ends it. Totals are kept per definition, so two buildings of
 * one kind share a record.
 */
#include "battle/trackers/building_damage_tracker.h"

#include "battle/abilities/spawns/ability_spawn_factory.h"
#include "battle/combat/damage.h"
#include "battle/trackers/tracked_buildings.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "defs/buildings/building_data.h"

#include <algorithm>

namespace quorvane {
BuildingDamageTracker::BuildingDamageTracker(ITrackedBuildingRepository& buildingRepository,
                                             UnitRepository& enemyUnitRepository,
                                             UnitRepository& playerUnitRepository,
                                             AbilitySpawnFactory* spawns)
    : _buildingRepository(buildingRepository),
      _enemyUnitRepository(enemyUnitRepository),
      _playerUnitRepository(playerUnitRepository),
      _spawns(spawns) {}

BuildingDamageTracker::~BuildingDamageTracker() = default;

void BuildingDamageTracker::Initialize() {
    // Drops the earlier subscriptions first, so a second call does not count each hit twice.
    Dispose();
    _connections += _buildingRepository.OnBuildingAdded().Connect(
        [this](ITrackedBuilding& building) { OnBuildingAdded(building); });
    _connections += _buildingRepository.OnBuildingRemoved().Connect(
        [this](ITrackedBuilding& building) { Unregister(building.Damageable()); });
    _connections +=
        _playerUnitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { OnPlayerUnitAdded(unit); });
    _connections += _playerUnitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { Unregister(unit); });
    _connections +=
        _enemyUnitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { OnEnemyUnitAdded(unit); });
    // Enemies have a damage handler but no entry in _damageableToBuilding, so there is only the
    // handler to erase.
    _connections += _enemyUnitRepository.OnUnitRemoved.Connect(
        [this](BaseUnit& unit) { _damageReceivedHandlers.erase(&unit); });
    if (_spawns != nullptr)
        _spawns->SetHealingTracker(this);
}

// Leaves _records and _unitDataToBuilding alone, so the totals can still be read and go on growing
// after the next Initialize.
void BuildingDamageTracker::Dispose() {
    _connections.Clear();
    _damageReceivedHandlers.clear();
    _damageableToBuilding.clear();
}

// Finds the record or makes an empty one. The key is the definition's address, not its guid, so
// each definition has to be a single object that outlives the tracker.
BuildingDamageRecord& BuildingDamageTracker::RecordOf(const BaseBuildingData& buildingData) {
    auto found = _records.find(&buildingData);
    if (found == _records.end())
        found = _records.emplace(&buildingData, BuildingDamageRecord{&buildingData}).first;
    return found.value();
}

void BuildingDamageTracker::Register(IDamageable& damageable, const BaseBuildingData& buildingData,
                                     Event<Damage&>& damageReceived) {
    _damageableToBuilding[&damageable] = &buildingData;
    // The handler refers to the definition itself and looks its record up at each hit, so the
    // definition must outlive the connection.
    _damageReceivedHandlers[&damageable] = damageReceived.Connect([this, &buildingData](Damage& damage) {
        RecordOf(buildingData).TotalDamageReceived += damage.ActualDamage;
    });
}

// Erasing by key does nothing for an object that was never registered, such as a player unit no
// building fields. Once a unit is gone from the map, damage that still names it as source is not
// credited.
void BuildingDamageTracker::Unregister(IDamageable& damageable) {
    _damageReceivedHandlers.erase(&damageable);
    _damageableToBuilding.erase(&damageable);
}

void BuildingDamageTracker::OnBuildingAdded(ITrackedBuilding& building) {
    const BaseBuildingData& buildingData = building.BuildingData();
    // Makes the record before any damage is done; HasAnyTotal keeps it out of the results while it
    // is empty.
    RecordOf(buildingData);
    Register(building.Damageable(), buildingData, building.OnDamageReceived());
    // The first building definition to field a unit keeps it: if two field the same unit, the
    // units of both count for the one added first. The entry stays when the building is removed.
    if (const UnitData* unit = FieldingBuildingData::SpawnUnitOf(&buildingData))
        _unitDataToBuilding.try_emplace(unit, &buildingData);
}

void BuildingDamageTracker::OnPlayerUnitAdded(BaseUnit& unit) {
    // A unit is tracked only if a building that fields its definition was added before it; others
    // are ignored.
    const auto mapped = _unitDataToBuilding.find(unit.Data());
    if (mapped != _unitDataToBuilding.end())
        Register(unit, *mapped->second, unit.HealthPoints().OnDamageReceived);
}

void BuildingDamageTracker::OnEnemyUnitAdded(BaseUnit& unit) {
    _damageReceivedHandlers[&unit] =
        unit.HealthPoints().OnDamageReceived.Connect([this](Damage& damage) { OnEnemyDamaged(damage); });
}

// Hits from sources outside the map, a null one included, count for nobody. Two units of one
// building that hit for 10 and 15 add 25 to its record.
void BuildingDamageTracker::OnEnemyDamaged(const Damage& damage) {
    const auto source = _damageableToBuilding.find(damage.Source);
    if (source != _damageableToBuilding.end())
        RecordOf(*source->second).TotalDamageDealt += damage.ActualDamage;
}

// Null for an object that is not registered; TrackHealingDone accepts that null and ignores it.
const BaseBuildingData* BuildingDamageTracker::GetBuildingData(IDamageable* damageable) {
    const auto found = _damageableToBuilding.find(damageable);
    return found != _damageableToBuilding.end() ? found->second : nullptr;
}

void BuildingDamageTracker::TrackHealingDone(const BaseBuildingData* buildingData, float healAmount) {
    if (buildingData != nullptr)
        RecordOf(*buildingData).TotalHealingDone += healAmount;
}

std::vector<BuildingDamageRecord> BuildingDamageTracker::GetRecords() const {
    std::vector<BuildingDamageRecord> records;
    for (const auto& [data, record] : _records)
        if (record.HasAnyTotal())
            records.push_back(record);
    // Damage received does not count in the order: 50 dealt and 30 healed make 80 and come before
    // 70 dealt with 500 received. Equal sums keep their order in _records.
    std::stable_sort(
        records.begin(), records.end(), [](const BuildingDamageRecord& a, const BuildingDamageRecord& b) {
            return a.TotalDamageDealt + a.TotalHealingDone > b.TotalDamageDealt + b.TotalHealingDone;
        });
    return records;
}

// Applies the same filter as GetRecords but keeps the order of _records, unsorted.
std::vector<DamageStatsSaveData> BuildingDamageTracker::CollectDamageStats() const {
    std::vector<DamageStatsSaveData> stats;
    for (const auto& [data, record] : _records)
        if (record.HasAnyTotal())
            stats.push_back(
                {data->Guid(), record.TotalDamageDealt, record.TotalDamageReceived, record.TotalHealingDone});
    return stats;
}

// The buildings must already be in the repository, since a saved entry whose guid matches none is
// dropped.
void BuildingDamageTracker::RestoreRecords(const std::vector<DamageStatsSaveData>& damageStats) {
    const std::vector<ITrackedBuilding*> buildings = _buildingRepository.Buildings();
    for (const DamageStatsSaveData& saved : damageStats) {
        // The first building with the guid is enough, as buildings of one definition share a
        // record.
        const auto match = std::find_if(buildings.begin(), buildings.end(), [&](ITrackedBuilding* building) {
            return building->BuildingData().Guid() == saved.BuildingDataGuid;
        });
        if (match == buildings.end())
            continue;
        BuildingDamageRecord& record = RecordOf((*match)->BuildingData());
        // Saved totals are added, not assigned: 10 saved on top of 5 already counted gives 15, and
        // restoring the same data twice counts it twice.
        record.TotalDamageDealt += saved.TotalDamageDealt;
        record.TotalDamageReceived += saved.TotalDamageReceived;
        record.TotalHealingDone += saved.TotalHealingDone;
    }
}

}  // namespace quorvane
