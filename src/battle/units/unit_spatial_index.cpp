#include "battle/units/unit_spatial_index.h"

#include "battle/units/base_unit.h"

#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// Cells about as wide as two units stand apart in a crowd, larger where the units are few and spread.
constexpr float kSmallestCell = 2.0f;
constexpr int kMostCellsASide = 256;

}  // namespace

void UnitSpatialIndex::Build(const std::vector<BaseUnit*>& units) {
    _built = true;
    _entries.clear();
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (std::uint32_t order = 0; order < units.size(); ++order) {
        const glm::vec3 position = units[order]->Position();
        _entries.push_back({position, order, units[order]});
        // A unit somewhere unknowable is never within a range; it only must not stretch the grid.
        if (std::isfinite(position.x) && std::isfinite(position.z)) {
            low = glm::min(low, glm::vec2(position.x, position.z));
            high = glm::max(high, glm::vec2(position.x, position.z));
        }
    }
    if (low.x > high.x)
        low = high = glm::vec2(0.0f);
    const glm::vec2 size = high - low;
    const float spread =
        std::sqrt(size.x * size.y / static_cast<float>(std::max<std::size_t>(units.size(), 1)));
    _cellSize = std::max({kSmallestCell, spread, std::max(size.x, size.y) / kMostCellsASide});
    _min = low;
    _columns = static_cast<int>(size.x / _cellSize) + 1;
    _rows = static_cast<int>(size.y / _cellSize) + 1;

    // A counting sort by cell, which keeps each cell in list order.
    _starts.assign(static_cast<std::size_t>(_columns * _rows) + 1, 0);
    _cellOf.resize(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const glm::vec3& position = _entries[i].position;
        _cellOf[i] = static_cast<std::uint32_t>(RowOf(position.z) * _columns + ColumnOf(position.x));
        ++_starts[_cellOf[i] + 1];
    }
    for (std::size_t cell = 1; cell < _starts.size(); ++cell)
        _starts[cell] += _starts[cell - 1];
    _sorted.resize(_entries.size());
    _next.assign(_starts.begin(), _starts.end() - 1);
    for (std::size_t i = 0; i < _entries.size(); ++i)
        _sorted[_next[_cellOf[i]]++] = _entries[i];
    std::swap(_entries, _sorted);
}

int UnitSpatialIndex::ColumnOf(float x) const {
    const float column = (x - _min.x) / _cellSize;
    // Clamped before the cast, and whatever is not a number goes to the first cell.
    return column >= 0 ? static_cast<int>(std::min(column, static_cast<float>(_columns - 1))) : 0;
}

int UnitSpatialIndex::RowOf(float z) const {
    const float row = (z - _min.y) / _cellSize;
    return row >= 0 ? static_cast<int>(std::min(row, static_cast<float>(_rows - 1))) : 0;
}

float UnitSpatialIndex::GapOutside(const glm::vec2& point, const Square& square) const {
    float gap = std::numeric_limits<float>::infinity();
    if (square.x0 > 0)
        gap = std::min(gap, point.x - (_min.x + static_cast<float>(square.x0) * _cellSize));
    if (square.x1 < _columns - 1)
        gap = std::min(gap, _min.x + static_cast<float>(square.x1 + 1) * _cellSize - point.x);
    if (square.z0 > 0)
        gap = std::min(gap, point.y - (_min.y + static_cast<float>(square.z0) * _cellSize));
    if (square.z1 < _rows - 1)
        gap = std::min(gap, _min.y + static_cast<float>(square.z1 + 1) * _cellSize - point.y);
    return gap;
}

}  // namespace quorvane
