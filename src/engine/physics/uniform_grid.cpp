/*
 * Sizes the cell table and refills it by counting, summing and placing. Configure clears the
 * table, so items are found again only after the next Build. RenumberInCellOrder works on the
 * result of the last Build and changes the numbers that queries report.
 */
#include "engine/physics/uniform_grid.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

void UniformGrid::Configure(const GroundRect& field, float cellSize) {
    _field = field;
    const float size = std::max(cellSize, 1e-3f);
    _inverseCell = 1.0f / size;
    // Clamped before becoming ints, so that a degenerate or huge field still gives a sane table.
    const float columns = std::ceil(std::max(field.max.x - field.min.x, size) * _inverseCell);
    const float rows = std::ceil(std::max(field.max.y - field.min.y, size) * _inverseCell);
    // At 512 cells the table stops growing, and whatever lies farther out falls into the last
    // column or row.
    _columns = static_cast<int>(std::clamp(columns, 1.0f, 512.0f));
    _rows = static_cast<int>(std::clamp(rows, 1.0f, 512.0f));
    _lastColumn = static_cast<float>(_columns - 1);
    _lastRow = static_cast<float>(_rows - 1);
    // The extra slot lets each cell, the last included, end at _starts[cell + 1].
    _starts.assign(static_cast<std::size_t>(_columns * _rows + 1), 0);
}

void UniformGrid::Build(std::span<const GroundRect> items) {
    if (_starts.empty())
        Configure(_field, 1.0f / _inverseCell);
    std::fill(_starts.begin(), _starts.end(), 0u);
    _itemCells.resize(items.size());
    _lowCells.resize(items.size());
    _spanning = 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Cells cells = CellsOf(items[i]);
        _itemCells[i] = cells;
        if (!Spans(cells)) {
            const std::uint32_t cell = static_cast<std::uint32_t>(cells.z0 * _columns + cells.x0);
            _lowCells[i] = cell;
            // Counted one slot up, so that the sums below become starts: counts of 2, 0 and 3 turn
            // into 0, 2, 2, 5.
            ++_starts[cell + 1];
            ++total;
            continue;
        }
        _lowCells[i] = kSpans;
        ++_spanning;
        for (int z = cells.z0; z <= cells.z1; ++z)
            for (int x = cells.x0; x <= cells.x1; ++x)
                ++_starts[z * _columns + x + 1];
        total += static_cast<std::size_t>((cells.x1 - cells.x0 + 1) * (cells.z1 - cells.z0 + 1));
    }
    for (std::size_t cell = 1; cell < _starts.size(); ++cell)
        _starts[cell] += _starts[cell - 1];
    _entries.resize(total);
    // Fill each cell from its start; _starts[cell] walks forward and is put back after.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto item = static_cast<std::uint32_t>(i);
        if (_lowCells[i] != kSpans) {
            _entries[_starts[_lowCells[i]]++] = item;
            continue;
        }
        // The top bit marks these entries, so item numbers must stay below 2^31.
        const Cells& cells = _itemCells[i];
        for (int z = cells.z0; z <= cells.z1; ++z)
            for (int x = cells.x0; x <= cells.x1; ++x)
                _entries[_starts[z * _columns + x]++] = item | kSpans;
    }
    // Each start has walked to its cell's end, which is the next cell's start. Going downwards
    // reads each value before it is overwritten.
    for (std::size_t cell = _starts.size() - 1; cell > 0; --cell)
        _starts[cell] = _starts[cell - 1];
    _starts[0] = 0;
}

// A caller that keeps data by item number must reorder it the same way, taking the order from
// ForEachItem before this call. _lowCells keeps the old numbering, as only Build uses it and
// refills it.
void UniformGrid::RenumberInCellOrder() {
    _ranks.assign(_itemCells.size(), 0);
    _sortedCells.resize(_itemCells.size());
    std::uint32_t next = 0;
    ForEachItem([&](std::uint32_t item) {
        _sortedCells[next] = _itemCells[item];
        _ranks[item] = next++;
    });
    for (std::uint32_t& entry : _entries)
        entry = _ranks[entry & ~kSpans] | (entry & kSpans);
    std::swap(_itemCells, _sortedCells);
}

}  // namespace quorvane
