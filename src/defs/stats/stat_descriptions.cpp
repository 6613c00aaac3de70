/*
 * Turns stat keys into player-facing labels and sorts them into the groups that screens lay out
 * differently. Each ToDescription overload tries its own table of short labels first and falls
 * back to ToReadableString, which builds words from the enumerator's name. The group tests and
 * feature titles are separate switches over the same keys, so a new stat may need an entry in
 * several of them. Nothing here keeps state, so calls may come in any order.
 */
#include "defs/stats/stat_descriptions.h"

#include <boost/describe/enum_to_string.hpp>

#include <cctype>

namespace quorvane {
namespace {

using enum AbilityStatType;

// Words split at "_", each lower case with a capital first letter. A value outside the enumeration has
// no name, and reads as its code.
template <class E>
std::string Readable(E value) {
    // The null default tells an undescribed value apart from a named one. Such a value, say 999
    // read from old content, then reads "999" instead of an empty label.
    const char* name = boost::describe::enum_to_string(value, nullptr);
    if (name == nullptr)
        return std::to_string(static_cast<int>(value));
    std::string text;
    bool wordStart = true;
    // An underscore adds no letter; it only marks that the next character starts a word.
    // "MOVE_SPEED" becomes "Move", a space, then "Speed".
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c == '_') {
            // Leading and doubled underscores add no extra space: "_A__B" reads "A B".
            if (!text.empty() && text.back() != ' ')
                text += ' ';
            wordStart = true;
            continue;
        }
        // std::toupper and std::tolower take an int that must fit unsigned char or be EOF, so a
        // negative char has to be converted first.
        const auto letter = static_cast<unsigned char>(*c);
        text += static_cast<char>(wordStart ? std::toupper(letter) : std::tolower(letter));
        wordStart = false;
    }
    // A trailing underscore has already added its space by the time the name ends, so it is taken
    // off here.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

std::string ToReadableString(PlayerStatType type) {
    return Readable(type);
}
std::string ToReadableString(UnitStatType type) {
    return Readable(type);
}
std::string ToReadableString(AbilityStatType type) {
    return Readable(type);
}

// Two keys read as armor and differ only in the first word: ARMOR is "Wall Armor", the damage
// reduction percentage "Castle Armor". Keys without a case leave the switch and reach the fallback
// below it.
std::string ToDescription(PlayerStatType type) {
    switch (type) {
        case PlayerStatType::HEALTH_POINT:
            return "Castle HP";
        case PlayerStatType::ARMOR:
            return "Wall Armor";
        case PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT:
            return "Castle Armor";
    }
    return ToReadableString(type);
}

// Labels are for display and cannot serve as keys: DAMAGE reads "ATK" and HEAL_AMOUNT "Heal" both
// here and in the ability overload. The percentage keys carry no percent sign in their label, so
// the number's text has to supply it.
std::string ToDescription(UnitStatType type) {
    switch (type) {
        case UnitStatType::HP:
            return "HP";
        case UnitStatType::REGENERATION_PERCENT:
            return "Regen";
        case UnitStatType::SPEED:
            return "Move Speed";
        case UnitStatType::DAMAGE:
            return "ATK";
        case UnitStatType::RANGE_DAMAGE_REDUCTION_PERCENT:
            return "Range Reduction";
        case UnitStatType::DAMAGE_REFLECTION_PERCENT:
            return "Reflection ATK";
        case UnitStatType::REFLECTION_STUN_DURATION:
            return "Reflect Stun";
        case UnitStatType::HEAL_AMOUNT:
            return "Heal";
        case UnitStatType::DAMAGE_REDUCTION_PERCENT:
            return "Damage Reduction";
        case UnitStatType::REVIVE_CHANCE:
            return "Revive Chance";
        case UnitStatType::REVIVE_HEALTH_PERCENT:
            return "Revive HP";
        case UnitStatType::UNITS_AMOUNT:
            return "Units";
        case UnitStatType::DEATHS_REQUIRED:
            return "Deaths Required";
        default:
            return ToReadableString(type);
    }
}

// The bare case names come from the using enum declaration above, which is why DAMAGE here means
// the ability's and the unit overload spells out UnitStatType.
std::string ToDescription(AbilityStatType type) {
    switch (type) {
        case ATTACK_SPEED:
            return "ATK Speed";
        case DURATION:
            return "Ability Duration";
        case DAMAGE:
            return "ATK";
        case RADIUS:
            return "Ability Radius";
        case SCALE:
            return "Size";
        case RELEASE_AMOUNT:
            return "Releases";
        case CAST_RANGE:
            return "ATK Distance";
        case TARGETS_AMOUNT:
            return "Targets";
        case SPAWN_AMOUNT:
            return "Spawn Amount";
        case ROCKETS:
            return "Rockets";
        case DAMAGE_CRIT_MULTIPLIER:
            return "Crit Multiplier";
        case DAMAGE_CRIT_CHANCE:
            return "Crit Chance";
        case PENETRATION:
            return "Penetration";
        case BOUNCE_AMOUNT:
            return "Bounces";
        case JUMP_DAMAGE_BONUS:
            return "DMG per jump";
        case IMPACT_EXPLOSION_RADIUS:
            return "Explosion Radius";
        case IMPACT_EXPLOSION_DAMAGE_PERCENT:
            return "Explosion Damage";
        case BOSS_DAMAGE_MULTIPLIER:
            return "Boss DMG";
        case BEAM_WIDTH:
            return "Beam Width";
        case BURNING_GROUND_DAMAGE_PERCENT:
            return "Burning Ground DMG";
        case BURNING_GROUND_DURATION:
            return "Burning Ground Duration";
        case SHADOWSTEP_CRIT_MULTIPLIER:
            return "Shadowstep Crit";
        case SHADOWSTEP_DURATION:
            return "Shadowstep Duration";
        case FOCUS_FIRE_DAMAGE_PER_HIT:
            return "Focus Fire DMG per hit";
        case FOCUS_FIRE_MAX_BONUS:
            return "Focus Fire Max DMG";
        case CLEAVE_DAMAGE_PERCENT:
            return "Cleave DMG";
        case CLEAVE_RADIUS:
            return "Cleave Radius";
        case HEAL_AMOUNT:
            return "Heal";
        case DEBUFF_STUN_DURATION:
            return "Stun";
        case DEBUFF_FIRE_DAMAGE_PER_TICK_PERCENT:
            return "Burn Damage";
        // A key without a short label is still readable: DEBUFF_SLOW_DOWN_POWER has no case and
        // reads "Debuff Slow Down Power". A new enumerator therefore gets a label without any
        // change here.
        default:
            return ToReadableString(type);
    }
}

// Membership is listed by hand because names do not settle it: JUMP_DAMAGE_BONUS and
// DEBUFF_SLOW_DOWN_POWER count as percentages without saying PERCENT. A stat that is not listed
// counts as a plain number, with no error to show that it was left out.
bool IsPercentStat(AbilityStatType type) {
    switch (type) {
        case LIFESTEAL:
        case DAMAGE_CRIT_MULTIPLIER:
        case DAMAGE_CRIT_CHANCE:
        case JUMP_DAMAGE_BONUS:
        case IMPACT_EXPLOSION_DAMAGE_PERCENT:
        case BOSS_DAMAGE_MULTIPLIER:
        case BURNING_GROUND_DAMAGE_PERCENT:
        case SHADOWSTEP_CRIT_MULTIPLIER:
        case FOCUS_FIRE_DAMAGE_PER_HIT:
        case FOCUS_FIRE_MAX_BONUS:
        case CLEAVE_DAMAGE_PERCENT:
        case DEBUFF_SLOW_DOWN_POWER:
        case DEBUFF_FIRE_DAMAGE_PER_TICK_PERCENT:
            return true;
        default:
            return false;
    }
}

// Five pairs, in the order explosion, burning ground, shadowstep, focus fire and cleave. Both
// halves must be listed, or one of them would be treated as an ordinary stat. This is independent
// of IsPercentStat: CLEAVE_DAMAGE_PERCENT is in both groups, CLEAVE_RADIUS only in this one.
bool IsFeatureStat(AbilityStatType type) {
    switch (type) {
        case IMPACT_EXPLOSION_RADIUS:
        case IMPACT_EXPLOSION_DAMAGE_PERCENT:
        case BURNING_GROUND_DAMAGE_PERCENT:
        case BURNING_GROUND_DURATION:
        case SHADOWSTEP_CRIT_MULTIPLIER:
        case SHADOWSTEP_DURATION:
        case FOCUS_FIRE_DAMAGE_PER_HIT:
        case FOCUS_FIRE_MAX_BONUS:
        case CLEAVE_DAMAGE_PERCENT:
        case CLEAVE_RADIUS:
            return true;
        default:
            return false;
    }
}

// The one unit feature: the chance to revive and the health revived with.
bool IsFeatureStat(UnitStatType type) {
    return type == UnitStatType::REVIVE_CHANCE || type == UnitStatType::REVIVE_HEALTH_PERCENT;
}

// An empty result does not mean that the stat is outside a feature:
// IMPACT_EXPLOSION_DAMAGE_PERCENT passes IsFeatureStat but has no title, since its partner
// IMPACT_EXPLOSION_RADIUS carries it. The views point at string literals, so they stay valid for
// the whole program.
std::optional<std::string_view> GetFeatureTitle(AbilityStatType type) {
    switch (type) {
        case IMPACT_EXPLOSION_RADIUS:
            return "Explosive Hits";
        case BURNING_GROUND_DAMAGE_PERCENT:
            return "Burning Ground";
        case SHADOWSTEP_CRIT_MULTIPLIER:
            return "Shadowstep";
        case FOCUS_FIRE_DAMAGE_PER_HIT:
            return "Focus Fire";
        case CLEAVE_DAMAGE_PERCENT:
            return "Cleave";
        default:
            return std::nullopt;
    }
}

// REVIVE_HEALTH_PERCENT gets no title, so the pair shows "Undying" once.
std::optional<std::string_view> GetFeatureTitle(UnitStatType type) {
    if (type == UnitStatType::REVIVE_CHANCE)
        return "Undying";
    return std::nullopt;
}

}  // namespace quorvane
