#pragma once
// The battle sandbox's line-up (content/battle_simulation_configs/): entries that each pair an attacker
// unit, fielded on the enemy side, with a defender unit, fielded on the player side, under a title. The
// stored settings are keyed by the titles and the two units' guids, so each of the three is unique in one
// line-up.

#include "defs/units/unit_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;
struct ContentError;

class UnitBattleSimulationData {
  public:
    UnitBattleSimulationData() = default;
    UnitBattleSimulationData(std::string title, const UnitData* attacker, const UnitData* defender);

    const std::string& Title() const { return _title; }
    const UnitData* Attacker() const { return _attackerUnitData.Get(); }
    const UnitData* Defender() const { return _defenderUnitData.Get(); }

  private:
    std::string _title;
    Ref<UnitData> _attackerUnitData;
    Ref<UnitData> _defenderUnitData;
    BOOST_DESCRIBE_CLASS(UnitBattleSimulationData, (), (), (), (_title, _attackerUnitData, _defenderUnitData))
};

class BattleSimulationConfig {
  public:
    BattleSimulationConfig() = default;
    explicit BattleSimulationConfig(std::vector<UnitBattleSimulationData> units) : _units(std::move(units)) {}

    const std::string& Guid() const { return _guid; }
    const std::vector<UnitBattleSimulationData>& Units() const { return _units; }

  private:
    std::string _guid;
    std::vector<UnitBattleSimulationData> _units;
    BOOST_DESCRIBE_CLASS(BattleSimulationConfig, (), (), (), (_guid, _units))
};

void RegisterBattleSimulationKinds(KindRegistry& kinds);
// Each line-up's titles, attacker units and defender units are unique, and every entry names both units.
std::vector<ContentError> CheckBattleSimulationRules(const ContentDatabase& database);

}  // namespace quorvane
