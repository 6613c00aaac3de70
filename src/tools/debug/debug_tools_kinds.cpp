/*
 * Registers three debug record kinds with their content folders, and checks the loaded arena debug
 * records, gathering the violations in a list instead of stopping at the first.
 */
#include "tools/debug/debug_tools_kinds.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "defs/arena/arena_config.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "engine/loop/loop.h"
#include "tools/debug/arena_debug_config.h"
#include "tools/debug/gameplay_debug_config.h"

#include <fmt/core.h>

namespace quorvane {

void RegisterDebugToolsKinds(KindRegistry& kinds) {
    kinds.Register<GameplaySimulationSettings>();
    kinds.AddFolder<GameplaySimulationSettings>("simulation_settings");
    kinds.Register<GameplayDebugConfig>();
    kinds.AddFolder<GameplayDebugConfig>("gameplay_debug_configs");
    kinds.Register<ArenaDebugConfig>();
    kinds.AddFolder<ArenaDebugConfig>("arena_debug_configs");
}

std::vector<ContentError> CheckDebugToolsRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    const std::vector<const ArenaDebugConfig*> configs = database.All<ArenaDebugConfig>();
    // A lack of records is an error only when the content has an arena; with neither, the list
    // comes back empty.
    if (configs.empty() && !database.All<ArenaConfig>().empty())
        errors.push_back({ContentErrorKind::OutOfRange, "arena_debug_configs", "",
                          "the arena needs its debug configuration, and the content has none"});
    // Only the second record is named: three configurations still give one such error, carrying
    // the guid of configs[1].
    if (configs.size() > 1)
        errors.push_back({ContentErrorKind::OutOfRange, std::string(database.GuidOf(configs[1])), "",
                          "the arena has one debug configuration"});
    // Extra records are checked as well. The lower bound is exclusive and the upper one inclusive:
    // 0 is reported, Loop::kMaxTimeScale itself passes.
    for (const ArenaDebugConfig* config : configs)
        if (config->DebugTimeScale() <= 0 || config->DebugTimeScale() > Loop::kMaxTimeScale)
            errors.push_back({ContentErrorKind::OutOfRange, std::string(database.GuidOf(config)),
                              "debugTimeScale",
                              fmt::format("{}, the game speed is above 0 and at most {}",
                                          config->DebugTimeScale(), Loop::kMaxTimeScale)});
    return errors;
}

}  // namespace quorvane
