#pragma once
// The prompts that send a stage's current wave proposal back to the model to be changed
// (AIModificationPromptBuilder): the power fix, which asks for amounts that bring every wave to its
// target power, and the custom modification, which applies a developer's own instructions while keeping
// the power targets. Both repeat the rules of the generation prompt (generation_prompt.h) in their own
// wording, name the special waves 5, 10, 15 and 20 only, show the current proposal and ask for a whole
// new one. The builder holds no state.
//
// The power tables hold each wave of the stage once: rows for waves the stage lacks, and second rows of a
// wave, are left out.

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class AIUnitConfig;

// One wave's row of the power table, filled by the developer's tool: its present power (the sum of unit
// power x amount over its cells), its target and the acceptable range around it.
struct WavePowerData {
    int WaveIndex = 0;
    int CurrentPower = 0;
    int TargetPower = 0;
    int MinPower = 0;
    int MaxPower = 0;

    bool IsWithinTolerance() const { return MinPower <= CurrentPower && CurrentPower <= MaxPower; }
};

class AIModificationPromptBuilder {
  public:
    static std::string BuildPowerFixPrompt(std::string_view currentJson, const AIUnitConfig& unitConfig,
                                           const std::vector<WavePowerData>& powerData, int firstWavePower,
                                           int lastWavePower, int totalWaves,
                                           std::string_view stageDescription);
    static std::string BuildCustomModificationPrompt(std::string_view currentJson,
                                                     const AIUnitConfig& unitConfig,
                                                     std::string_view userPrompt, int totalWaves,
                                                     const std::vector<WavePowerData>& powerData,
                                                     int firstWavePower, int lastWavePower,
                                                     std::string_view stageDescription);

    // Sections the balancing prompt shares.
    // (last - first) / (waves - 1) in whole numbers; 0 for fewer than two waves.
    static int IntegerPowerStep(int totalWaves, int firstWavePower, int lastWavePower);
    // The lines naming the mini-boss and boss waves among 5, 10, 15 and 20, then the lines restricting
    // them to those waves.
    static void AppendSpecialWaveConstraints(std::string& sb, int totalWaves);
    // "## Current Wave Configuration" with the proposal between json fences.
    static void AppendCurrentState(std::string& sb, std::string_view currentJson);
    // "## Output Requirements" for a whole proposal of that many waves; no blank line follows.
    static void AppendOutputRequirements(std::string& sb, int totalWaves);
    // The rows of the power list that belong to waves of the stage, each wave's first row only.
    static std::vector<WavePowerData> RowsOfExistingWaves(const std::vector<WavePowerData>& powerData,
                                                          int totalWaves);
};

}  // namespace quorvane
