/*
 * Seeds an ability's base damage and heal amount from the owner's stats and rewrites them when
 * those change. The callbacks capture this object, so their connections are kept as its members.
 */
#include "battle/abilities/shared_ability.h"

#include "core/values/stat_value.h"

namespace quorvane {

void SharedAbility::InitializeDamage(StatValue& damageValue) {
    // A final damage of 0 counts as having none of its own.
    if (_stats.GetFinalStat(AbilityStatType::DAMAGE, 0).Value() == 0)
        _stats.SetBaseStat(AbilityStatType::DAMAGE, damageValue.Value());
    _damageChanged = damageValue.OnValueChanged.Connect(
        [this](StatValue& value) { _stats.SetBaseStat(AbilityStatType::DAMAGE, value.Value()); });
}

// Unlike damage, the owner's heal amount replaces the base value without a check.
void SharedAbility::InitializeHealAmount(StatValue& healAmountValue) {
    _stats.SetBaseStat(AbilityStatType::HEAL_AMOUNT, healAmountValue.Value());
    _healAmountChanged = healAmountValue.OnValueChanged.Connect(
        [this](StatValue& value) { _stats.SetBaseStat(AbilityStatType::HEAL_AMOUNT, value.Value()); });
}

}  // namespace quorvane
