#pragma once
// The content kinds of the economy simulator: the run settings, the chest module's settings, every
// module holder and the economy export's record.

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;
struct ContentError;

void RegisterEconomySimulationKinds(KindRegistry& kinds);
// The reports' folders stay inside the data folder, and the economy export's file name is a name alone.
std::vector<ContentError> CheckEconomySimulationRules(const ContentDatabase& content);

}  // namespace quorvane
