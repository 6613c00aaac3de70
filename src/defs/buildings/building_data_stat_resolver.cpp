/*
 * Reads a card's stats and abilities by first finding the owner, either the unit it fields or its
 * tower definition. The unit is tried before the tower in both the stat and the ability look-up.
 * Ability stats pass through OwnerStat, which decides whether the number comes from the owner's
 * stat map or from the ability itself. Missing data ends in null or 0 instead of an error.
 */
#include "defs/buildings/building_data_stat_resolver.h"

#include "defs/abilities/ability_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/tower_data.h"
#include "defs/units/unit_data.h"

namespace quorvane {
namespace {

// The owner's stat that feeds a main ability's stat, if any.
std::optional<UnitStatType> OwnerStat(AbilityTargetType target, AbilityStatType stat) {
    // Secondary, death and on-hit abilities keep their own damage and healing; only the main one
    // borrows from its owner.
    if (target != AbilityTargetType::MAIN)
        return std::nullopt;
    if (stat == AbilityStatType::DAMAGE)
        return UnitStatType::DAMAGE;
    if (stat == AbilityStatType::HEAL_AMOUNT)
        return UnitStatType::HEAL_AMOUNT;
    return std::nullopt;
}

}  // namespace

const UnitData* BuildingDataStatResolver::GetUnitData(const BaseBuildingData* card) {
    return FieldingBuildingData::SpawnUnitOf(card);
}

const OrderedMap<UnitStatType, float>* BuildingDataStatResolver::GetUnitStats(const BaseBuildingData* card) {
    // A fielding card with no unit set falls through to the tower test, fails that too and ends at
    // null, since the two card families are separate classes.
    if (const UnitData* unit = GetUnitData(card))
        return &unit->Stats();
    if (const TowerData* tower = MainAbilityBuildingData::TowerDataOf(card))
        return &tower->Stats();
    return nullptr;
}

float BuildingDataStatResolver::GetUnitStat(const BaseBuildingData* card, UnitStatType stat) {
    const OrderedMap<UnitStatType, float>* stats = GetUnitStats(card);
    if (stats == nullptr)
        return 0;
    const auto it = stats->find(stat);
    return it == stats->end() ? 0.0f : it->second;
}

const AbilityData* BuildingDataStatResolver::GetAbilityData(const BaseBuildingData* card,
                                                            AbilityTargetType target) {
    // Once a unit is found the tower is not consulted, so an ability the unit lacks comes back as
    // whatever its accessor gives.
    if (const UnitData* unit = GetUnitData(card)) {
        switch (target) {
            case AbilityTargetType::MAIN:
                return unit->MainAbility();
            case AbilityTargetType::SECONDARY:
                return unit->SecondaryAbility();
            case AbilityTargetType::DEATH:
                return unit->DeathAbility();
            // Units have no on-hit ability to offer here, so this target gives null by design of
            // the look-up.
            case AbilityTargetType::ON_HIT:
                return nullptr;
        }
        return nullptr;
    }
    const TowerData* tower = MainAbilityBuildingData::TowerDataOf(card);
    return target == AbilityTargetType::MAIN && tower != nullptr ? tower->MainAbility() : nullptr;
}

float BuildingDataStatResolver::GetAbilityStat(const BaseBuildingData* card, AbilityTargetType target,
                                               AbilityStatType stat) {
    // The owner's value replaces the ability's own: for a tower whose stat map holds DAMAGE 12,
    // MAIN with DAMAGE gives 12 whatever the ability says. If the owner lacks the stat the result
    // is 0, with no fallback to the ability.
    if (const std::optional<UnitStatType> owner = OwnerStat(target, stat))
        return GetUnitStat(card, *owner);
    const AbilityData* ability = GetAbilityData(card, target);
    return ability != nullptr ? ability->GetFloatStat(stat) : 0.0f;
}

std::pair<bool, float> BuildingDataStatResolver::TryGetUnitDerivedAbilityStat(const BaseBuildingData* card,
                                                                              AbilityTargetType target,
                                                                              AbilityStatType stat) {
    // The flag says that the stat is one the owner feeds, not that a value was found: a card with
    // no stat map still gives (true, 0) for MAIN with DAMAGE.
    if (const std::optional<UnitStatType> owner = OwnerStat(target, stat))
        return {true, GetUnitStat(card, *owner)};
    return {false, 0.0f};
}

}  // namespace quorvane
