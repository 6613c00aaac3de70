#pragma once
// How effect components read the stats of the ability their object serves: the live value of the shared
// stats, created with the named default when the ability has none yet. An object whose ability has ended
// reads the default.

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/shared_ability.h"
#include "core/values/stat_value.h"

namespace quorvane {

inline StatValue* FinalStatValue(AbilityObject& object, AbilityStatType stat, float defaultValue) {
    Ability* ability = object.Ability();
    return ability ? &ability->Shared().AbilityStats().GetFinalStat(stat, defaultValue) : nullptr;
}

inline float FinalStatOf(AbilityObject& object, AbilityStatType stat, float defaultValue) {
    StatValue* value = FinalStatValue(object, stat, defaultValue);
    return value ? value->Value() : defaultValue;
}

}  // namespace quorvane
