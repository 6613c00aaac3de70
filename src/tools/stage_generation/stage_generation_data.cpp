/*
 * Connects the stage generation asset to the content system: it registers the asset's kind and
 * folder, and checks the loaded assets for catalogues that name a unit more than once. It also
 * lets a running request reach its stage's debug settings.
 */
#include "tools/stage_generation/stage_generation_data.h"

#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/stages/stage_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "tools/stage_generation/chat_provider_config.h"

#include <fmt/core.h>

#include <set>
#include <utility>

namespace quorvane {

const GameplayDebugStageSettings* AIStageGenerationContext::DebugStageSettings() const {
    return StageData ? StageData->DebugStageSettings() : nullptr;
}

std::vector<ContentError> CheckStageGenerationRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    for (const AIStageGenerationData* data : database.All<AIStageGenerationData>()) {
        // Made anew for each asset but shared by its three lists, so two assets may use the same
        // unit while one asset may not list it as both a regular unit and a boss.
        std::set<std::string> seen;
        const AIUnitConfig& units = data->UnitConfig();
        const std::pair<const char*, const std::vector<Ref<UnitData>>*> lists[] = {
            {"regularUnits", &units.RegularUnits()},
            {"miniBosses", &units.MiniBosses()},
            {"bosses", &units.Bosses()}};
        // Collects every repeat instead of stopping at the first, and skips unset references. With
        // regularUnits {a, b} and bosses {a}, the single error points at unitConfig.bosses[0], the
        // later entry.
        for (const auto& [name, list] : lists)
            for (std::size_t i = 0; i < list->size(); ++i)
                if (const UnitData* unit = (*list)[i].Get(); unit && !seen.insert(unit->Guid()).second)
                    errors.push_back({ContentErrorKind::OutOfRange, std::string(database.FileOf(data)),
                                      fmt::format("unitConfig.{}[{}]", name, i),
                                      fmt::format("{} is already in the catalogue", unit->Guid())});
    }
    return errors;
}

void RegisterStageGenerationKinds(KindRegistry& kinds) {
    kinds.Register<AIStageGenerationData>();
    kinds.AddFolder<AIStageGenerationData>("ai_stage_generations");
}

}  // namespace quorvane
