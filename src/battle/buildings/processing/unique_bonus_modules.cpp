/*
 * Finds a constructed building's unique bonus of the wanted type, then applies the modules that
 * still change its runtime. The result of the apply step tells a caller whether anything improved,
 * and the display step is separate.
 */
#include "battle/buildings/processing/unique_bonus_modules.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/modules/building_module_application.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/unique_bonus_holder.h"

namespace quorvane {

const UniqueBonusHolder* BonusOfType(const BaseBuilding& building, UniqueBonusType type) {
    // An unfinished building counts as having no bonus.
    if (!building.IsConstructed())
        return nullptr;
    const UniqueBonusHolder* bonus = building.BuildingData().UniqueBonus();
    return bonus != nullptr && bonus->HasUniqueBonus() && bonus->UniqueBonusType() == type ? bonus : nullptr;
}

bool ApplyBonusModulesWithEffect(const UniqueBonusHolder& bonus, BuildingRuntime& runtime) {
    bool applied = false;
    // Null modules are skipped, and each module is checked just before it is applied, against the
    // runtime as the earlier ones left it.
    for (const auto& module : bonus.UniqueBonusModules())
        if (module && WouldHaveEffect(*module, runtime)) {
            ApplyModule(*module, runtime);
            applied = true;
        }
    return applied;
}

void ShowBonusApplied(BaseBuilding& building, const UniqueBonusHolder& bonus, BuildingSlotGrid& grid) {
    grid.GetSlot(building.Runtime().SlotGridPosition()).NotifyUpgradeReceived();
    AudioService::PlaySfx(bonus.ApplySfx() ? &*bonus.ApplySfx() : nullptr);
}

}  // namespace quorvane
