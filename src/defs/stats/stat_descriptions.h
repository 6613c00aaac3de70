#pragma once
// The labels that the interface shows for stat keys, and the key groups that the card screens treat
// apart: stats shown as percentages, and the stats that belong to a named ability or unit feature.

#include "defs/stats/stat_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

std::string ToDescription(PlayerStatType type);
std::string ToDescription(UnitStatType type);
std::string ToDescription(AbilityStatType type);

// The key's name as words: DEBUFF_STUN_CHANCE reads "Debuff Stun Chance".
std::string ToReadableString(PlayerStatType type);
std::string ToReadableString(UnitStatType type);
std::string ToReadableString(AbilityStatType type);

bool IsPercentStat(AbilityStatType type);

// A feature's stats come in pairs; only the first of each pair carries the feature's title.
bool IsFeatureStat(AbilityStatType type);
bool IsFeatureStat(UnitStatType type);
std::optional<std::string_view> GetFeatureTitle(AbilityStatType type);
std::optional<std::string_view> GetFeatureTitle(UnitStatType type);

}  // namespace quorvane
