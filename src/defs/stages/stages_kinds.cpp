/*
 * Registers the three stage content types, ties each to its folder name and binds their records.
 */
#include "defs/stages/stages_collection.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterStagesKinds(KindRegistry& kinds) {
    // Chests, multipliers and bands are held by value inside a stage or collection, so they get no
    // folder here.
    kinds.Register<WaveSpawnPatternsJsonData>();
    kinds.AddFolder<WaveSpawnPatternsJsonData>("waves");
    kinds.Register<StageData>();
    kinds.AddFolder<StageData>("stages");
    kinds.Register<StagesCollection>();
    kinds.AddFolder<StagesCollection>("stage_collections");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::StageData);
QUORVANE_BIND_RECORD(quorvane::StagesCollection);
QUORVANE_BIND_RECORD(quorvane::WaveSpawnPatternsJsonData);
