/*
 * Works out one hero's power from its level multipliers, its modifiers and its unlocked cards.
 * Calculate gathers damage, health and castle bonus into HeroPowerParts, lets AddModifier sort
 * each modifier by its dynamic type, and combines the parts at the end. Modifiers are only read
 * here, never applied, and those carried by the cards do not count.
 */
#include "meta/stats/hero_meta_power_calculator.h"

#include "defs/stats/player_stat_config.h"
#include "meta/stats/group_stat_modifiers.h"
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/power_formula.h"
#include "meta/stats/stat_sources.h"
#include "meta/stats/total_stat_modifiers.h"

#include <algorithm>

namespace quorvane {
namespace {

struct HeroPowerParts {
    float damage = 0;
    float health = 0;
    float castleBonus = 0;

    // Stats other than damage and health have no weight in the power and are dropped.
    void AddUnitMultiplier(UnitStatType stat, float value) {
        if (stat == UnitStatType::DAMAGE)
            damage += value;
        else if (stat == UnitStatType::HP)
            health += value;
    }
};

// Kinds that reach only part of the army count for half.
void AddModifier(HeroPowerParts& parts, const BaseModifier& modifier, float baseHealth) {
    // A kind with no branch here, such as UnitGroupAddStatModifier, adds nothing.
    if (const auto* unit = dynamic_cast<const UnitMultiplyStatModifier*>(&modifier)) {
        parts.AddUnitMultiplier(unit->GetUnitStatType(), unit->GetValue());
    } else if (const auto* all = dynamic_cast<const GlobalUnitAndTowerMultiplyStatModifier*>(&modifier)) {
        parts.AddUnitMultiplier(all->StatType(), all->Value());
    } else if (const auto* towers = dynamic_cast<const GlobalTowerMultiplyStatModifier*>(&modifier)) {
        parts.AddUnitMultiplier(towers->StatType(), towers->Value() * 0.5f);
    } else if (const auto* group = dynamic_cast<const UnitGroupMultiplyStatModifier*>(&modifier)) {
        parts.AddUnitMultiplier(group->StatType(), group->Value() * 0.5f);
    } else if (const auto* add = dynamic_cast<const PlayerAddStatModifier*>(&modifier)) {
        // One point of castle health is worth 10 power. With a base health of 100, a reduction of
        // 0.2 equals 0.2 * 100 / 0.8 = 25 more health, so 250 power. At 1 or above the divisor
        // would be zero or negative, so such a value adds nothing.
        const float value = add->GetValue();
        if (add->GetPlayerStatType() == PlayerStatType::HEALTH_POINT)
            parts.castleBonus += value * 10;
        // A reduction v makes the castle last as long as 1 / (1 - v) times its health.
        else if (add->GetPlayerStatType() == PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT && value < 1)
            parts.castleBonus += value * baseHealth / (1 - value) * 10;
    } else if (const auto* multiply = dynamic_cast<const PlayerMultiplyStatModifier*>(&modifier)) {
        if (multiply->GetPlayerStatType() == PlayerStatType::HEALTH_POINT)
            parts.castleBonus += baseHealth * multiply->GetPercent() * 10;
    }
}

}  // namespace

int HeroMetaPowerCalculator::Calculate(const HeroStats& hero, const PlayerStatConfig& playerStatConfig) {
    const float baseHealth = BaseCastleHealth(playerStatConfig);
    HeroPowerParts parts;
    parts.damage = Entry(hero.unitStatMultipliers, UnitStatType::DAMAGE);
    parts.health = Entry(hero.unitStatMultipliers, UnitStatType::HP);
    for (const BaseModifier* modifier : hero.modifiers)
        if (modifier != nullptr)
            AddModifier(parts, *modifier, baseHealth);

    CardMultiplierSum cards;
    for (const CardStats& card : hero.cards)
        if (card.unlocked)
            cards.Add(card);
    // Damage 0.5 and health 0.5 give 1.5 * 1.5 * 100 = 225 before the cards. Both factors are
    // floored at 1, so penalties cannot take the army's part below 100; the castle bonus is added
    // outside them and is not multiplied.
    const float power = std::max(1.0f, (1 + parts.damage) * (1 + parts.health)) * 100.0f *
                            std::max(1.0f, cards.Multiplier()) +
                        parts.castleBonus;
    return TruncatePower(power);
}

}  // namespace quorvane
