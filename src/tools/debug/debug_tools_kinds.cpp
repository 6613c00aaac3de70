#include "tools/debug/debug_tools_kinds.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "tools/debug/gameplay_debug_config.h"

namespace quorvane {

void RegisterDebugToolsKinds(KindRegistry& kinds) {
    kinds.Register<GameplaySimulationSettings>();
    kinds.AddFolder<GameplaySimulationSettings>("simulation_settings");
    kinds.Register<GameplayDebugConfig>();
    kinds.AddFolder<GameplayDebugConfig>("gameplay_debug_configs");
}

}  // namespace quorvane
