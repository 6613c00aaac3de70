#pragma once
// What all units of one kind from one source share: the definition, one live stat block and the shared
// data of its four abilities. A stat change made here (a building's level-up, a neighbour bonus, an in-run
// upgrade) reaches every unit that uses it at once.

#include "battle/abilities/shared_ability.h"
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

  private:
    const quorvane::UnitData& _unitData;
    quorvane::UnitStats _unitStats;
    std::unique_ptr<SharedAbility> _main;
    std::unique_ptr<SharedAbility> _secondary;
    std::unique_ptr<SharedAbility> _death;
    std::unique_ptr<SharedAbility> _onDamageReceived;
};

}  // namespace quorvane
