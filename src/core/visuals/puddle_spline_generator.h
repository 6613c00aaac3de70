#pragma once
// Turns a small grid of on and off cells into a closed, smooth, slightly wavy outline and writes it as the
// control points of the closed spline on the same node, in the node's x-z plane and centred on it. It is
// an authoring tool: scenes store the spline it made, and nothing in play calls it.

#include "core/visuals/puddle_outline.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace quorvane {

class ClosedSpline;

class PuddleSplineGenerator : public Component {
  public:
    PuddleSplineGenerator() : _grid(3, std::vector<bool>(3, false)) {}

    void OnCreated() override;

    // Leaves the spline as it was, with a warning, when the grid gives no outline.
    void Generate();
    void RandomizeSeed();
    // A new grid whose cells are on with the fill probability, drawn from the seed.
    void RandomizeGrid(int rows, int cols);
    // A new grid with every cell on.
    void ResizeGrid(int rows, int cols);
    bool IsActive(int row, int col) const;

    int GridRows() const { return static_cast<int>(_grid.size()); }
    int GridCols() const { return _grid.empty() ? 0 : static_cast<int>(_grid[0].size()); }
    void SetCell(int row, int col, bool on) { _grid.at(row).at(col) = on; }
    std::int32_t Seed() const { return _seed; }
    void SetSeed(std::int32_t seed) { _seed = seed; }
    void SetRandomizeSeedOnGenerate(bool randomize) { _randomizeSeedOnGenerate = randomize; }
    void SetShape(float cellSize, float padding, int subdivisionIterations, float roundness) {
        _cellSize = cellSize, _padding = padding, _subdivisionIterations = subdivisionIterations;
        _roundness = roundness;
    }
    void SetWaves(float amplitude, float frequency) {
        _wavyAmplitude = amplitude, _wavyFrequency = frequency;
    }

  private:
    ClosedSpline* Spline();

    float _cellSize = 1;
    float _padding = 0.1f;
    int _subdivisionIterations = 2;
    float _roundness = 0.5f;
    float _wavyAmplitude = 0.15f;
    float _wavyFrequency = 3;
    bool _randomizeSeedOnGenerate = true;
    std::int32_t _seed = 0;
    float _fillProbability = 0.75f;
    PuddleGrid _grid;
    ClosedSpline* _spline = nullptr;

    BOOST_DESCRIBE_CLASS(PuddleSplineGenerator, (Component), (), (),
                         (_cellSize, _padding, _subdivisionIterations, _roundness, _wavyAmplitude,
                          _wavyFrequency, _randomizeSeedOnGenerate, _seed, _fillProbability, _grid))
};

}  // namespace quorvane
