/*
 * Makes the debug record loadable and copies its gated switches into the run-time object.
 */
#include "defs/debug/debugger_system.h"

#include "defs/debug/debugger_config.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterDebugKinds(KindRegistry& kinds) {
    kinds.Register<DebuggerConfig>();
    kinds.AddFolder<DebuggerConfig>("debug");
}

// Both values are copied here, so the setters later change this object and leave the loaded record
// alone.
DebuggerSystem::DebuggerSystem(const DebuggerConfig& config, bool developmentBuild)
    : _isFeatureUnlocked(config.IsFeatureUnlocked(developmentBuild)),
      _isTutorialIgnore(config.IsTutorialIgnore(developmentBuild)) {}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::DebuggerConfig);
