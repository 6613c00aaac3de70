/*
 * Builds the section lists from the current values of the settings objects, so a caller asks again
 * after a switch changes. Nothing is kept between calls.
 */
#include "tools/debug/gameplay_debug_inspector.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "defs/debug/gameplay_debug_settings.h"
#include "tools/debug/gameplay_debug_config.h"

#include <cstddef>

namespace quorvane {

std::vector<DebugInspectorSection> InspectGameplayDebugConfig(const GameplayDebugConfig& config) {
    std::vector<DebugInspectorSection> sections{
        {"", {"isDebugMode", "debugTimeScale"}},
        {"Stage Override", {"overrideStage"}},
        {"Simulation Settings", {"useSimulationSettings"}},
        {"Random Seed", {"useOverrideSeed"}},
        {"Rune Debug",
         {"useRuneDebug", "runeDebugTarget", "runeDebugMaxRerolls", "runeDebugApplyImmediately"}}};
    // Sections are addressed by position: 1 is the stage override, 2 the simulation settings, 3
    // the seed. Inserting or reordering a section in the list above means changing these indices.
    if (config.ShowStageOverride())
        sections[1].keys.push_back("stageData");
    if (config.ShowSimulationSettings())
        sections[2].keys.push_back("gameplaySimulationSettings");
    if (config.ShowOverrideSeed())
        sections[3].keys.push_back("seed");
    return sections;
}

// The argument is unnamed because no key here depends on its values: the list is the same for each
// strategy.
std::vector<DebugInspectorSection> InspectSimulationSettings(const GameplaySimulationSettings&) {
    return {{"", {"color"}},
            {"Upgrade Select", {"upgradesForced", "unitsPriority", "upgradesPriority"}},
            {"Boss Chest Upgrade Select", {"bossChestUpgradesForced", "bossChestUpgradesPriority"}},
            {"Building Placement", {"buildingPlacementConfig"}},
            {"Random Seed", {"useOverrideSeed", "seed"}}};
}

std::vector<DebugInspectorSection> InspectStageSettings(const GameplayDebugStageSettings& settings) {
    DebugInspectorSection units{"Unit Settings", {}};
    const auto& overrides = settings.UnitOverrides();
    // The index becomes part of the key: the second override gives
    // unitOverrides[1].unitCollectibleData, followed by unitOverrides[1].level if it shows its
    // level.
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        const std::string at = "unitOverrides[" + std::to_string(i) + "].";
        units.keys.push_back(at + "unitCollectibleData");
        if (overrides[i].ShowLevel())
            units.keys.push_back(at + "level");
    }
    // The unit section is returned even without overrides, with an empty key list.
    return {units,
            {"Extra Unit Cards", {"extraUnitCards"}},
            {"Unit Card Level", {"unitCardLevel"}},
            {"Player Settings", {"playerUpgradeIndex"}},
            {"Multipliers Settings", {"useUnitPowerMultipliersAndPlayerUpgrades"}},
            {"RPS", {"autoApplyRPS"}}};
}

}  // namespace quorvane
