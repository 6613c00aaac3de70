#include "core/visuals/puddle_spline_generator.h"

#include "core/random/seeded_random.h"
#include "engine/base/log.h"
#include "engine/gfx/spline.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <limits>

namespace quorvane {

void PuddleSplineGenerator::OnCreated() {
    _spline = GetNode().GetComponent<ClosedSpline>();
}

ClosedSpline* PuddleSplineGenerator::Spline() {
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
    if (outline.size() < 3) {
        log::Warn("PuddleSplineGenerator: grid produces no valid contour. Need at least one active cell.");
        return;
    }
    outline = Subdivide(outline, _subdivisionIterations);
    outline = AddWaves(outline, _wavyAmplitude, _wavyFrequency, _seed);
    outline = Smooth(outline, _roundness);
    std::vector<glm::vec3> points;
    points.reserve(outline.size());
    for (const glm::vec2& p : outline)
        points.emplace_back(p.x, 0.0f, p.y);
    spline->SetPoints(std::move(points));
}

void PuddleSplineGenerator::RandomizeSeed() {
    _seed = UniformRandom::Current().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void PuddleSplineGenerator::RandomizeGrid(int rows, int cols) {
    SeededRandom random(_seed);
    _grid.assign(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols), false));
    for (auto& row : _grid)
        for (std::size_t k = 0; k < row.size(); ++k)
            row[k] = random.Sample() < _fillProbability;
}

void PuddleSplineGenerator::ResizeGrid(int rows, int cols) {
    _grid.assign(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols), true));
}

bool PuddleSplineGenerator::IsActive(int row, int col) const {
    if (row < 0 || row >= GridRows() || col < 0 || col >= static_cast<int>(_grid[row].size()))
        return false;
    return _grid[row][col];
}

}  // namespace quorvane
