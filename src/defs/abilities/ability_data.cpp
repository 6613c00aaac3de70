/*
 * Reads one authored stat through find, so a miss adds no entry.
 */
#include "defs/abilities/ability_data.h"

namespace quorvane {

float AbilityData::GetFloatStat(AbilityStatType stat) const {
    const auto it = _floatStats.find(stat);
    return it == _floatStats.end() ? 0.0f : it->second;
}

}  // namespace quorvane
