#pragma once
// What the upgrades simulator records of a stage: per wave the measurements of the battle by kind, the
// in-run upgrades applied around it, and per enemy type how long its units lived once they fought and how
// much damage they dealt; per stage the waves in order; per strategy the stages by their position in the
// simulated list, in play order.

#include "battle/run/upgrades/applied_upgrade_log_entry.h"
#include "engine/base/ordered_map.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

enum class PowerLogType : std::int32_t {
    WAVE_DURATION = 0,
    UNITS_HEALTH_PERCENT = 1,
    CASTLE_HEALTH = 2,
    PLAYER_UNITS_POWER = 3,
    WAS_FORCE_SKIPPED = 4,
    PLAYER_UNITS_INITIAL_HP = 5,
    PLAYER_UNITS_REMAINING_HP = 6,
    PLAYER_UNITS_DAMAGE_TAKEN = 7,
    ENEMY_SURVIVAL_PERCENT = 8,
    STAKE_TOKENS_PROVIDED = 9,
    UNLOCKED_GRID_SLOTS = 10,
    CARDS_IN_HAND = 11,
};
BOOST_DESCRIBE_ENUM(PowerLogType, WAVE_DURATION, UNITS_HEALTH_PERCENT, CASTLE_HEALTH, PLAYER_UNITS_POWER,
                    WAS_FORCE_SKIPPED, PLAYER_UNITS_INITIAL_HP, PLAYER_UNITS_REMAINING_HP,
                    PLAYER_UNITS_DAMAGE_TAKEN, ENEMY_SURVIVAL_PERCENT, STAKE_TOKENS_PROVIDED,
                    UNLOCKED_GRID_SLOTS, CARDS_IN_HAND)

inline constexpr int kPowerLogTypeCount = 12;
// The value's name as declared, "WAVE_DURATION" for 0.
const char* PowerLogTypeName(PowerLogType type);

struct UnitLifetimeEntry {
    std::string UnitGuid;
    float AvgLifetime = 0;  // seconds
    int SampleCount = 0;
};

struct UnitDamageEntry {
    std::string UnitGuid;
    float AvgDamage = 0;
    int SampleCount = 0;
};

struct WaveLog {
    OrderedMap<PowerLogType, float> ValueByType;
    std::vector<AppliedUpgradeLogEntry> AppliedUpgradeEntries;
    std::vector<const BaseGameplayUpgrade*> AppliedUpgrades;
    std::vector<UnitLifetimeEntry> UnitLifetimes;
    std::vector<UnitDamageEntry> EnemyUnitDamages;

    // 0 when the wave has no such value.
    float Value(PowerLogType type) const {
        const auto found = ValueByType.find(type);
        return found != ValueByType.end() ? found->second : 0.0f;
    }
    bool Has(PowerLogType type) const { return ValueByType.find(type) != ValueByType.end(); }
};

struct StageLog {
    std::vector<WaveLog> WaveLogs;
};

struct StrategyLog {
    // By the stage's position in the simulated list, in the order the stages were stored.
    OrderedMap<int, StageLog> StageByIndex;
};

}  // namespace quorvane
