#pragma once
// The content kinds of the economy simulator: the run settings, the chest module's settings, every
// module holder and the economy export's record.

namespace quorvane {

class KindRegistry;

void RegisterEconomySimulationKinds(KindRegistry& kinds);

}  // namespace quorvane
