/*
 * Answers two kinds of question about a stage: which waves are special and what power each should
 * have, and where enemies may stand on the spawn grid. The lookups for special indices share one
 * stepping loop, and the two text formatters share one joiner that differs only in the offset
 * added. Snapping a point and checking it are separate paths over the same grid constants. Nothing
 * here holds state, so calls may come in any order.
 */
#include "tools/stage_generation/wave_schedule.h"

#include <cmath>

namespace quorvane {
namespace {

// Turns the 1-based cycle position into a 0-based index and steps a whole cycle at a time. With 25
// waves, position 5 gives 4, 14, 24 and position 10 gives 9, 19; with 4 waves both lists are
// empty.
std::vector<int> IndicesAt(int totalWaves, int cyclePosition) {
    std::vector<int> indices;
    for (int index = cyclePosition - 1; index < totalWaves; index += SpecialWaveSchedule::CYCLE_LENGTH)
        indices.push_back(index);
    return indices;
}

std::string Join(const std::vector<int>& indices, int offset) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(indices[i] + offset);
    }
    return text;
}

}  // namespace

bool SpecialWaveSchedule::IsMiniBossWave(int waveIndex) {
    return waveIndex >= 0 && waveIndex % CYCLE_LENGTH == MINI_BOSS_CYCLE_POSITION - 1;
}

bool SpecialWaveSchedule::IsBossWave(int waveIndex) {
    return waveIndex >= 0 && waveIndex % CYCLE_LENGTH == BOSS_CYCLE_POSITION - 1;
}

int SpecialWaveSchedule::GetCyclePosition(int waveIndex) {
    return waveIndex % CYCLE_LENGTH + 1;
}

std::vector<int> SpecialWaveSchedule::GetMiniBossWaveIndices(int totalWaves) {
    return IndicesAt(totalWaves, MINI_BOSS_CYCLE_POSITION);
}

std::vector<int> SpecialWaveSchedule::GetBossWaveIndices(int totalWaves) {
    return IndicesAt(totalWaves, BOSS_CYCLE_POSITION);
}

std::string SpecialWaveSchedule::FormatWaveNumbers(const std::vector<int>& indices) {
    return Join(indices, 1);
}

std::string SpecialWaveSchedule::FormatWaveIndices(const std::vector<int>& indices) {
    return Join(indices, 0);
}

glm::vec3 WaveGridConstants::GetCellPosition(int column, int row) {
    return {static_cast<float>(column * GRID_STEP + GRID_START_X), static_cast<float>(GRID_Y),
            static_cast<float>(GRID_START_Z - row * GRID_STEP)};
}

// The z bounds are passed end first because z falls from -2 to -6, while IsOnGridAxis walks upward
// from its smaller bound.
bool WaveGridConstants::IsValidGridPosition(float x, float z) {
    return IsOnGridAxis(x, GRID_START_X, GRID_END_X) && IsOnGridAxis(z, GRID_END_Z, GRID_START_Z);
}

bool WaveGridConstants::IsOnGridAxis(float value, float min, float max) {
    for (float axis = min; axis <= max + POSITION_EPSILON; axis += GRID_STEP)
        if (std::fabs(value - axis) < POSITION_EPSILON)
            return true;
    return false;
}

float WaveGridConstants::GetNearestAxisValue(float value, float min, float max) {
    float nearest = min;
    // The strict comparison keeps the earlier, lower value on a tie: x = 1 is 1 away from both 0
    // and 2 and stays at 0.
    for (float axis = min + GRID_STEP; axis <= max + POSITION_EPSILON; axis += GRID_STEP)
        if (std::fabs(value - axis) < std::fabs(value - nearest))
            nearest = axis;
    return nearest;
}

glm::vec3 WaveGridConstants::GetNearestGridPosition(const glm::vec3& point) {
    const float x = GetNearestAxisValue(point.x, GRID_START_X, GRID_END_X);
    const float back = std::fabs(point.z - GRID_START_Z);
    const float center = std::fabs(point.z - (GRID_START_Z - GRID_STEP));
    const float front = std::fabs(point.z - GRID_END_Z);
    float z = static_cast<float>(GRID_END_Z);
    // Strict comparisons push ties toward the front: z = -3 fails the first test and becomes -4, z
    // = -5 fails both and keeps -6.
    if (back < center && back < front)
        z = static_cast<float>(GRID_START_Z);
    else if (center < front)
        z = static_cast<float>(GRID_START_Z - GRID_STEP);
    return {x, static_cast<float>(GRID_Y), z};
}

std::vector<glm::vec3> WaveGridConstants::GetAllValidPositions() {
    std::vector<glm::vec3> positions;
    for (int row = 0; row < GRID_ROWS; ++row)
        for (int column = 0; column < GRID_COLUMNS; ++column)
            positions.push_back(GetCellPosition(column, row));
    return positions;
}

float WavePowerTarget::Step(int totalWaves, int firstWavePower, int lastWavePower) {
    // Also keeps the division below from dividing by zero when there is a single wave.
    if (totalWaves < 2)
        return 0.0f;
    return static_cast<float>(lastWavePower - firstWavePower) / static_cast<float>(totalWaves - 1);
}

// From 100 to 200 over 5 waves the step is 25, so index 2 gets target 150, min 127 and max 172.
// The range is taken from the truncated target, not from the exact value.
WavePowerTarget WavePowerTarget::Of(int waveIndex, int totalWaves, int firstWavePower, int lastWavePower) {
    const float step = Step(totalWaves, firstWavePower, lastWavePower);
    const float exact = step * static_cast<float>(waveIndex) + static_cast<float>(firstWavePower);
    WavePowerTarget power;
    power.target = static_cast<int>(exact);
    power.min = static_cast<int>(static_cast<float>(power.target) * 0.85f);
    power.max = static_cast<int>(static_cast<float>(power.target) * 1.15f);
    return power;
}

}  // namespace quorvane
