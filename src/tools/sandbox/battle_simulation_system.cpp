/*
 * Holds the sandbox's settings, which are the unit counts and stats of the line-up's entries and a
 * time scale, and keeps them as JSON in the preferences. In memory they are keyed by the entry's
 * address in the config, in the stored text by unit guid or title, so loading looks the entries up
 * again and saving writes the names back. Initialize reads the stored text first and takes
 * defaults from the line-up when there is none or it cannot be read. The config must outlive the
 * system, and its list of units must stay in place.
 */
#include "tools/sandbox/battle_simulation_system.h"

#include "core/lifecycle/application_lifecycle_service.h"
#include "core/time/time_service.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/loop/loop.h"
#include "engine/platform/preferences.h"
#include "tools/sandbox/battle_simulation_config.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;

// Ties a stored name to its field. Parse and ToJson walk the same table, so they cannot disagree
// on a name; after a rename, values stored under the old name are no longer found.
struct StatField {
    const char* name;
    float UnitBattleSimulationStats::*field;
};
constexpr StatField kStatFields[] = {{"AttackDamage", &UnitBattleSimulationStats::AttackDamage},
                                     {"AttackCooldown", &UnitBattleSimulationStats::AttackCooldown},
                                     {"AttackSpeed", &UnitBattleSimulationStats::AttackSpeed},
                                     {"AttackRange", &UnitBattleSimulationStats::AttackRange},
                                     {"HealthPoints", &UnitBattleSimulationStats::HealthPoints},
                                     {"MoveSpeed", &UnitBattleSimulationStats::MoveSpeed},
                                     {"AttackRadius", &UnitBattleSimulationStats::AttackRadius}};

// A float written as its shortest decimal form, so that 1.2 is stored as 1.2.
double Decimal(float value) {
    // Widening 1.2f directly would give 1.2000000476837158. The shortest text that reads back as
    // the same float is "1.2", and that text is parsed as a double.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

void ReadCounts(const Json& record, const char* key, OrderedMap<std::string, int>& into) {
    const auto member = record.find(key);
    if (member == record.end() || member->is_null())
        return;
    if (!member->is_object()) {
        log::Warn("[BattleSimulation] The stored \"{}\" is not an object; it is skipped", key);
        return;
    }
    for (const auto& [guid, count] : member->items()) {
        // Anything but a number becomes -1 and fails the range test as a negative count does. The
        // test comes before the rounding: 2.6 is kept as 3, while -0.4 is refused although it
        // would round to 0.
        const double value = count.is_number() ? count.get<double>() : -1;
        if (!(value >= 0 && value <= std::numeric_limits<int>::max())) {
            log::Warn(
                "[BattleSimulation] The stored count of {} in \"{}\", {}, is not a count; it is skipped",
                guid, key, count.dump());
            continue;
        }
        into[guid] = static_cast<int>(std::lround(value));
    }
}

template <class Matches>
const UnitBattleSimulationData* FirstEntry(const BattleSimulationConfig& config, Matches matches) {
    for (const UnitBattleSimulationData& entry : config.Units())
        if (matches(entry))
            return &entry;
    return nullptr;
}

}  // namespace

std::optional<BattleSimulationPrefsData> BattleSimulationPrefsData::Parse(std::string_view text,
                                                                          std::string& error) {
    // The false turns exceptions off, so broken text comes back as a discarded value. Only that,
    // or a top level that is neither an object nor null, refuses the whole text; a bad part
    // further down is skipped with a warning and the rest is kept.
    const Json record = Json::parse(text.begin(), text.end(), nullptr, false);
    if (record.is_discarded()) {
        error = "it is not JSON";
        return std::nullopt;
    }
    BattleSimulationPrefsData data;
    if (record.is_null())
        return data;
    if (!record.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    ReadCounts(record, "AttackerUnitsAmount", data.AttackerUnitsAmount);
    ReadCounts(record, "DefenderUnitsAmount", data.DefenderUnitsAmount);
    if (const auto stats = record.find("UnitStats"); stats != record.end() && !stats->is_null()) {
        if (!stats->is_object())
            log::Warn("[BattleSimulation] The stored \"UnitStats\" is not an object; it is skipped");
        else
            for (const auto& [title, values] : stats->items()) {
                if (!values.is_object()) {
                    log::Warn("[BattleSimulation] The stored stats of {} are not an object; they are skipped",
                              title);
                    continue;
                }
                UnitBattleSimulationStats read;
                for (const StatField& field : kStatFields)
                    if (const auto value = values.find(field.name);
                        value != values.end() && value->is_number()) {
                        const double number = value->get<double>();
                        // Casting a double beyond the float range is undefined, so it is tested
                        // first: 1e39 is refused, as the largest float is about 3.4e38.
                        if (std::abs(number) <= std::numeric_limits<float>::max())
                            read.*field.field = static_cast<float>(number);
                        else
                            log::Warn(
                                "[BattleSimulation] The stored {} of {} is out of range; it is read as 0",
                                field.name, title);
                    }
                data.UnitStats[title] = read;
            }
    }
    if (const auto scale = record.find("TimeScale"); scale != record.end()) {
        // A missing scale keeps the default silently. A null or a string counts as 0 here, so it
        // fails the test below and is warned about.
        const double value = scale->is_number() ? scale->get<double>() : 0;
        if (value > 0 && value <= Loop::kMaxTimeScale)
            data.TimeScale = static_cast<float>(value);
        else
            log::Warn(
                "[BattleSimulation] The stored \"TimeScale\" {} is not a speed above 0 and at most {}; 1 is "
                "used",
                scale->dump(), Loop::kMaxTimeScale);
    }
    return data;
}

std::string BattleSimulationPrefsData::ToJson() const {
    // The ordered JSON type keeps the keys in the order they are written here. The three objects
    // are made even when their maps are empty, so the text then holds {} for them.
    Json record = Json::object();
    record["AttackerUnitsAmount"] = Json::object();
    for (const auto& [guid, count] : AttackerUnitsAmount)
        record["AttackerUnitsAmount"][guid] = count;
    record["DefenderUnitsAmount"] = Json::object();
    for (const auto& [guid, count] : DefenderUnitsAmount)
        record["DefenderUnitsAmount"][guid] = count;
    record["UnitStats"] = Json::object();
    for (const auto& [title, stats] : UnitStats) {
        Json values = Json::object();
        for (const StatField& field : kStatFields)
            values[field.name] = Decimal(stats.*field.field);
        record["UnitStats"][title] = std::move(values);
    }
    record["TimeScale"] = Decimal(TimeScale);
    return record.dump(2);
}

BattleSimulationSystem::BattleSimulationSystem(const BattleSimulationConfig& config, Preferences& preferences,
                                               ApplicationLifecycleService* lifecycle, Loop* loop)
    : _config(config), _preferences(preferences), _lifecycle(lifecycle), _loop(loop) {}

void BattleSimulationSystem::Initialize() {
    if (_lifecycle != nullptr)
        _background = _lifecycle->OnBackgroundModeEnabled.Connect([this] { SaveAllData(); });
    // The order matters: SetupStorageData sets _isLoading, and SetupConfigData looks at it to
    // decide whether the defaults are wanted.
    SetupStorageData();
    SetupConfigData();
}

void BattleSimulationSystem::SetupStorageData() {
    if (!_preferences.HasKey(PREFS_KEY)) {
        _isLoading = false;
        return;
    }
    const std::string text = _preferences.GetString(PREFS_KEY);
    std::string error;
    const std::optional<BattleSimulationPrefsData> data = BattleSimulationPrefsData::Parse(text, error);
    if (!data) {
        // The unreadable text goes under a second key, since the next SaveAllData overwrites the
        // first one.
        const std::string aside = std::string(PREFS_KEY) + ".damaged";
        log::Error(
            "[BattleSimulation] The stored settings \"{}\" cannot be read ({}); the sandbox starts from "
            "the line-up, and the text is kept as \"{}\"",
            PREFS_KEY, error, aside);
        _preferences.SetString(aside, text);
        _isLoading = false;
        return;
    }
    // A guid that no entry of the line-up has is passed over, and so is gone from the stored text
    // after the next save.
    for (const auto& [guid, count] : data->AttackerUnitsAmount)
        if (Entry entry = FirstEntry(_config, [&](const UnitBattleSimulationData& e) {
                return e.Attacker() != nullptr && e.Attacker()->Guid() == guid;
            }))
            _attackerUnitsAmount[entry] = count;
    for (const auto& [guid, count] : data->DefenderUnitsAmount)
        if (Entry entry = FirstEntry(_config, [&](const UnitBattleSimulationData& e) {
                return e.Defender() != nullptr && e.Defender()->Guid() == guid;
            }))
            _defenderUnitsAmount[entry] = count;
    bool filled = false;
    for (const auto& [title, stored] : data->UnitStats)
        if (Entry entry =
                FirstEntry(_config, [&](const UnitBattleSimulationData& e) { return e.Title() == title; })) {
            UnitBattleSimulationStats stats = stored;
            // The call stands before the || so that it runs for each entry found. With the flag
            // first, one filled entry would stop the filling of those after it.
            filled = InitializeMissingStatsFromData(stats, *entry) || filled;
            _unitStats[entry] = stats;
        }
    // Set before the save below, which writes _timeScale; otherwise the stored speed would be
    // replaced by the one from before the load.
    SetTimeScale(data->TimeScale);
    _isLoading = true;
    if (filled)
        SaveAllData();
}

void BattleSimulationSystem::SetupConfigData() {
    // After a successful load the zero counts and default stats would overwrite what was read.
    if (_isLoading)
        return;
    for (const UnitBattleSimulationData& entry : _config.Units()) {
        _attackerUnitsAmount[&entry] = 0;
        _defenderUnitsAmount[&entry] = 0;
        _unitStats[&entry] = CreateDefaultStats(entry);
    }
}

int BattleSimulationSystem::TargetFrameRateFor(float timeScale) {
    return Loop::TargetFrameRateFor(timeScale);
}

float BattleSimulationSystem::FixedStepFor(float timeScale) {
    return Loop::FixedStepFor(timeScale);
}

void BattleSimulationSystem::SetTimeScale(float value) {
    // The value is taken as given; a stored one has been through the range test in Parse. Without
    // a loop only the time service is told.
    _timeScale = value;
    TimeService::SetTimeScale(value);
    if (_loop != nullptr)
        _loop->PaceFor(value);
}

void BattleSimulationSystem::SaveAllData() {
    BattleSimulationPrefsData data;
    // An entry without a unit has no guid to be stored under, so its count is left out. Stats go
    // by title and need no unit.
    for (const auto& [entry, count] : _attackerUnitsAmount)
        if (entry->Attacker() != nullptr)
            data.AttackerUnitsAmount[entry->Attacker()->Guid()] = count;
    for (const auto& [entry, count] : _defenderUnitsAmount)
        if (entry->Defender() != nullptr)
            data.DefenderUnitsAmount[entry->Defender()->Guid()] = count;
    for (const auto& [entry, stats] : _unitStats)
        data.UnitStats[entry->Title()] = stats;
    data.TimeScale = _timeScale;
    // The preferences write themselves through at every change.
    _preferences.SetString(PREFS_KEY, data.ToJson());
}

UnitBattleSimulationStats BattleSimulationSystem::CreateDefaultStats(const UnitBattleSimulationData& entry) {
    UnitBattleSimulationStats stats;
    // Fallback numbers, replaced wherever the attacker's data holds a value: with an HP of 250 and
    // no SPEED, HealthPoints becomes 250 and MoveSpeed stays 2. AttackCooldown is not among the
    // values taken from the data, so it stays 1.
    stats.AttackDamage = 10;
    stats.AttackCooldown = 1;
    stats.AttackSpeed = 0;
    stats.AttackRange = 1;
    stats.HealthPoints = 100;
    stats.MoveSpeed = 2;
    stats.AttackRadius = 1;
    InitializeStatsFromData(stats, entry);
    return stats;
}

namespace {

// Writes each value the attacker unit's data holds through `write`; true when any was written.
template <class Write>
bool FromAttackerData(UnitBattleSimulationStats& stats, const UnitBattleSimulationData& entry, Write write) {
    // The attacker is the one source for the entry's stats; without it they stay as they were.
    const UnitData* unit = entry.Attacker();
    if (unit == nullptr)
        return false;
    bool written = false;
    if (const AbilityData* ability = unit->MainAbility()) {
        const auto& abilityStats = ability->FloatStats();
        auto take = [&](AbilityStatType type, float UnitBattleSimulationStats::*field, bool isSpeed) {
            // The write stands before the flag so that it is called for each value found, even
            // after an earlier one was written.
            if (const auto found = abilityStats.find(type); found != abilityStats.end())
                written = write(stats.*field, found->second, isSpeed) || written;
        };
        take(AbilityStatType::ATTACK_SPEED, &UnitBattleSimulationStats::AttackSpeed, true);
        take(AbilityStatType::CAST_RANGE, &UnitBattleSimulationStats::AttackRange, false);
        take(AbilityStatType::RADIUS, &UnitBattleSimulationStats::AttackRadius, false);
    }
    const auto& unitStats = unit->Stats();
    auto take = [&](UnitStatType type, float UnitBattleSimulationStats::*field) {
        if (const auto found = unitStats.find(type); found != unitStats.end())
            written = write(stats.*field, found->second, false) || written;
    };
    take(UnitStatType::DAMAGE, &UnitBattleSimulationStats::AttackDamage);
    take(UnitStatType::HP, &UnitBattleSimulationStats::HealthPoints);
    take(UnitStatType::SPEED, &UnitBattleSimulationStats::MoveSpeed);
    return written;
}

}  // namespace

void BattleSimulationSystem::InitializeStatsFromData(UnitBattleSimulationStats& stats,
                                                     const UnitBattleSimulationData& entry) {
    // Overwrites whatever the field held, zero or not. The result is not needed, as the caller has
    // just made these stats.
    FromAttackerData(stats, entry, [](float& field, float value, bool) {
        field = value;
        return true;
    });
}

bool BattleSimulationSystem::InitializeMissingStatsFromData(UnitBattleSimulationStats& stats,
                                                            const UnitBattleSimulationData& entry) {
    return FromAttackerData(stats, entry, [](float& field, float value, bool isSpeed) {
        // A field of 0 counts as missing: a stored HealthPoints of 80 stays, while a stored 0
        // takes the data's value. An attack speed of 0 or less is not taken, so it does not cause
        // a save by itself.
        if (field != 0 || (isSpeed && value <= 0))
            return false;
        field = value;
        return true;
    });
}

}  // namespace quorvane
