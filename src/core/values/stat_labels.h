#pragma once
// The labels players read for the stat keys, and which stats are percentages or name an ability feature.
// The stat enumerations are the definitions' own; these functions go by the enumeration value's name
// ("DAMAGE_CRIT_CHANCE"), so that the definitions can answer for their enumerations without a table of
// their own. A name with no label of its own reads as its words: "DEBUFF_STUN_CHANCE" is "Debuff Stun
// Chance".

#include <boost/describe/enum_to_string.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

std::string ToReadableString(std::string_view enumName);

template <class Enum>
std::string ToReadableString(Enum value) {
    return ToReadableString(std::string_view(boost::describe::enum_to_string(value, "")));
}

std::string PlayerStatDescription(std::string_view name);
std::string UnitStatDescription(std::string_view name);
std::string AbilityStatDescription(std::string_view name);

bool IsPercentAbilityStat(std::string_view name);
bool IsFeatureAbilityStat(std::string_view name);
bool IsFeatureUnitStat(std::string_view name);
// The feature's title on the first stat of its pair; none on every other stat.
std::optional<std::string> AbilityFeatureTitle(std::string_view name);
std::optional<std::string> UnitFeatureTitle(std::string_view name);

}  // namespace quorvane
