#pragma once
// The battle sandbox's settings: per line-up entry how many attackers (enemy side) and defenders (player
// side) to field and the numbers both take, and the combat speed. They are kept in the preference
// "BattleSimulationData" of the sandbox's own data folder as indented JSON:
//
//   {"AttackerUnitsAmount": {guid: count}, "DefenderUnitsAmount": {guid: count},
//    "UnitStats": {title: {"AttackDamage": .., "AttackCooldown": .., "AttackSpeed": .., "AttackRange": ..,
//                          "HealthPoints": .., "MoveSpeed": .., "AttackRadius": ..}},
//    "TimeScale": number}
//
// Without the preference every entry starts with no units and numbers from its attacker unit's data. With
// it, only the entries it names are present (keys that match no entry are dropped), and stats stored as 0
// are filled from the unit data again, which saves the settings at once. A stored text that is not such a
// record is reported, kept beside the key as "BattleSimulationData.damaged", and read as no preference.
// The settings are saved when the settings panel closes and when the application goes to the background.

#include "battle/units/base_unit.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class ApplicationLifecycleService;
class BattleSimulationConfig;
class Loop;
class Preferences;
class UnitBattleSimulationData;

// The stored record, keyed by guids and titles as the preference holds it.
struct BattleSimulationPrefsData {
    OrderedMap<std::string, int> AttackerUnitsAmount;
    OrderedMap<std::string, int> DefenderUnitsAmount;
    OrderedMap<std::string, UnitBattleSimulationStats> UnitStats;
    float TimeScale = 1;

    // Null with the reason for a text that is not JSON or not an object (the text "null" is an empty
    // record). A member of the wrong type is skipped with a warning; a stats field left out reads 0.
    static std::optional<BattleSimulationPrefsData> Parse(std::string_view text, std::string& error);
    // Indented, members in the order above.
    std::string ToJson() const;
};

class BattleSimulationSystem {
  public:
    static constexpr const char* PREFS_KEY = "BattleSimulationData";
    using Entry = const UnitBattleSimulationData*;
    using CountMap = OrderedMap<Entry, int>;
    using StatsMap = OrderedMap<Entry, UnitBattleSimulationStats>;

    // The lifecycle notice and the loop are optional: without them nothing saves on leaving and only
    // the game speed follows the time scale.
    BattleSimulationSystem(const BattleSimulationConfig& config, Preferences& preferences,
                           ApplicationLifecycleService* lifecycle = nullptr, Loop* loop = nullptr);

    const BattleSimulationConfig& Config() const { return _config; }

    void Initialize();
    void SetupStorageData();
    void SetupConfigData();
    // The game speed, the frame-rate cap (60 a second at speed 1) and the physics step (0.02 s at speed 1,
    // shorter for faster games down to 0.01 s).
    void SetTimeScale(float value);
    void SaveAllData();

    // Fills the fields that are 0 from the entry's attacker unit (the attack speed only with a value
    // above 0); true when any was written.
    static bool InitializeMissingStatsFromData(UnitBattleSimulationStats& stats,
                                               const UnitBattleSimulationData& entry);
    static UnitBattleSimulationStats CreateDefaultStats(const UnitBattleSimulationData& entry);
    static void InitializeStatsFromData(UnitBattleSimulationStats& stats,
                                        const UnitBattleSimulationData& entry);
    static int TargetFrameRateFor(float timeScale);
    static float FixedStepFor(float timeScale);

    CountMap& AttackerUnitsAmount() { return _attackerUnitsAmount; }
    CountMap& DefenderUnitsAmount() { return _defenderUnitsAmount; }
    StatsMap& UnitStats() { return _unitStats; }
    float TimeScale() const { return _timeScale; }
    // The settings came from the preference.
    bool IsLoading() const { return _isLoading; }

  private:
    const BattleSimulationConfig& _config;
    Preferences& _preferences;
    ApplicationLifecycleService* _lifecycle;
    Loop* _loop;
    CountMap _attackerUnitsAmount;
    CountMap _defenderUnitsAmount;
    StatsMap _unitStats;
    float _timeScale = 1;
    bool _isLoading = false;
    Connection _background;
};

}  // namespace quorvane
