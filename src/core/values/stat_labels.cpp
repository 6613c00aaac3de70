/*
 * Turns the names of stat enumerators into display text, and tells which ability stats are
 * percentages and which stats belong to a titled feature. A description is looked up in the table
 * of its family first; a name without a row is made readable from its own letters, so a new stat
 * still gets a text. Names are matched exactly, case included, so a renamed enumerator must be
 * renamed in these tables too. Nothing here keeps state between calls.
 */
#include "core/values/stat_labels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace quorvane {
namespace {

using Label = std::pair<std::string_view, std::string_view>;

// A row is needed only where the spelled-out name will not do: without its row, HEALTH_POINT would
// read "Health Point".
constexpr std::array kPlayerLabels{
    Label{"HEALTH_POINT", "Castle HP"},
    Label{"ARMOR", "Wall Armor"},
    Label{"CASTLE_DAMAGE_REDUCTION_PERCENT", "Castle Armor"},
};

// HP has a row although its label equals its name, because the fallback lowers every letter after
// the first and would give "Hp".
constexpr std::array kUnitLabels{
    Label{"HP", "HP"},
    Label{"REGENERATION_PERCENT", "Regen"},
    Label{"SPEED", "Move Speed"},
    Label{"DAMAGE", "ATK"},
    Label{"RANGE_DAMAGE_REDUCTION_PERCENT", "Range Reduction"},
    Label{"DAMAGE_REFLECTION_PERCENT", "Reflection ATK"},
    Label{"REFLECTION_STUN_DURATION", "Reflect Stun"},
    Label{"HEAL_AMOUNT", "Heal"},
    Label{"DAMAGE_REDUCTION_PERCENT", "Damage Reduction"},
    Label{"REVIVE_CHANCE", "Revive Chance"},
    Label{"REVIVE_HEALTH_PERCENT", "Revive HP"},
    Label{"UNITS_AMOUNT", "Units"},
    Label{"DEATHS_REQUIRED", "Deaths Required"},
};

// Not every ability stat has a row: LIFESTEAL falls through to "Lifesteal" and
// DEBUFF_SLOW_DOWN_POWER to "Debuff Slow Down Power". Keys should stay unique within the table, as
// the lookup stops at the first match.
constexpr std::array kAbilityLabels{
    Label{"ATTACK_SPEED", "ATK Speed"},
    Label{"DURATION", "Ability Duration"},
    Label{"DAMAGE", "ATK"},
    Label{"RADIUS", "Ability Radius"},
    Label{"SCALE", "Size"},
    Label{"RELEASE_AMOUNT", "Releases"},
    Label{"CAST_RANGE", "ATK Distance"},
    Label{"TARGETS_AMOUNT", "Targets"},
    Label{"SPAWN_AMOUNT", "Spawn Amount"},
    Label{"ROCKETS", "Rockets"},
    Label{"DAMAGE_CRIT_MULTIPLIER", "Crit Multiplier"},
    Label{"DAMAGE_CRIT_CHANCE", "Crit Chance"},
    Label{"PENETRATION", "Penetration"},
    Label{"BOUNCE_AMOUNT", "Bounces"},
    Label{"JUMP_DAMAGE_BONUS", "DMG per jump"},
    Label{"IMPACT_EXPLOSION_RADIUS", "Explosion Radius"},
    Label{"IMPACT_EXPLOSION_DAMAGE_PERCENT", "Explosion Damage"},
    Label{"BOSS_DAMAGE_MULTIPLIER", "Boss DMG"},
    Label{"BEAM_WIDTH", "Beam Width"},
    Label{"BURNING_GROUND_DAMAGE_PERCENT", "Burning Ground DMG"},
    Label{"BURNING_GROUND_DURATION", "Burning Ground Duration"},
    Label{"SHADOWSTEP_CRIT_MULTIPLIER", "Shadowstep Crit"},
    Label{"SHADOWSTEP_DURATION", "Shadowstep Duration"},
    Label{"FOCUS_FIRE_DAMAGE_PER_HIT", "Focus Fire DMG per hit"},
    Label{"FOCUS_FIRE_MAX_BONUS", "Focus Fire Max DMG"},
    Label{"CLEAVE_DAMAGE_PERCENT", "Cleave DMG"},
    Label{"CLEAVE_RADIUS", "Cleave Radius"},
    Label{"HEAL_AMOUNT", "Heal"},
    Label{"DEBUFF_STUN_DURATION", "Stun"},
    Label{"DEBUFF_FIRE_DAMAGE_PER_TICK_PERCENT", "Burn Damage"},
};

// A list of its own, because the name does not settle the matter: DAMAGE_CRIT_CHANCE is a
// percentage without saying so. The size is written out and must change along with the entries.
constexpr std::array<std::string_view, 13> kPercentAbilityStats{
    "LIFESTEAL",
    "DAMAGE_CRIT_MULTIPLIER",
    "DAMAGE_CRIT_CHANCE",
    "JUMP_DAMAGE_BONUS",
    "IMPACT_EXPLOSION_DAMAGE_PERCENT",
    "BOSS_DAMAGE_MULTIPLIER",
    "BURNING_GROUND_DAMAGE_PERCENT",
    "SHADOWSTEP_CRIT_MULTIPLIER",
    "FOCUS_FIRE_DAMAGE_PER_HIT",
    "FOCUS_FIRE_MAX_BONUS",
    "CLEAVE_DAMAGE_PERCENT",
    "DEBUFF_SLOW_DOWN_POWER",
    "DEBUFF_FIRE_DAMAGE_PER_TICK_PERCENT",
};

// The two stats of each ability feature, the first carrying the feature's title.
constexpr std::array kAbilityFeatures{
    std::array<std::string_view, 3>{"IMPACT_EXPLOSION_RADIUS", "IMPACT_EXPLOSION_DAMAGE_PERCENT",
                                    "Explosive Hits"},
    std::array<std::string_view, 3>{"BURNING_GROUND_DAMAGE_PERCENT", "BURNING_GROUND_DURATION",
                                    "Burning Ground"},
    std::array<std::string_view, 3>{"SHADOWSTEP_CRIT_MULTIPLIER", "SHADOWSTEP_DURATION", "Shadowstep"},
    std::array<std::string_view, 3>{"FOCUS_FIRE_DAMAGE_PER_HIT", "FOCUS_FIRE_MAX_BONUS", "Focus Fire"},
    std::array<std::string_view, 3>{"CLEAVE_DAMAGE_PERCENT", "CLEAVE_RADIUS", "Cleave"},
};

// A template over the length, since the tables differ in size. The rows are scanned from the top,
// and the label is copied into a string that the caller owns.
template <std::size_t N>
std::string Describe(const std::array<Label, N>& labels, std::string_view name) {
    for (const auto& [key, label] : labels)
        if (key == name)
            return std::string(label);
    return ToReadableString(name);
}

}  // namespace

// Makes words out of an enumerator's name: BEAM_WIDTH becomes "Beam Width". Underscores at the
// ends or in a row leave no stray spaces, so "__MOVE__SPEED_" gives "Move Speed", and a name of
// underscores alone gives an empty string.
std::string ToReadableString(std::string_view enumName) {
    std::string text;
    bool wordStart = true;
    for (const char c : enumName) {
        if (c == '_') {
            // A space is added only after a word, which drops leading underscores and folds
            // doubled ones into one space.
            if (!text.empty() && text.back() != ' ')
                text += ' ';
            wordStart = true;
            continue;
        }
        // The character functions are defined only for unsigned char values and EOF, so a plain
        // char that is negative must be converted first.
        const auto byte = static_cast<unsigned char>(c);
        text += static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
        wordStart = false;
    }
    // A trailing underscore has already added its space by now, and it is taken off here.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string PlayerStatDescription(std::string_view name) {
    return Describe(kPlayerLabels, name);
}
std::string UnitStatDescription(std::string_view name) {
    return Describe(kUnitLabels, name);
}
std::string AbilityStatDescription(std::string_view name) {
    return Describe(kAbilityLabels, name);
}

bool IsPercentAbilityStat(std::string_view name) {
    return std::find(kPercentAbilityStats.begin(), kPercentAbilityStats.end(), name) !=
           kPercentAbilityStats.end();
}

bool IsFeatureAbilityStat(std::string_view name) {
    // Either stat of a pair counts, so CLEAVE_RADIUS is a feature stat as much as
    // CLEAVE_DAMAGE_PERCENT. The third element is the title and is not compared.
    return std::any_of(kAbilityFeatures.begin(), kAbilityFeatures.end(),
                       [&](const auto& feature) { return feature[0] == name || feature[1] == name; });
}

std::optional<std::string> AbilityFeatureTitle(std::string_view name) {
    for (const auto& feature : kAbilityFeatures)
        if (feature[0] == name)
            return std::string(feature[2]);
    return std::nullopt;
}

// Units have a single feature, written out here instead of in a table. Its title hangs on
// REVIVE_CHANCE alone in UnitFeatureTitle, so the two functions must be changed together.
bool IsFeatureUnitStat(std::string_view name) {
    return name == "REVIVE_CHANCE" || name == "REVIVE_HEALTH_PERCENT";
}

std::optional<std::string> UnitFeatureTitle(std::string_view name) {
    if (name == "REVIVE_CHANCE")
        return "Undying";
    return std::nullopt;
}

}  // namespace quorvane
