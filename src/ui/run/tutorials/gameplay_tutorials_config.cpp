/*
 * Registers the tutorials' config as a content kind, ties that kind to its folder and binds its
 * record type, by qualified name outside the namespace.
 */
#include "ui/run/tutorials/gameplay_tutorials_config.h"

#include "defs/buildings/base_building_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterGameplayTutorialsKinds(KindRegistry& kinds) {
    kinds.Register<GameplayTutorialsConfig>();
    kinds.AddFolder<GameplayTutorialsConfig>("gameplay_tutorials");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::GameplayTutorialsConfig);
