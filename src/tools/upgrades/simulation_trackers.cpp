/*
 * Event-driven collectors that turn unit and wave events into figures for a log. The first two
 * start afresh whenever the wave state turns active, whereas the lifetime tracker gathers samples
 * until Reset is called. Damage is heard on the victims: a handler sits on each followed unit's
 * health and credits the unit behind the hit. Averages are worked out on request from the stored
 * samples, and the power total is read straight from the living units.
 */
#include "tools/upgrades/simulation_trackers.h"

#include "battle/combat/ability_target_utility.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/damage.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "defs/units/unit_data.h"

namespace quorvane {
namespace {

const std::string& GuidOf(const BaseUnit& unit) {
    // A static string, because the function returns a reference and a temporary would dangle.
    // Units without data all share this one key.
    static const std::string none;
    return unit.Data() != nullptr ? unit.Data()->Guid() : none;
}

}  // namespace

// --- EnemySurvivalSnapshotTracker ---

EnemySurvivalSnapshotTracker::EnemySurvivalSnapshotTracker(UnitRepositoryFactory& repositories,
                                                           UnitCountTrackerFactory& counts, WaveSystem& waves)
    : _enemyUnitRepository(*repositories.GetRepository(UnitType::ENEMY)),
      _playerUnitCountTracker(counts.GetTracker(UnitType::PLAYER)),
      _enemyUnitCountTracker(counts.GetTracker(UnitType::ENEMY)),
      _waveSystem(waves) {
    // The count has to be taken after the active state's reset; taken before it, it would be
    // zeroed and the wave could give no snapshot.
    _connections += waves.OnWaveStarted.Connect(
        [this] { _initialEnemyCount = static_cast<int>(_enemyUnitRepository.Units().size()); });
    _connections += waves.OnWaveStateChanged.Connect([this] {
        if (_waveSystem.WaveState() == WaveState::ACTIVE)
            ResetSnapshotState();
    });
    // Without a player count tracker nothing triggers a capture, and the getter keeps returning
    // NO_SNAPSHOT_VALUE.
    if (_playerUnitCountTracker != nullptr)
        _connections += _playerUnitCountTracker->OnUnitCountChanged.Connect(
            [this](int count) { OnPlayerUnitCountChanged(count); });
}

void EnemySurvivalSnapshotTracker::ResetSnapshotState() {
    _hasSnapshot = false;
    _snapshotCaptured = false;
    _initialEnemyCount = 0;
    _snapshotSurvivalPercent = NO_SNAPSHOT_VALUE;
}

// Takes the first moment in a wave when the player has no units but enemies remain. With 12
// enemies at the start and 3 left, the result is 3 / 12 * 100 = 25. Later drops to zero in the
// same wave change nothing.
void EnemySurvivalSnapshotTracker::OnPlayerUnitCountChanged(int count) {
    if (count > 0 || _snapshotCaptured || _enemyUnitCountTracker == nullptr)
        return;
    const int left = _enemyUnitCountTracker->UnitsLeft();
    // Leaving here does not set the latch, so a later drop to zero in this wave can still be
    // captured. It also keeps the division below from meeting a zero.
    if (left <= 0 || _initialEnemyCount <= 0)
        return;
    _snapshotSurvivalPercent = static_cast<float>(left) / static_cast<float>(_initialEnemyCount) * 100.0f;
    _hasSnapshot = true;
    _snapshotCaptured = true;
}

// --- EnemyUnitsDamageDealtTracker ---

EnemyUnitsDamageDealtTracker::EnemyUnitsDamageDealtTracker(UnitRepositoryFactory& repositories,
                                                           WaveSystem& waves)
    : _playerUnitRepository(*repositories.GetRepository(UnitType::PLAYER)),
      _enemyUnitRepository(*repositories.GetRepository(UnitType::ENEMY)),
      _waveSystem(waves) {
    // Picks up player units that were in the repository before this tracker subscribed; those
    // already followed are skipped by Follow.
    _connections += waves.OnWaveStarted.Connect([this] {
        for (BaseUnit* unit : _playerUnitRepository.Units())
            Follow(*unit);
    });
    _connections += waves.OnWaveStateChanged.Connect([this] {
        if (_waveSystem.WaveState() == WaveState::ACTIVE)
            Clear();
    });
    _connections += _playerUnitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { Follow(unit); });
    // Forgetting the address lets another unit created at the same place be followed in turn.
    _connections +=
        _playerUnitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { _playerHandlers.erase(&unit); });
    // The entry starts at 0, so an enemy that never hurts anyone still counts as a sample and
    // lowers its type's average.
    _connections += _enemyUnitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) {
        if (_damageByEnemyUnit.find(&unit) == _damageByEnemyUnit.end())
            _damageByEnemyUnit.emplace(&unit, 0.0f);
    });
    // Moves the unit's total from the pointer-keyed map to its guid while the unit can still be
    // read; afterwards the pointer must not be used. A unit without an entry is still recorded,
    // with 0.
    _connections += _enemyUnitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) {
        float dealt = 0;
        if (const auto found = _damageByEnemyUnit.find(&unit); found != _damageByEnemyUnit.end()) {
            dealt = found->second;
            _damageByEnemyUnit.erase(found);
        }
        _finalizedDamageByGuid[GuidOf(unit)].push_back(dealt);
    });
}

// Player handlers are left alone, because units that survive into the next wave must stay
// followed.
void EnemyUnitsDamageDealtTracker::Clear() {
    _damageByEnemyUnit.clear();
    _finalizedDamageByGuid.clear();
    _avgDamageByGuid.clear();
    _tailDamageByGuid.clear();
}

// One handler per unit: a second one would count each hit twice.
void EnemyUnitsDamageDealtTracker::Follow(BaseUnit& playerUnit) {
    if (_playerHandlers.count(&playerUnit) != 0)
        return;
    _playerHandlers.emplace(
        &playerUnit, playerUnit.HealthPoints().OnDamageReceived.Connect([this](Damage& damage) {
            OnPlayerUnitDamaged(damage.ActualDamage, AbilityTargetUtility::GetUnit(damage.Source));
        }));
}

bool EnemyUnitsDamageDealtTracker::HasSample(const std::string& guid) const {
    return GetSampleCount(guid) > 0;
}

void EnemyUnitsDamageDealtTracker::OnPlayerUnitDamaged(float actualDamage, BaseUnit* source) {
    if (source == nullptr || source->Side() != UnitType::ENEMY)
        return;
    // A living enemy has its own entry, so the hit goes to that unit and the tail is not touched.
    if (auto found = _damageByEnemyUnit.find(source); found != _damageByEnemyUnit.end()) {
        found.value() += actualDamage;
        return;
    }
    const std::string& guid = GuidOf(*source);
    // The source has no entry any more, so its hit is kept apart by type. A type with no sample in
    // this wave has nothing to divide by, and the hit is dropped.
    if (HasSample(guid))
        _tailDamageByGuid[guid] += actualDamage;
}

// Sums fallen and living units per type, then adds the tail to the sum but not to the count, since
// those hits belong to units already counted. With fallen units at 10 and 30, a living one at 20
// and a tail of 6, the average is 66 / 3 = 22. The returned map is a member that the next call
// rebuilds, so copy what must last.
const OrderedMap<std::string, float>& EnemyUnitsDamageDealtTracker::GetAverageDamage() {
    OrderedMap<std::string, std::pair<float, int>> totals;
    for (const auto& [guid, values] : _finalizedDamageByGuid) {
        auto& [sum, count] = totals[guid];
        for (const float value : values)
            sum += value;
        count += static_cast<int>(values.size());
    }
    // Living units are added second, which puts types that have no fallen unit yet at the end of
    // the order.
    for (const auto& [unit, dealt] : _damageByEnemyUnit) {
        auto& [sum, count] = totals[GuidOf(*unit)];
        sum += dealt;
        ++count;
    }
    _avgDamageByGuid.clear();
    for (const auto& [guid, total] : totals) {
        float sum = total.first;
        if (const auto tail = _tailDamageByGuid.find(guid);
            tail != _tailDamageByGuid.end() && tail->second > 0)
            sum += tail->second;
        if (total.second > 0)
            _avgDamageByGuid.emplace(guid, sum / static_cast<float>(total.second));
    }
    return _avgDamageByGuid;
}

// Counts the same units that GetAverageDamage divides by: two fallen and one alive give 3.
int EnemyUnitsDamageDealtTracker::GetSampleCount(const std::string& guid) const {
    int count = 0;
    if (const auto found = _finalizedDamageByGuid.find(guid); found != _finalizedDamageByGuid.end())
        count += static_cast<int>(found->second.size());
    return count + GetAliveCount(guid);
}

int EnemyUnitsDamageDealtTracker::GetAliveCount(const std::string& guid) const {
    int count = 0;
    for (const auto& [unit, dealt] : _damageByEnemyUnit)
        if (GuidOf(*unit) == guid)
            ++count;
    return count;
}

// --- UnitLifeTimeTracker ---

UnitLifeTimeTracker::UnitLifeTimeTracker(UnitRepositoryFactory& repositories, UnitType trackedUnitType,
                                         const BattleClock& clock)
    : _trackedUnitType(trackedUnitType),
      _trackedUnitRepository(*repositories.GetRepository(trackedUnitType)),
      _oppositeUnitRepository(*repositories.GetEnemyRepository(trackedUnitType)),
      _clock(clock) {}

// Units already on the field are followed as well as later arrivals. Call it once per Dispose,
// since each call adds another set of subscriptions.
void UnitLifeTimeTracker::Initialize() {
    _connections +=
        _trackedUnitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { OnTrackedUnitRemoved(unit); });
    _connections += _oppositeUnitRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { Follow(unit); });
    _connections += _oppositeUnitRepository.OnUnitRemoved.Connect(
        [this](BaseUnit& unit) { _damageHandlers.erase(&unit); });
    for (BaseUnit* unit : _oppositeUnitRepository.Units())
        Follow(*unit);
}

// Stops listening but keeps the samples, so averages can still be read afterwards; Reset is what
// empties them.
void UnitLifeTimeTracker::Dispose() {
    _connections.Clear();
    _damageHandlers.clear();
}

// The handler goes on the opposite side's units because a tracked unit's fight is timed from the
// damage it causes, not from the damage it takes.
void UnitLifeTimeTracker::Follow(BaseUnit& oppositeUnit) {
    if (_damageHandlers.count(&oppositeUnit) != 0)
        return;
    _damageHandlers.emplace(&oppositeUnit,
                            oppositeUnit.HealthPoints().OnDamageReceived.Connect([this](Damage& damage) {
                                BaseUnit* source = AbilityTargetUtility::GetUnit(damage.Source);
                                if (source == nullptr || source->Side() != _trackedUnitType)
                                    return;
                                // emplace leaves an existing entry as it is, so only the first hit
                                // sets the start. A unit that hits at 3.0 and 5.0 and is removed
                                // at 9.5 lived 6.5.
                                _battleStartTimeByUnit.emplace(source, _clock.Now());
                            }));
}

void UnitLifeTimeTracker::OnTrackedUnitRemoved(BaseUnit& unit) {
    const auto found = _battleStartTimeByUnit.find(&unit);
    if (found == _battleStartTimeByUnit.end())
        return;
    const float lifetime = _clock.Now() - found->second;
    // The start time goes with the unit, so a later unit at the same address does not inherit it.
    _battleStartTimeByUnit.erase(found);
    _lifetimesByUnitData[unit.Data()].push_back(lifetime);
}

// Only removed units count; one still fighting adds nothing yet. The result is rebuilt on each
// call, so a reference kept from an earlier call shows the new values.
const OrderedMap<const UnitData*, float>& UnitLifeTimeTracker::GetAverageLifetimes() {
    _avgLifetimeByUnitData.clear();
    for (const auto& [data, lifetimes] : _lifetimesByUnitData) {
        if (lifetimes.empty())
            continue;
        float sum = 0;
        for (const float lifetime : lifetimes)
            sum += lifetime;
        _avgLifetimeByUnitData.emplace(data, sum / static_cast<float>(lifetimes.size()));
    }
    return _avgLifetimeByUnitData;
}

int UnitLifeTimeTracker::GetSampleCount(const UnitData* data) const {
    const auto found = _lifetimesByUnitData.find(data);
    return found != _lifetimesByUnitData.end() ? static_cast<int>(found->second.size()) : 0;
}

// Subscriptions stay in place. A unit in mid-fight loses its start time, and its next hit begins a
// new measurement.
void UnitLifeTimeTracker::Reset() {
    _battleStartTimeByUnit.clear();
    _lifetimesByUnitData.clear();
    _avgLifetimeByUnitData.clear();
}

// --- UnitLifeTimeTrackerFactory ---

UnitLifeTimeTrackerFactory::UnitLifeTimeTrackerFactory(UnitRepositoryFactory& repositories,
                                                       const BattleClock& clock)
    : _playerTracker(repositories, UnitType::PLAYER, clock),
      _enemyTracker(repositories, UnitType::ENEMY, clock) {}

void UnitLifeTimeTrackerFactory::Initialize() {
    _playerTracker.Initialize();
    _enemyTracker.Initialize();
}

void UnitLifeTimeTrackerFactory::Dispose() {
    _playerTracker.Dispose();
    _enemyTracker.Dispose();
}

// The pointer refers to a member, so it is valid only as long as the factory lives.
UnitLifeTimeTracker* UnitLifeTimeTrackerFactory::GetTracker(UnitType side) {
    switch (side) {
        case UnitType::PLAYER:
            return &_playerTracker;
        case UnitType::ENEMY:
            return &_enemyTracker;
    }
    return nullptr;
}

// --- UnitPowerTracker ---

UnitPowerTracker::UnitPowerTracker(UnitRepositoryFactory& repositories)
    : _playerUnitRepository(*repositories.GetRepository(UnitType::PLAYER)) {}

int UnitPowerTracker::GetTotalPower() const {
    int power = 0;
    // Computed anew on each call, so it follows units joining and leaving; a unit without data
    // adds nothing.
    for (const BaseUnit* unit : _playerUnitRepository.Units())
        if (unit->Data() != nullptr)
            power += unit->Data()->Power();
    return power;
}

}  // namespace quorvane
