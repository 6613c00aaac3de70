// The ability upgrades: modules applied to the shared ability data of one unit type. The scene's shared
// unit of the type (summons, death spawns) and the own shared unit of every building fielding the type
// take them, so every unit of it on the field and spawned later reads the change; buildings made later
// take the run's record of them.

#include "battle/run/upgrades/ability_upgrade_kinds.h"
#include "battle/abilities/debuffs/debuff_application.h"
#include "battle/abilities/shared_ability.h"
#include "battle/board/building_placement_system.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/run/upgrades/applied_ability_upgrades.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_kinds.h"
#include "battle/units/shared_unit_repository.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/ability_upgrades.h"
#include "engine/base/log.h"

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

// The data is compared by address, not by guid, and the first match in the order main, secondary,
// death wins. A null target matches nothing, because the address of a real ability's data is never
// null.
SharedAbility* MatchingAbility(const SharedUnit& unit, const AbilityData* target) {
    for (SharedAbility* ability :
         {unit.MainSharedAbility(), unit.SecondarySharedAbility(), unit.DeathSharedAbility()})
        if (ability != nullptr && &ability->Data() == target)
            return ability;
    return nullptr;
}

// The standing buildings' shared units of the type other than the scene's, each once: a mirror holding a
// copy lists its source's.
std::vector<SharedUnit*> BuildingSharedUnits(const GameplayUpgradesSystem& system, const UnitData& type,
                                             const SharedUnit& sceneUnit) {
    std::vector<SharedUnit*> units;
    // Without a board there are no building units to reach, so only the scene's unit takes the
    // change.
    if (system.BuildingPlacementSystem() == nullptr)
        return units;
    for (const BaseBuilding* building : system.BuildingPlacementSystem()->Repository().Buildings()) {
        SharedUnit* unit = building->Runtime().SharedUnit();
        // Applying an upgrade is not idempotent, so the search keeps each pointer single. If a
        // source and two mirrors share one unit, an additive module of +5 would otherwise land
        // three times, as +15. The scene's unit is left out for the same reason: the caller has
        // already changed it.
        if (unit != nullptr && unit != &sceneUnit && &unit->UnitData() == &type &&
            std::find(units.begin(), units.end(), unit) == units.end())
            units.push_back(unit);
    }
    return units;
}

void ApplyModular(const ModularAbilityUpgrade& upgrade, GameplayUpgradesSystem& system) {
    // Both checks come before any change, so an upgrade that is skipped here leaves no unit half
    // changed and no record.
    if (system.SharedUnitRepository() == nullptr || upgrade.GetTargetUnitData() == nullptr) {
        log::Warn("[GameplayUpgradesSystem] {} has no unit type to change; skipped", upgrade.Guid());
        return;
    }
    SharedUnit& unit = system.SharedUnitRepository()->GetSharedUnit(*upgrade.GetTargetUnitData());
    // The scene's unit is changed first and also decides whether the upgrade fits the type. When
    // it lacks the ability, the buildings' units are not tried and nothing is recorded.
    if (!ApplyModularAbilityUpgrade(upgrade, unit)) {
        log::Warn("[GameplayUpgradesSystem] {}: {} has no ability {}; skipped", upgrade.Guid(),
                  unit.UnitData().Guid(),
                  upgrade.TargetAbilityData() ? upgrade.TargetAbilityData()->Guid() : "(none)");
        return;
    }
    for (SharedUnit* own : BuildingSharedUnits(system, unit.UnitData(), unit))
        ApplyModularAbilityUpgrade(upgrade, *own);
    // Recorded only after the standing units have taken it, for buildings made later. The record
    // keeps a pointer, so the upgrade must outlive it.
    if (system.AppliedAbilityUpgrades() != nullptr)
        system.AppliedAbilityUpgrades()->Add(upgrade);
}

}  // namespace

// Applies one module to one ability; the first matching type in the chain decides. Stat and debuff
// modules add up when applied again, while an effect module replaces the template set before it.
void ApplyAbilityUpgradeModule(const BaseAbilityUpgradeModule& module, SharedAbility& sharedAbility) {
    if (const auto* add = dynamic_cast<const AddStatAbilityUpgradeModule*>(&module)) {
        sharedAbility.AbilityStats().ChangeStatAdditive(add->StatType(), add->Value());
    } else if (const auto* multiply = dynamic_cast<const MultiplyStatAbilityUpgradeModule*>(&module)) {
        sharedAbility.AbilityStats().ChangeStatMultipliers(multiply->StatType(), multiply->Percent());
    } else if (const auto* debuff = dynamic_cast<const AddDebuffAbilityUpgradeModule*>(&module)) {
        if (debuff->DebuffData() == nullptr)
            return;
        // The debuff is set up with this ability's own pool container before it joins the list.
        // Each application appends again, so the same debuff taken twice is listed twice.
        InitDebuff(*debuff->DebuffData(), sharedAbility.AbilityObjectPoolContainer());
        sharedAbility.Debuffs().push_back(debuff->DebuffData());
    } else if (const auto* hit = dynamic_cast<const AddHitEffectAbilityUpgradeModule*>(&module)) {
        // A null template keeps the effect the ability already has instead of clearing it.
        if (hit->HitEffectObjectTemplate() != nullptr)
            sharedAbility.HitEffectObjectPrefab = hit->HitEffectObjectTemplate();
    } else if (const auto* source = dynamic_cast<const AddSourceEffectAbilityUpgradeModule*>(&module)) {
        if (source->SourceEffectObjectTemplate() != nullptr)
            sharedAbility.SourceEffectObjectPrefab = source->SourceEffectObjectTemplate();
    }
    // A cast-on-hit module changes nothing.
}

// The result tells only whether the ability was found: an upgrade with no modules, or with null
// ones, still returns true.
bool ApplyModularAbilityUpgrade(const ModularAbilityUpgrade& upgrade, SharedUnit& unit) {
    SharedAbility* ability = MatchingAbility(unit, upgrade.TargetAbilityData());
    if (ability == nullptr)
        return false;
    for (const auto& module : upgrade.Modules())
        if (module)
            ApplyAbilityUpgradeModule(*module, *ability);
    return true;
}

bool ApplyAbilityUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system) {
    // Members go through the general dispatch, so a bundle may hold upgrades of other families or
    // further bundles.
    if (const auto* bundle = dynamic_cast<const BundleAbilityUpgrade*>(&upgrade)) {
        // Members act directly: only the bundle itself is a pick.
        for (const Ref<BaseGameplayUpgrade>& member : bundle->AbilityUpgrades())
            if (member)
                ApplyUpgradeKind(*member, system);
        return true;
    }
    if (const auto* modular = dynamic_cast<const ModularAbilityUpgrade*>(&upgrade)) {
        ApplyModular(*modular, system);
        return true;
    }
    // Any other ability upgrade counts as handled although nothing is changed; false is left for
    // upgrades outside this family.
    return dynamic_cast<const BaseAbilityUpgrade*>(&upgrade) != nullptr;
}

// Bundles recurse into this function, not into the general dispatch. For a bundle of one ability
// upgrade and one building card, only the ability upgrade is made again, and no second card
// reaches the hand.
void RestoreAbilityUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system) {
    if (const auto* bundle = dynamic_cast<const BundleAbilityUpgrade*>(&upgrade)) {
        for (const Ref<BaseGameplayUpgrade>& member : bundle->AbilityUpgrades())
            if (member)
                RestoreAbilityUpgradeKind(*member, system);
    } else if (const auto* modular = dynamic_cast<const ModularAbilityUpgrade*>(&upgrade)) {
        // Taking the same path as a fresh pick also refills the record that buildings made later
        // read.
        ApplyModular(*modular, system);
    }
}

}  // namespace quorvane
