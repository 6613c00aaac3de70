#pragma once
// The prompt that asks a language model for all waves of a stage (AIPromptBuilder::BuildPrompt): the
// grid, the power each wave must reach, the unit catalogue, the ten-wave rhythm of complexity and special
// waves, placement and symmetry rules, the stage's own instructions, an example and the output form. The
// answer it asks for is a wave proposal (stage_proposal.h).
//
// Each section is written by a function of its own, so that the modification and balancing prompts can
// reuse the ones they share; every line ends with a line feed. The builder holds no state.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class AIUnitConfig;
class UnitData;

enum class WaveComplexity { Simple = 0, Medium = 1, Complex = 2 };

class AIPromptBuilder {
  public:
    // A power table row for every wave whose number is a multiple of this, besides the first and last.
    static constexpr int POWER_TABLE_STEP = 5;
    static constexpr int CELL_COUNT_BAND_SIZE = 5;
    // Per band of five waves (the last band runs to the end): the least and most cells of a simple, a
    // medium and a complex wave.
    static constexpr std::array<std::array<int, 6>, 4> CELL_COUNT_RANGES{{
        {1, 5, 4, 6, 5, 8},
        {6, 10, 7, 11, 9, 13},
        {8, 12, 9, 13, 11, 15},
        {9, 14, 11, 15, 13, 15},
    }};
    static constexpr std::string_view EXAMPLE_JSON =
        "{\n"
        "    \"waves\": [\n"
        "        {\n"
        "            \"waveIndex\": 0,\n"
        "            \"cells\": [\n"
        "                {\"x\": 0, \"z\": -4, \"unitGuid\": \"WARRIOR_GUID\", \"amount\": 6}\n"
        "            ]\n"
        "        },\n"
        "        {\n"
        "            \"waveIndex\": 1,\n"
        "            \"cells\": [\n"
        "                {\"x\": -2, \"z\": -4, \"unitGuid\": \"WARRIOR_GUID\", \"amount\": 5},\n"
        "                {\"x\": 2, \"z\": -4, \"unitGuid\": \"WARRIOR_GUID\", \"amount\": 5}\n"
        "            ]\n"
        "        },\n"
        "        {\n"
        "            \"waveIndex\": 2,\n"
        "            \"cells\": [\n"
        "                {\"x\": 0, \"z\": -4, \"unitGuid\": \"WARRIOR_GUID\", \"amount\": 8},\n"
        "                {\"x\": 0, \"z\": -2, \"unitGuid\": \"TANK_GUID\", \"amount\": 3}\n"
        "            ]\n"
        "        }\n"
        "    ]\n"
        "}";

    // The whole generation prompt; any wave count is accepted.
    static std::string BuildPrompt(int totalWaves, std::string_view stageDescription,
                                   const AIUnitConfig& unitConfig, int firstWavePower, int lastWavePower);

    // The sections, in the prompt's order.
    static void AppendSystemRole(std::string& sb);
    static void AppendGridLayout(std::string& sb);
    static void AppendPowerRequirements(std::string& sb, int totalWaves, int firstWavePower,
                                        int lastWavePower);
    // The power section with the step written as given and a table row for each of the wave indices.
    static void AppendPowerRequirements(std::string& sb, int totalWaves, int firstWavePower,
                                        int lastWavePower, std::string_view step,
                                        const std::vector<int>& rowIndices);
    static void AppendUnitCatalog(std::string& sb, const AIUnitConfig& unitConfig);
    static void AppendUnitQuickReference(std::string& sb, const AIUnitConfig& unitConfig,
                                         std::string_view heading = "### Unit Quick Reference");
    static void AppendWaveComplexityGuide(std::string& sb, int totalWaves);
    static void AppendCellCountGuide(std::string& sb, int totalWaves);
    static void AppendPlacementRules(std::string& sb, int totalWaves);
    static void AppendHardConstraints(std::string& sb, int totalWaves);
    static void AppendBossRestriction(std::string& sb, int totalWaves);
    static void AppendSymmetryRequirements(std::string& sb);
    // The seven rule lines of the symmetry section, without its heading.
    static void AppendSymmetryRules(std::string& sb);
    static void AppendWaveDesignProcess(std::string& sb);
    // Nothing for an empty description.
    static void AppendStageDescription(std::string& sb, std::string_view stageDescription);
    static void AppendExampleJson(std::string& sb, const AIUnitConfig& unitConfig);
    static void AppendOutputFormat(std::string& sb, int totalWaves);

    // Pieces the other prompts share.
    // The grid's size and its horizontal expansion by wave, each followed by a blank line.
    static void AppendGridBasics(std::string& sb);
    // The vertical position rules, ending with the given key principle and a blank line.
    static void AppendVerticalRules(std::string& sb, std::string_view keyPrinciple);
    // One catalogue entry: its title line, category, power, HP and speed when the unit has them, and its
    // description when it has one.
    static void AppendUnitInfo(std::string& sb, const UnitData& unit, std::string_view category,
                               std::string_view title);
    // The first regular unit titled `word`, ignoring case, else the first whose title holds it; null when
    // none does.
    static const UnitData* FindExampleUnit(const AIUnitConfig& unitConfig, std::string_view word);
    // A number with at most two decimals and no trailing zeros ("16.67", "600").
    static std::string FormatTwoDecimals(float value);
    // Appends the text and a line feed.
    static void AppendLine(std::string& sb, std::string_view text = {});
};

}  // namespace quorvane
