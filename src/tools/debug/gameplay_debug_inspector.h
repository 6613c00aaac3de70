#pragma once
// The developer switches of the battle as an inspector of their data lays them out: headed sections of
// the content keys to edit, in the records' order, a dependent key listed only while the switches it
// depends on are on (the stage under "Stage Override" only with the debug mode and the override on, and so
// on), and a hero's level only where levels apply. A tool that shows or prints the switches reads these.

#include <string>
#include <vector>

namespace quorvane {

class GameplayDebugConfig;
class GameplayDebugStageSettings;
class GameplaySimulationSettings;

struct DebugInspectorSection {
    // Empty for the keys before the first header.
    std::string header;
    std::vector<std::string> keys;
    bool operator==(const DebugInspectorSection&) const = default;
};

std::vector<DebugInspectorSection> InspectGameplayDebugConfig(const GameplayDebugConfig& config);
std::vector<DebugInspectorSection> InspectSimulationSettings(const GameplaySimulationSettings& settings);
std::vector<DebugInspectorSection> InspectStageSettings(const GameplayDebugStageSettings& settings);

}  // namespace quorvane
