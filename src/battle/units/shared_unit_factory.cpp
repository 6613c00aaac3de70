/*
 * Builds the stat block and ability data that units of one definition share. Create fills the
 * ability slots, attaches the amount strategy, runs the base and then the modified stat step, and
 * finally hands the damage stat to the abilities. The player factory has its own two stat steps,
 * which read from the static stats repository.
 */
#include "battle/units/shared_unit_factory.h"

#include "battle/abilities/shared_ability_factory.h"
#include "battle/spawning/random_units_amount.h"
#include "battle/units/shared_unit.h"
#include "defs/units/unit_data.h"
#include "meta/stats/unit_static_stats_repository.h"

namespace quorvane {

std::unique_ptr<SharedUnit> BaseSharedUnitFactory::Create(const UnitData& unitData) {
    auto shared = std::make_unique<SharedUnit>(unitData);
    // An ability the definition lacks leaves its slot null, which is why the damage loop below
    // checks each one.
    if (const AbilityData* main = unitData.MainAbility())
        shared->SetMainAbilityRuntimeData(_sharedAbilityFactory.Get(*main));
    if (const AbilityData* secondary = unitData.SecondaryAbility())
        shared->SetSecondaryAbilityRuntimeData(_sharedAbilityFactory.Get(*secondary));
    if (const AbilityData* death = unitData.DeathAbility())
        shared->SetDeathAbilityRuntimeData(_sharedAbilityFactory.Get(*death));
    if (const AbilityData* onDamage = unitData.OnDamageReceivedAbility())
        shared->SetOnDamageReceivedAbilityRuntimeData(_sharedAbilityFactory.Get(*onDamage));
    // The strategy must exist before the modified stats step, since the player's version looks it
    // up to set bonus units. It is given the stats while they are still unfilled.
    shared->SetUnitsAmount(UnitsAmountStrategy::Create(shared->UnitStats(), unitData));
    InitializeBaseStats(unitData, *shared);
    InitializeModifiedStats(unitData, *shared);

    // Bound by reference to the stat inside the shared unit, so the abilities are handed that very
    // object and not a copied number.
    StatValue& damage = shared->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0);
    for (SharedAbility* ability : {shared->MainSharedAbility(), shared->SecondarySharedAbility(),
                                   shared->DeathSharedAbility(), shared->OnDamageReceivedSharedAbility()})
        if (ability != nullptr)
            ability->InitializeDamage(damage);
    return shared;
}

void BaseSharedUnitFactory::InitializeBaseStats(const UnitData& unitData, SharedUnit& sharedUnit) {
    UnitStats& stats = sharedUnit.UnitStats();
    stats.SetMaxUnitsAmount(unitData.MaxUnitsAmount());
    for (const auto& [stat, value] : unitData.Stats())
        stats.SetBaseStat(stat, value);
}

// Base values come from the repository instead of the definition, but the maximum amount of units
// is still the definition's.
void PlayerSharedUnitFactory::InitializeBaseStats(const UnitData& unitData, SharedUnit& sharedUnit) {
    UnitStats& stats = sharedUnit.UnitStats();
    stats.SetMaxUnitsAmount(unitData.MaxUnitsAmount());
    for (const auto& [stat, value] : _staticStats.GetBaseStats(&unitData))
        stats.SetBaseStat(stat, value);
}

void PlayerSharedUnitFactory::InitializeModifiedStats(const UnitData& unitData, SharedUnit& sharedUnit) {
    UnitStats& stats = sharedUnit.UnitStats();
    const auto modified = _staticStats.GetModifiedStats(&unitData);
    // These changes build on the base values, so they have to follow the base step, whose
    // SetBaseStat calls come first.
    for (const auto& [stat, value] : modified)
        stats.ChangeBaseStat(stat, value);
    // A random count is locked against the sheet's additions; they become its bonus units instead.
    if (auto* random = dynamic_cast<RandomUnitsAmount*>(sharedUnit.UnitsAmount()))
        if (const auto found = modified.find(UnitStatType::UNITS_AMOUNT); found != modified.end())
            random->SetBonusUnitsAmount(static_cast<int>(found->second));
    for (const auto& [stat, value] : _staticStats.GetModifiedMultipliers(&unitData))
        stats.ChangeStatMultipliers(stat, value);
}

}  // namespace quorvane
