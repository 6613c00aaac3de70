#pragma once
// What the upgrades simulator's log reads of a battle beyond its own systems, collected in every battle of
// the stage scene: the share of a wave's enemies alive when the player's last unit fell, the damage each
// enemy type dealt to the player's units, how long enemy units lived once they started fighting, and the
// power of the player's army.

#include "defs/units/unit_types.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace quorvane {

class BaseUnit;
class BattleClock;
class UnitCountTracker;
class UnitCountTrackerFactory;
class UnitData;
class UnitRepository;
class UnitRepositoryFactory;
class WaveSystem;

// Per wave: when the player's count reaches 0 with enemies still standing, the share of the wave's
// enemies (counted as it started) that were left. Enemies that join later can lift it above 100.
class EnemySurvivalSnapshotTracker {
  public:
    static constexpr float NO_SNAPSHOT_VALUE = -1;

    EnemySurvivalSnapshotTracker(UnitRepositoryFactory& repositories, UnitCountTrackerFactory& counts,
                                 WaveSystem& waves);
    EnemySurvivalSnapshotTracker(const EnemySurvivalSnapshotTracker&) = delete;
    EnemySurvivalSnapshotTracker& operator=(const EnemySurvivalSnapshotTracker&) = delete;

    bool HasSnapshot() const { return _hasSnapshot; }
    float GetSurvivalPercentByCount() const {
        return _hasSnapshot ? _snapshotSurvivalPercent : NO_SNAPSHOT_VALUE;
    }
    void ResetSnapshotState();

  private:
    void OnPlayerUnitCountChanged(int count);

    UnitRepository& _enemyUnitRepository;
    UnitCountTracker* _playerUnitCountTracker;
    UnitCountTracker* _enemyUnitCountTracker;
    WaveSystem& _waveSystem;
    int _initialEnemyCount = 0;
    float _snapshotSurvivalPercent = NO_SNAPSHOT_VALUE;
    bool _hasSnapshot = false;
    bool _snapshotCaptured = false;
    Connections _connections;
};

// Per wave: the damage every enemy unit dealt to the player's units, kept by the enemy type's guid once
// the unit is gone. Damage that arrives after its enemy fell (a projectile in flight) counts for the type
// while the type has a sample in the wave.
class EnemyUnitsDamageDealtTracker {
  public:
    EnemyUnitsDamageDealtTracker(UnitRepositoryFactory& repositories, WaveSystem& waves);
    EnemyUnitsDamageDealtTracker(const EnemyUnitsDamageDealtTracker&) = delete;
    EnemyUnitsDamageDealtTracker& operator=(const EnemyUnitsDamageDealtTracker&) = delete;

    // Per guid, in the order the types were first met: finalized types first, then those only alive.
    const OrderedMap<std::string, float>& GetAverageDamage();
    int GetSampleCount(const std::string& guid) const;
    int GetAliveCount(const std::string& guid) const;

  private:
    void Clear();
    void Follow(BaseUnit& playerUnit);
    void OnPlayerUnitDamaged(float actualDamage, BaseUnit* source);
    bool HasSample(const std::string& guid) const;

    UnitRepository& _playerUnitRepository;
    UnitRepository& _enemyUnitRepository;
    WaveSystem& _waveSystem;
    // Looked up by unit only, never walked.
    std::unordered_map<const BaseUnit*, Connection> _playerHandlers;
    OrderedMap<BaseUnit*, float> _damageByEnemyUnit;
    OrderedMap<std::string, std::vector<float>> _finalizedDamageByGuid;
    OrderedMap<std::string, float> _avgDamageByGuid;
    OrderedMap<std::string, float> _tailDamageByGuid;
    Connections _connections;
};

// How long units of the tracked side live from their first hit on the other side to their removal, per
// definition. Units that never hit anything give no sample.
class UnitLifeTimeTracker {
  public:
    UnitLifeTimeTracker(UnitRepositoryFactory& repositories, UnitType trackedUnitType,
                        const BattleClock& clock);
    UnitLifeTimeTracker(const UnitLifeTimeTracker&) = delete;
    UnitLifeTimeTracker& operator=(const UnitLifeTimeTracker&) = delete;

    void Initialize();
    void Dispose();
    // Per definition, in the order definitions first gave a sample.
    const OrderedMap<const UnitData*, float>& GetAverageLifetimes();
    int GetSampleCount(const UnitData* data) const;
    void Reset();

  private:
    void Follow(BaseUnit& oppositeUnit);
    void OnTrackedUnitRemoved(BaseUnit& unit);

    UnitType _trackedUnitType;
    UnitRepository& _trackedUnitRepository;
    UnitRepository& _oppositeUnitRepository;
    const BattleClock& _clock;
    std::unordered_map<const BaseUnit*, float> _battleStartTimeByUnit;
    std::unordered_map<const BaseUnit*, Connection> _damageHandlers;
    OrderedMap<const UnitData*, std::vector<float>> _lifetimesByUnitData;
    OrderedMap<const UnitData*, float> _avgLifetimeByUnitData;
    Connections _connections;
};

class UnitLifeTimeTrackerFactory {
  public:
    UnitLifeTimeTrackerFactory(UnitRepositoryFactory& repositories, const BattleClock& clock);

    void Initialize();
    void Dispose();
    // Null for any other side.
    UnitLifeTimeTracker* GetTracker(UnitType side);

  private:
    UnitLifeTimeTracker _playerTracker;
    UnitLifeTimeTracker _enemyTracker;
};

class UnitPowerTracker {
  public:
    explicit UnitPowerTracker(UnitRepositoryFactory& repositories);
    // The authored power of every living player unit, summed.
    int GetTotalPower() const;

  private:
    UnitRepository& _playerUnitRepository;
};

}  // namespace quorvane
