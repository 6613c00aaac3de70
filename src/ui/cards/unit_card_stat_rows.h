#pragma once
// Which numbers a unit card's popup shows for its building kind, and their values at a level: health and
// damage for a unit's camp, damage and attack speed for a tower, attack speed with damage or healing for
// a cast, the bonus of a buff that grows with the level. Kinds without numbers show none.

#include "defs/buildings/building_types.h"

#include <optional>
#include <string>

namespace quorvane {

class AbilityData;
class StaticStatSystem;
class UnitCardItemData;
class UnitCardProgressionResolver;

struct UnitCardStatRows {
    bool health = false, damage = false, attackSpeed = false, heal = false, value = false;
    bool Any() const { return health || damage || attackSpeed || heal || value; }
};

struct UnitCardStatValues {
    float health = 0, damage = 0, heal = 0, value = 0;
    std::string attackSpeed;
};

inline constexpr const char* SINGLE_CAST_STAT_TEXT = "Once";

// A number's authored base and its value with the card's level and every bonus the player holds.
struct StatChange {
    float base = 0, final = 0;
};
struct UnitCardStatChanges {
    StatChange health, damage, heal, value;
};
UnitCardStatChanges GetUnitCardStatChanges(const UnitCardItemData& data, int level,
                                           const UnitCardProgressionResolver& resolver,
                                           const StaticStatSystem& staticStats);

// A cast whose main ability heals.
bool IsHealCast(const UnitCardItemData& data);
const AbilityData* GetMainAbility(const UnitCardItemData& data);
UnitCardStatRows GetUnitCardStatRows(const UnitCardItemData& data);
UnitCardStatValues GetUnitCardStatValues(const UnitCardItemData& data, int level,
                                         const UnitCardProgressionResolver& resolver);
// "Once" for an aura, else the time between attacks: "0.5s", and "0s" without a positive speed.
std::string GetAttackSpeedText(const AbilityData* ability);
// Seconds with one decimal at most, halves rounded away from zero: "0.3s" for 0.25, "2s" for 2.
std::string FormatCooldownStat(float seconds);
// What kind of card the player holds: "Tower", "Unit", "Buff", ...
std::string GetBuildingKindText(BuildingType type);

}  // namespace quorvane
