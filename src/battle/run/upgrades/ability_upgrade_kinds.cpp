// The ability upgrades: modules applied to the shared ability data of one unit type, which every unit of
// the type on the field and spawned later reads at once.

#include "battle/run/upgrades/ability_upgrade_kinds.h"
#include "battle/abilities/debuffs/debuff_application.h"
#include "battle/abilities/shared_ability.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_kinds.h"
#include "battle/units/shared_unit_repository.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/ability_upgrades.h"
#include "engine/base/log.h"

namespace quorvane {
namespace {

SharedAbility* MatchingAbility(const SharedUnit& unit, const AbilityData* target) {
    for (SharedAbility* ability :
         {unit.MainSharedAbility(), unit.SecondarySharedAbility(), unit.DeathSharedAbility()})
        if (ability != nullptr && &ability->Data() == target)
            return ability;
    return nullptr;
}

}  // namespace

void ApplyAbilityUpgradeModule(const BaseAbilityUpgradeModule& module, SharedAbility& sharedAbility) {
    if (const auto* add = dynamic_cast<const AddStatAbilityUpgradeModule*>(&module)) {
        sharedAbility.AbilityStats().ChangeStatAdditive(add->StatType(), add->Value());
    } else if (const auto* multiply = dynamic_cast<const MultiplyStatAbilityUpgradeModule*>(&module)) {
        sharedAbility.AbilityStats().ChangeStatMultipliers(multiply->StatType(), multiply->Percent());
    } else if (const auto* debuff = dynamic_cast<const AddDebuffAbilityUpgradeModule*>(&module)) {
        if (debuff->DebuffData() == nullptr)
            return;
        InitDebuff(*debuff->DebuffData(), sharedAbility.AbilityObjectPoolContainer());
        sharedAbility.Debuffs().push_back(debuff->DebuffData());
    } else if (const auto* hit = dynamic_cast<const AddHitEffectAbilityUpgradeModule*>(&module)) {
        if (hit->HitEffectObjectTemplate() != nullptr)
            sharedAbility.HitEffectObjectPrefab = hit->HitEffectObjectTemplate();
    } else if (const auto* source = dynamic_cast<const AddSourceEffectAbilityUpgradeModule*>(&module)) {
        if (source->SourceEffectObjectTemplate() != nullptr)
            sharedAbility.SourceEffectObjectPrefab = source->SourceEffectObjectTemplate();
    }
    // A cast-on-hit module changes nothing.
}

bool ApplyAbilityUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system) {
    if (const auto* bundle = dynamic_cast<const BundleAbilityUpgrade*>(&upgrade)) {
        // Members act directly: only the bundle itself is a pick.
        for (const Ref<BaseGameplayUpgrade>& member : bundle->AbilityUpgrades())
            if (member)
                ApplyUpgradeKind(*member, system);
        return true;
    }
    const auto* modular = dynamic_cast<const ModularAbilityUpgrade*>(&upgrade);
    if (modular == nullptr)
        return dynamic_cast<const BaseAbilityUpgrade*>(&upgrade) != nullptr;
    if (system.SharedUnitRepository() == nullptr || modular->GetTargetUnitData() == nullptr) {
        log::Warn("[GameplayUpgradesSystem] {} has no unit type to change; skipped", upgrade.Guid());
        return true;
    }
    SharedUnit& unit = system.SharedUnitRepository()->GetSharedUnit(*modular->GetTargetUnitData());
    SharedAbility* ability = MatchingAbility(unit, modular->TargetAbilityData());
    if (ability == nullptr) {
        log::Warn("[GameplayUpgradesSystem] {}: {} has no ability {}; skipped", upgrade.Guid(),
                  unit.UnitData().Guid(),
                  modular->TargetAbilityData() ? modular->TargetAbilityData()->Guid() : "(none)");
        return true;
    }
    for (const auto& module : modular->Modules())
        if (module)
            ApplyAbilityUpgradeModule(*module, *ability);
    return true;
}

}  // namespace quorvane
