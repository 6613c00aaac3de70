#pragma once
// The developer switches that a battle reads, one instance for the whole application: a forced stage, a
// fixed seed, a game speed, an auto-play strategy, a wave limit and waves to skip. The project's debug
// configuration fills it once; the auto-play tools may rewrite it before a run. In a build for players
// the switches keep their defaults and change nothing.
//
#include "battle/run/gameplay_simulation_settings.h"
#include "defs/stages/stage_data.h"

#include <cstdint>
#include <set>

namespace quorvane {

class BaseGameplayUpgrade;

struct GameplayDebugSettings {
    GameplayDebugSettings() = default;
    GameplayDebugSettings(bool isDebugMode, bool useOverrideStage, const StageData* stageData,
                          bool useSimulationSettings, const GameplaySimulationSettings* simulationSettings,
                          bool useOverrideSeed, std::int32_t seed, float debugTimeScale,
                          const BaseGameplayUpgrade* runeDebugTarget, std::int32_t runeDebugMaxRerolls,
                          bool runeDebugApplyImmediately)
        : IsDebugMode(isDebugMode),
          DebugTimeScale(debugTimeScale),
          UseOverrideStage(useOverrideStage),
          StageData(stageData),
          UseSimulationSettings(useSimulationSettings),
          SimulationSettings(simulationSettings),
          UseOverrideSeed(useOverrideSeed),
          Seed(seed),
          RuneDebugTarget(runeDebugTarget),
          RuneDebugMaxRerolls(runeDebugMaxRerolls),
          RuneDebugApplyImmediately(runeDebugApplyImmediately) {}

    // A run of the auto-play tools: every battle from now on is a simulation with this strategy, whose
    // own seed switches replace the configured ones.
    void OverrideStrategySettings(float debugTimeScale, bool useOverrideStage,
                                  const quorvane::StageData* stage,
                                  const GameplaySimulationSettings& simulationSettings,
                                  bool useMaxWaveOverride, std::int32_t maxWaveIndex) {
        UseOverrideStage = useOverrideStage;
        IsDebugMode = true;
        UseSimulationSettings = true;
        IsSimulationRunning = true;
        DebugTimeScale = debugTimeScale;
        StageData = stage;
        SimulationSettings = &simulationSettings;
        UseOverrideSeed = simulationSettings.UseOverrideSeed();
        Seed = simulationSettings.Seed();
        UseMaxWaveOverride = useMaxWaveOverride;
        MaxWaveIndex = maxWaveIndex;
    }
    void SetSkipWaveIndices(std::set<std::int32_t> indices) { SkipWaveIndices = std::move(indices); }
    // The forced stage's debug settings; none without a forced stage, for a stage authored without them,
    // and in a run that ignores them.
    const GameplayDebugStageSettings* StageSettings() const {
        return StageData != nullptr && !IgnoreStageSettings ? StageData->DebugStageSettings() : nullptr;
    }

    bool IsDebugMode = false;
    float DebugTimeScale = 1;
    bool UseOverrideStage = false;
    const quorvane::StageData* StageData = nullptr;
    // The auto-play command plays the forced stage as a player has it, without the stage's debug settings.
    bool IgnoreStageSettings = false;
    bool UseSimulationSettings = false;
    // An auto-play simulation runs, and handles a fallen castle itself.
    bool IsSimulationRunning = false;
    const GameplaySimulationSettings* SimulationSettings = nullptr;
    bool UseOverrideSeed = false;
    std::int32_t Seed = 0;
    // Presentation skips its animations: the camera switches at once, processing waits for no texts.
    bool SkipAnimations = false;
    bool UseMaxWaveOverride = false;
    // The last wave index played.
    std::int32_t MaxWaveIndex = 0;
    // Waves whose enemies fall as their fight starts.
    std::set<std::int32_t> SkipWaveIndices;
    const BaseGameplayUpgrade* RuneDebugTarget = nullptr;
    std::int32_t RuneDebugMaxRerolls = 50;
    bool RuneDebugApplyImmediately = false;
};

}  // namespace quorvane
