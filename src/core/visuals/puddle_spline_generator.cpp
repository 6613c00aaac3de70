/*
 * Runs the outline steps in a fixed order over the stored grid and hands the result to the node's
 * closed spline. The grid is filled beforehand by RandomizeGrid, ResizeGrid or single cells. One
 * seed serves both the random fill and the waves, and Generate may replace it first, so the waves
 * need not use the seed that filled the grid.
 */
#include "core/visuals/puddle_spline_generator.h"

#include "core/random/seeded_random.h"
#include "engine/base/log.h"
#include "engine/gfx/spline.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

namespace quorvane {

void PuddleSplineGenerator::OnCreated() {
    _spline = GetNode().GetComponent<ClosedSpline>();
}

ClosedSpline* PuddleSplineGenerator::Spline() {
    // Looked up again here, and added if absent, so Generate does not depend on OnCreated having
    // found a spline.
    if (_spline == nullptr)
        _spline = GetNode().GetComponent<ClosedSpline>();
    if (_spline == nullptr)
        _spline = &GetNode().AddComponent<ClosedSpline>();
    return _spline;
}

void PuddleSplineGenerator::Generate() {
    if (_randomizeSeedOnGenerate)
        RandomizeSeed();
    ClosedSpline* spline = Spline();
    Outline outline = ExtractContour(_grid, _cellSize, _padding);
    // Checked before the shaping steps, so the spline's points are replaced only when there is a
    // loop to shape.
    if (outline.size() < 3) {
        log::Warn("PuddleSplineGenerator: grid produces no valid contour. Need at least one active cell.");
        return;
    }
    outline = Subdivide(outline, _subdivisionIterations);
    outline = AddWaves(outline, _wavyAmplitude, _wavyFrequency, _seed);
    outline = Smooth(outline, _roundness);
    std::vector<glm::vec3> points;
    points.reserve(outline.size());
    // The outline's second coordinate is z; the spline lies flat at y = 0.
    for (const glm::vec2& p : outline)
        points.emplace_back(p.x, 0.0f, p.y);
    spline->SetPoints(std::move(points));
}

void PuddleSplineGenerator::RandomizeSeed() {
    _seed = UniformRandom::Current().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

namespace {

// A size typed below zero in the authoring grid is an empty side, not a vast one.
std::size_t GridSide(int cells) {
    return static_cast<std::size_t>(std::max(0, cells));
}

}  // namespace

void PuddleSplineGenerator::RandomizeGrid(int rows, int cols) {
    // One generator fills the grid row by row, so the same seed, size and probability repeat the
    // same cells. A different column count shifts the draws of the later rows.
    SeededRandom random(_seed);
    _grid.assign(GridSide(rows), std::vector<bool>(GridSide(cols), false));
    for (auto& row : _grid)
        for (std::size_t k = 0; k < row.size(); ++k)
            row[k] = random.Sample() < _fillProbability;
}

void PuddleSplineGenerator::ResizeGrid(int rows, int cols) {
    _grid.assign(GridSide(rows), std::vector<bool>(GridSide(cols), true));
}

bool PuddleSplineGenerator::IsActive(int row, int col) const {
    if (row < 0 || row >= GridRows() || col < 0 || col >= static_cast<int>(_grid[row].size()))
        return false;
    return _grid[row][col];
}

}  // namespace quorvane
