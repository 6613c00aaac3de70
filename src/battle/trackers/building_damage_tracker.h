#pragma once
// The damage statistics of a run per building card: what each card's buildings and the units they field
// dealt to enemies, what they took and what they healed. Copies of a card share one record; a building
// that is sold keeps its record for the end of the run. Hits from sources that count for no card (the
// castle's fallback towers, summons no building fields) are not counted. The statistics outlive an
// interruption only through the run's snapshot.

#include "battle/abilities/spawns/direct_spawns.h"
#include "battle/trackers/damage_stats_save_data.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <unordered_map>
#include <vector>

namespace quorvane {

class AbilitySpawnFactory;
class BaseUnit;
class Damage;
class ITrackedBuilding;
class ITrackedBuildingRepository;
class UnitData;
class UnitRepository;

struct BuildingDamageRecord {
    const quorvane::BaseBuildingData* BuildingData = nullptr;
    float TotalDamageDealt = 0;
    float TotalDamageReceived = 0;
    float TotalHealingDone = 0;

    bool HasAnyTotal() const {
        return TotalDamageDealt > 0 || TotalDamageReceived > 0 || TotalHealingDone > 0;
    }
};

class BuildingDamageTracker : public IBuildingHealingTracker {
  public:
    // With the battle's spawns, it counts the healing of direct heals from Initialize for as long as it
    // lives; the heals hold it by handle, so either may go first.
    BuildingDamageTracker(ITrackedBuildingRepository& buildingRepository, UnitRepository& enemyUnitRepository,
                          UnitRepository& playerUnitRepository, AbilitySpawnFactory* spawns = nullptr);
    ~BuildingDamageTracker() override;

    void Initialize();
    void Dispose();

    // The records with any positive total, most damage dealt plus healing first; ties keep the order in
    // which their cards were first recorded.
    std::vector<BuildingDamageRecord> GetRecords() const;
    std::vector<DamageStatsSaveData> CollectDamageStats() const;
    // Adds the saved totals to the cards now on the board; entries for other cards are dropped.
    void RestoreRecords(const std::vector<DamageStatsSaveData>& damageStats);

    // IBuildingHealingTracker: the card a building or player unit counts for, or null.
    const quorvane::BaseBuildingData* GetBuildingData(IDamageable* damageable) override;
    void TrackHealingDone(const quorvane::BaseBuildingData* buildingData, float healAmount) override;

  private:
    BuildingDamageRecord& RecordOf(const quorvane::BaseBuildingData& buildingData);
    void Register(IDamageable& damageable, const quorvane::BaseBuildingData& buildingData,
                  Event<Damage&>& damageReceived);
    void Unregister(IDamageable& damageable);
    void OnBuildingAdded(ITrackedBuilding& building);
    void OnPlayerUnitAdded(BaseUnit& unit);
    void OnEnemyUnitAdded(BaseUnit& unit);
    void OnEnemyDamaged(const Damage& damage);

    ITrackedBuildingRepository& _buildingRepository;
    UnitRepository& _enemyUnitRepository;
    UnitRepository& _playerUnitRepository;
    AbilitySpawnFactory* _spawns;
    OrderedMap<const quorvane::BaseBuildingData*, BuildingDamageRecord> _records;
    // Looked up only, never walked.
    std::unordered_map<IDamageable*, const quorvane::BaseBuildingData*> _damageableToBuilding;
    std::unordered_map<const UnitData*, const quorvane::BaseBuildingData*> _unitDataToBuilding;
    std::unordered_map<IDamageable*, Connection> _damageReceivedHandlers;
    Connections _connections;
};

}  // namespace quorvane
