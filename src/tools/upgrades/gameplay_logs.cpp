/*
 * Maps each kind of measurement to its declared name through a table indexed by the enum's number.
 */
#include "tools/upgrades/gameplay_logs.h"

#include <array>

namespace quorvane {

const char* PowerLogTypeName(PowerLogType type) {
    // The order must follow the enum's values, since the position is the lookup key. A new kind
    // needs its name here and a higher kPowerLogTypeCount; raising the count alone would leave a
    // null pointer at the end.
    static constexpr std::array<const char*, kPowerLogTypeCount> names = {"WAVE_DURATION",
                                                                          "UNITS_HEALTH_PERCENT",
                                                                          "CASTLE_HEALTH",
                                                                          "PLAYER_UNITS_POWER",
                                                                          "WAS_FORCE_SKIPPED",
                                                                          "PLAYER_UNITS_INITIAL_HP",
                                                                          "PLAYER_UNITS_REMAINING_HP",
                                                                          "PLAYER_UNITS_DAMAGE_TAKEN",
                                                                          "ENEMY_SURVIVAL_PERCENT",
                                                                          "STAKE_TOKENS_PROVIDED",
                                                                          "UNLOCKED_GRID_SLOTS",
                                                                          "CARDS_IN_HAND"};
    const int index = static_cast<int>(type);
    // A number outside the enum, such as 12 cast to the type, yields an empty string instead of
    // reading past the table.
    return index >= 0 && index < kPowerLogTypeCount ? names[static_cast<std::size_t>(index)] : "";
}

}  // namespace quorvane
