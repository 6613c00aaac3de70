/*
 * Writes castle bonuses to the player repository and words them for display. Additions change the
 * stat at once, while multiplier fractions are only summed until the repository's ApplyMultipliers
 * runs, so a multiplier also covers additions that come after it.
 */
#include "meta/stats/player_stat_modifiers.h"

#include "defs/stats/stat_descriptions.h"
#include "meta/stats/modifier_text.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"

namespace quorvane {

void PlayerAddStatModifier::Apply(StaticStatSystem& system) const {
    system.PlayerStats().IncreaseValue(_playerStatType, _value);
}
std::string PlayerAddStatModifier::GetDescription() const {
    // The damage reduction is a fraction; the other castle stats are points.
    if (_playerStatType == PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT)
        return ToDescription(_playerStatType) + ": " + SignedWhole(Percent(_value)) + "%";
    return ToDescription(_playerStatType) + ": " + SignedWhole(_value);
}

void PlayerMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    system.PlayerStats().IncreaseMultiplier(_playerStatType, _percent);
}
std::string PlayerMultiplyStatModifier::GetDescription() const {
    // A fraction whatever the stat, so no case is needed: 0.1 reads +10%.
    return ToDescription(_playerStatType) + ": " + SignedWhole(Percent(_percent)) + "%";
}

}  // namespace quorvane
