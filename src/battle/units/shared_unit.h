#pragma once
// What all units of one kind from one source share: the definition, one live stat block, the shared data of
// its four abilities and how many of them a building fields. A stat change made here (a building's level-up,
// a neighbour bonus, an in-run upgrade) reaches every unit that uses it at once.

#include "battle/abilities/shared_ability.h"
#include "battle/spawning/units_amount_strategy.h"
#include "defs/units/unit_stats.h"

#include <memory>

namespace quorvane {

class UnitData;

class SharedUnit {
  public:
    explicit SharedUnit(const quorvane::UnitData& unitData) : _unitData(unitData) {}

    const quorvane::UnitData& UnitData() const { return _unitData; }
    quorvane::UnitStats& UnitStats() { return _unitStats; }

    SharedAbility* MainSharedAbility() const { return _main.get(); }
    SharedAbility* SecondarySharedAbility() const { return _secondary.get(); }
    SharedAbility* DeathSharedAbility() const { return _death.get(); }
    SharedAbility* OnDamageReceivedSharedAbility() const { return _onDamageReceived.get(); }

    void SetMainAbilityRuntimeData(std::unique_ptr<SharedAbility> shared) { _main = std::move(shared); }
    void SetSecondaryAbilityRuntimeData(std::unique_ptr<SharedAbility> shared) {
        _secondary = std::move(shared);
    }
    void SetDeathAbilityRuntimeData(std::unique_ptr<SharedAbility> shared) { _death = std::move(shared); }
    void SetOnDamageReceivedAbilityRuntimeData(std::unique_ptr<SharedAbility> shared) {
        _onDamageReceived = std::move(shared);
    }
    // How many units a building of this shared unit fields; none until the factory sets it.
    UnitsAmountStrategy* UnitsAmount() const { return _unitsAmount.get(); }
    void SetUnitsAmount(std::unique_ptr<UnitsAmountStrategy> strategy) { _unitsAmount = std::move(strategy); }

  private:
    const quorvane::UnitData& _unitData;
    quorvane::UnitStats _unitStats;
    std::unique_ptr<SharedAbility> _main;
    std::unique_ptr<SharedAbility> _secondary;
    std::unique_ptr<SharedAbility> _death;
    std::unique_ptr<SharedAbility> _onDamageReceived;
    // After the stats it reads, so that it goes first.
    std::unique_ptr<UnitsAmountStrategy> _unitsAmount;
};

}  // namespace quorvane
