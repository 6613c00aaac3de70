/*
 * Decides which numbers a unit card shows and works out their values. GetUnitCardStatRows picks
 * the rows from the building kind, GetUnitCardStatValues fills the numbers at a level through the
 * resolver, and GetUnitCardStatChanges sets the authored base against the value with the level and
 * the player's bonuses. The three keep no state and do not check each other, so values and changes
 * have to be read together with the rows: a zero may mean that the stat does not apply.
 */
#include "ui/cards/unit_card_stat_rows.h"

#include "defs/abilities/ability_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/tower_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/numbers.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

#include <boost/describe/enum_to_string.hpp>

namespace quorvane {
namespace {

// A stat missing from the map counts as 0, which changes nothing as a multiplier or an addition in
// Change.
float Get(const UnitStatValues& values, UnitStatType stat) {
    auto found = values.find(stat);
    return found != values.end() ? found->second : 0.0f;
}

}  // namespace

const AbilityData* GetMainAbility(const UnitCardItemData& data) {
    const AddBuildingUpgrade* upgrade = data.AddBuildingUpgrade();
    const BaseBuildingData* building = upgrade != nullptr ? upgrade->BaseBuildingData() : nullptr;
    // A null building fails both casts, so a card without a building upgrade ends at the null
    // below.
    if (const auto* tower = dynamic_cast<const TowerBuildingData*>(building))
        return tower->MainAbility();
    if (const auto* cast = dynamic_cast<const AbilityCastBuildingData*>(building))
        return cast->MainAbility();
    return nullptr;
}

bool IsHealCast(const UnitCardItemData& data) {
    // The kind is tested first, so a tower whose main ability heals is not a heal cast.
    if (data.BuildingType() != BuildingType::ABILITY_CAST)
        return false;
    const AbilityData* ability = GetMainAbility(data);
    return ability != nullptr && ability->DamageType() == DamageType::HEAL;
}

UnitCardStatRows GetUnitCardStatRows(const UnitCardItemData& data) {
    const BuildingType type = data.BuildingType();
    const bool unit = type == BuildingType::UNIT_SPAWN || type == BuildingType::GRAVEYARD;
    const bool cast = type == BuildingType::ABILITY_CAST;
    const bool healCast = IsHealCast(data);
    UnitCardStatRows rows;
    rows.health = unit;
    // For a cast, damage and healing exclude each other: a heal cast shows healing and attack
    // speed, another cast damage and attack speed.
    rows.damage = unit || type == BuildingType::TOWER || (cast && !healCast);
    rows.attackSpeed = type == BuildingType::TOWER || cast;
    rows.heal = healCast;
    rows.value = type == BuildingType::BUFF && data.HasBuffUpgradeScaling();
    return rows;
}

UnitCardStatValues GetUnitCardStatValues(const UnitCardItemData& data, int level,
                                         const UnitCardProgressionResolver& resolver) {
    UnitCardStatValues values;
    switch (data.BuildingType()) {
        case BuildingType::UNIT_SPAWN:
        case BuildingType::GRAVEYARD: {
            const UnitStatValues stats = resolver.GetUnitStats(data, level);
            values.health = Get(stats, UnitStatType::HP);
            values.damage = Get(stats, UnitStatType::DAMAGE);
            break;
        }
        case BuildingType::TOWER:
        case BuildingType::ABILITY_CAST: {
            // Damage and healing are both read here, whichever the card uses; the rows decide
            // which one is shown.
            const UnitStatValues stats = resolver.GetTowerStats(data, level);
            values.damage = Get(stats, UnitStatType::DAMAGE);
            values.heal = Get(stats, UnitStatType::HEAL_AMOUNT);
            values.attackSpeed = GetAttackSpeedText(GetMainAbility(data));
            break;
        }
        case BuildingType::BUFF:
            values.value = resolver.GetBuffValue(data, level).scaled;
            break;
        default:
            break;
    }
    return values;
}

namespace {

const BaseBuildingData* BuildingOf(const UnitCardItemData& data) {
    const AddBuildingUpgrade* upgrade = data.AddBuildingUpgrade();
    return upgrade != nullptr ? upgrade->BaseBuildingData() : nullptr;
}

// The base is the authored stat, before any level. The multiplier is a share added to 1 and acts
// on the value at the level; the flat bonus is added after that and is not multiplied. With an
// authored 100, 120 at the level, a multiplier of 0.25 and an addition of 10 this gives base 100
// and final 120 * 1.25 + 10 = 160.
template <class Repository, class Definition>
StatChange Change(const Repository& repository, const Definition* definition, const UnitStatValues& atLevel,
                  UnitStatType stat) {
    const UnitStatValues multipliers = repository.GetModifiedMultipliers(definition);
    const UnitStatValues additives = repository.GetModifiedStats(definition);
    return {Get(definition->Stats(), stat),
            Get(atLevel, stat) * (1 + Get(multipliers, stat)) + Get(additives, stat)};
}

}  // namespace

UnitCardStatChanges GetUnitCardStatChanges(const UnitCardItemData& data, int level,
                                           const UnitCardProgressionResolver& resolver,
                                           const StaticStatSystem& staticStats) {
    UnitCardStatChanges changes;
    const BaseBuildingData* building = BuildingOf(data);
    const UnitData* unit = nullptr;
    // The unit or tower is found by the building's class, not by the card's kind. If neither turns
    // up and the card is no buff, the changes stay zero.
    if (const auto* spawn = dynamic_cast<const UnitSpawnBuildingData*>(building))
        unit = spawn->SpawnUnit();
    else if (const auto* graveyard = dynamic_cast<const GraveyardBuildingData*>(building))
        unit = graveyard->SpawnUnit();
    const TowerData* tower = nullptr;
    if (const auto* towerBuilding = dynamic_cast<const TowerBuildingData*>(building))
        tower = towerBuilding->TowerData();
    else if (const auto* cast = dynamic_cast<const AbilityCastBuildingData*>(building))
        tower = cast->TowerData();
    if (unit != nullptr) {
        const UnitStatValues atLevel = resolver.GetUnitStats(data, level);
        changes.health = Change(staticStats.UnitStats(), unit, atLevel, UnitStatType::HP);
        changes.damage = Change(staticStats.UnitStats(), unit, atLevel, UnitStatType::DAMAGE);
    } else if (tower != nullptr) {
        const UnitStatValues atLevel = resolver.GetTowerStats(data, level);
        changes.damage = Change(staticStats.TowerStats(), tower, atLevel, UnitStatType::DAMAGE);
        changes.heal = Change(staticStats.TowerStats(), tower, atLevel, UnitStatType::HEAL_AMOUNT);
    } else if (data.BuildingType() == BuildingType::BUFF) {
        const BuffValue buff = resolver.GetBuffValue(data, level);
        // A buff takes both numbers from the resolver; the player's static bonuses are not applied
        // to it here.
        changes.value = {buff.base, buff.scaled};
    }
    return changes;
}

std::string GetAttackSpeedText(const AbilityData* ability) {
    if (ability != nullptr && ability->AbilitySpawnType() == AbilitySpawnType::AURA)
        return SINGLE_CAST_STAT_TEXT;
    const float speed = ability != nullptr ? ability->GetFloatStat(AbilityStatType::ATTACK_SPEED) : 0.0f;
    // The test for a positive speed keeps the division away from zero. A speed of 4 gives 0.25
    // seconds, shown as 0.3s.
    return FormatCooldownStat(speed > 0 ? 1.0f / speed : 0.0f);
}

std::string FormatCooldownStat(float seconds) {
    std::string text = FormatFixed(seconds, 1);
    // Two characters go from the end, the point and its zero, so 10.0 becomes 10 and keeps the
    // zero before the point.
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text + "s";
}

std::string GetBuildingKindText(BuildingType type) {
    switch (type) {
        case BuildingType::TOWER:
            return "Tower";
        case BuildingType::UNIT_SPAWN:
        case BuildingType::GRAVEYARD:
            return "Unit";
        case BuildingType::POWER_UP:
            return "Support";
        case BuildingType::BUFF:
        case BuildingType::LEVEL_UP:
        case BuildingType::RESOURCE_BUFF:
        case BuildingType::REFORGE:
        case BuildingType::DECONSTRUCT:
            return "Buff";
        case BuildingType::RESOURCE:
            return "Resource";
        case BuildingType::DESTROY_EXPAND:
            return "Expand";
        case BuildingType::ABILITY_CAST:
            return "Cast";
        default:
            // A kind not listed above shows its enumerator's own name, or a question mark if the
            // value has no described enumerator.
            return boost::describe::enum_to_string(type, "?");
    }
}

}  // namespace quorvane
