/*
 * Registers the two balancing assets with the content registry, each under the folder its records
 * are kept in, and binds both as records along with the AI simulation data and the per-wave
 * results, which get no kind here.
 */
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "tools/stage_generation/balancing_records.h"
#include "tools/stage_generation/stage_generation_data.h"

namespace quorvane {

void RegisterBalancingKinds(KindRegistry& kinds) {
    kinds.Register<StageAlgorithmicBalancingData>();
    kinds.AddFolder<StageAlgorithmicBalancingData>("stage_algorithmic_balancings");
    kinds.Register<StageManualBalancingData>();
    kinds.AddFolder<StageManualBalancingData>("stage_manual_balancings");
}

}  // namespace quorvane

// A balancing tool writes its records back between uses.
QUORVANE_BIND_RECORD(quorvane::AISimulationBalancingData);
QUORVANE_BIND_RECORD(quorvane::StageAlgorithmicBalancingData);
QUORVANE_BIND_RECORD(quorvane::StageManualBalancingData);
QUORVANE_BIND_RECORD(quorvane::WaveBalancingData);
