#pragma once
// The rhythm and the grid that every stage generation prompt describes and the validator checks.
//
// SpecialWaveSchedule: waves repeat in cycles of ten; the fifth wave of each cycle (index mod 10 = 4:
// waves 5, 15, 25, ...) is a mini-boss wave and the tenth (index mod 10 = 9: waves 10, 20, ...) a boss
// wave. Waves are counted by index from 0; a wave's number is its index + 1.
//
// WaveGridConstants: the enemy spawn grid as the model sees it, five columns at x = -4, -2, 0, 2, 4 (left
// to right) and three rows at z = -2, -4, -6 (back to front, -6 nearest the player), each cell holding 1
// to 16 units of one enemy. Proposals address cells by integer x and z.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class SpecialWaveSchedule {
  public:
    static constexpr int CYCLE_LENGTH = 10;
    static constexpr int MINI_BOSS_CYCLE_POSITION = 5;
    static constexpr int BOSS_CYCLE_POSITION = 10;

    // Negative indices are never special.
    static bool IsMiniBossWave(int waveIndex);
    static bool IsBossWave(int waveIndex);
    // 1 to 10.
    static int GetCyclePosition(int waveIndex);
    // The special indices below `totalWaves`, ascending.
    static std::vector<int> GetMiniBossWaveIndices(int totalWaves);
    static std::vector<int> GetBossWaveIndices(int totalWaves);
    // "5, 15" for the indices 4 and 14; FormatWaveIndices gives "4, 14".
    static std::string FormatWaveNumbers(const std::vector<int>& indices);
    static std::string FormatWaveIndices(const std::vector<int>& indices);
};

class WaveGridConstants {
  public:
    static constexpr int GRID_START_X = -4;
    static constexpr int GRID_END_X = 4;
    static constexpr int GRID_START_Z = -2;
    static constexpr int GRID_END_Z = -6;
    static constexpr int GRID_STEP = 2;
    static constexpr int GRID_Y = 0;
    static constexpr int GRID_COLUMNS = 5;
    static constexpr int GRID_ROWS = 3;
    static constexpr int MIN_UNITS_PER_CELL = 1;
    static constexpr int MAX_UNITS_PER_CELL = 16;
    static constexpr float POSITION_EPSILON = 0.01f;

    // Column 0 to 4 from the left, row 0 at the back to 2 at the front.
    static glm::vec3 GetCellPosition(int column, int row);
    static bool IsValidGridPosition(float x, float z);
    // Whether the value lies within POSITION_EPSILON of min, min + 2, ... up to max.
    static bool IsOnGridAxis(float value, float min, float max);
    // Of min, min + 2, ... up to max, the nearest to the value; the lower one on a tie.
    static float GetNearestAxisValue(float value, float min, float max);
    // The nearest cell's point: x snaps to a column (the lower on a tie), z to a row, where a tie goes to
    // the row nearer the front; y becomes 0.
    static glm::vec3 GetNearestGridPosition(const glm::vec3& point);
    // The fifteen cell points, the back row first, each row from x = -4 to 4.
    static std::vector<glm::vec3> GetAllValidPositions();
};

// A wave's target power and its acceptable range (±15%), as every prompt prints it and the validator
// checks it. The targets rise in a straight line from the first wave's power to the last's, reckoned in
// single precision and truncated toward zero, and so are the range's ends.
struct WavePowerTarget {
    int target = 0;
    int min = 0;
    int max = 0;

    // (last - first) / (totalWaves - 1); 0 for fewer than two waves.
    static float Step(int totalWaves, int firstWavePower, int lastWavePower);
    static WavePowerTarget Of(int waveIndex, int totalWaves, int firstWavePower, int lastWavePower);
};

}  // namespace quorvane
