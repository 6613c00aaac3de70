#pragma once
// Buckets of numbered items by the cells of a rectangle of the ground (XZ) that their boxes cover.
//
// Rebuilt whole each step by a counting sort into one array, which costs less than tracking moves for a
// few thousand items and leaves every bucket in item order. An item that covers at most two cells each
// way is kept only in the cell of its low corner, and a query looks one cell lower than its area to find
// it; a larger one is kept in every cell that it covers and reported in the first that a query shares.
// Items beyond the rectangle fall into its border cells, so nothing is ever lost, only found less
// cheaply. A query visits each item once, in cell order and then item order, so its order never depends
// on where things are in memory.

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

struct GroundRect {
    glm::vec2 min{0.0f};  // x and z
    glm::vec2 max{0.0f};

    bool Meets(const GroundRect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

class UniformGrid {
  public:
    void Configure(const GroundRect& field, float cellSize);
    const GroundRect& Field() const { return _field; }

    void Build(std::span<const GroundRect> items);

    // Every item whose cells the area may meet; the caller tests the boxes themselves.
    template <class Visit>
    void Query(const GroundRect& area, Visit&& visit) const {
        const Cells cells = CellsOf(area);
        const int x0 = std::max(cells.x0 - 1, 0);
        for (int z = std::max(cells.z0 - 1, 0); z <= cells.z1; ++z) {
            const int row = z * _columns;
            // With nothing spanning, the cells of one row of the query are one run of entries; visit is
            // called from one place only, so that it is inlined.
            for (int x = x0; x <= cells.x1;) {
                const int last = _spanning == 0 ? cells.x1 : x;
                for (std::uint32_t at = _starts[row + x]; at < _starts[row + last + 1]; ++at) {
                    const std::uint32_t entry = _entries[at];
                    const std::uint32_t item = entry & ~kSpans;
                    if ((entry & kSpans) == 0 || FirstShared(_itemCells[item], cells, x, z))
                        visit(item);
                }
                x = last + 1;
            }
        }
    }

    // Every item in cell order, once each.
    template <class Visit>
    void ForEachItem(Visit&& visit) const {
        for (std::size_t at = 0; at < _entries.size(); ++at) {
            const std::uint32_t entry = _entries[at];
            if ((entry & kSpans) == 0) {
                visit(entry);
                continue;
            }
            const std::uint32_t item = entry & ~kSpans;
            const Cells& own = _itemCells[item];
            if (at < _starts[own.z0 * _columns + own.x0 + 1])
                visit(item);
        }
    }

    // Numbers the items afresh in the order ForEachItem visits them, as if rebuilt from them so sorted.
    void RenumberInCellOrder();

    // Every pair of points in the same or neighbouring cells, once, by walking half of each cell's
    // neighbours: with cells as large as the reach of a pair test, no pair within reach is missed. The
    // cells of a row, and the three cells below one, lie together, so each point is given the others
    // as two runs of entries: visit(point, others) for each.
    template <class Visit>
    void ForEachNearRun(Visit&& visit) const {
        for (int z = 0; z < _rows; ++z)
            for (int x = 0; x < _columns; ++x) {
                const int cell = z * _columns + x;
                const std::uint32_t end = _starts[cell + 1];
                const std::uint32_t rowEnd = _starts[x + 1 < _columns ? cell + 2 : cell + 1];
                std::uint32_t below = 0;
                std::uint32_t belowEnd = 0;
                if (z + 1 < _rows) {
                    const int next = cell + _columns;
                    below = _starts[x > 0 ? next - 1 : next];
                    belowEnd = _starts[x + 1 < _columns ? next + 2 : next + 1];
                }
                for (std::uint32_t at = _starts[cell]; at < end; ++at) {
                    const std::uint32_t item = _entries[at];
                    visit(item, std::span<const std::uint32_t>(_entries.data() + at + 1, rowEnd - at - 1));
                    visit(item, std::span<const std::uint32_t>(_entries.data() + below, belowEnd - below));
                }
            }
    }

  private:
    // Marks the entries of an item kept in more than one cell.
    static constexpr std::uint32_t kSpans = 1u << 31;

    struct Cells {
        int x0, z0, x1, z1;
    };
    Cells CellsOf(const GroundRect& rect) const {
        // Clamped first, so that truncation is the floor and no float too large becomes an int.
        auto column = [&](float x) {
            return static_cast<int>(std::clamp((x - _field.min.x) * _inverseCell, 0.0f, _lastColumn));
        };
        auto row = [&](float z) {
            return static_cast<int>(std::clamp((z - _field.min.y) * _inverseCell, 0.0f, _lastRow));
        };
        return {column(rect.min.x), row(rect.min.y), column(rect.max.x), row(rect.max.y)};
    }
    static bool Spans(const Cells& cells) { return cells.x1 - cells.x0 > 1 || cells.z1 - cells.z0 > 1; }
    // Whether the cell is the first of an item's that the query's cells share.
    static bool FirstShared(const Cells& own, const Cells& query, int x, int z) {
        return std::max(own.x0, query.x0) == x && std::max(own.z0, query.z0) == z;
    }

    GroundRect _field{{-50.0f, -50.0f}, {50.0f, 50.0f}};
    float _inverseCell = 0.5f;
    int _columns = 50;
    int _rows = 50;
    float _lastColumn = 49.0f;
    float _lastRow = 49.0f;
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _entries;  // items, each marked if it spans
    std::vector<Cells> _itemCells;
    std::vector<std::uint32_t> _lowCells;  // the one cell of each item that spans none, or kSpans
    std::size_t _spanning = 0;             // items kept in more than one cell
    std::vector<std::uint32_t> _ranks;
    std::vector<Cells> _sortedCells;
};

}  // namespace quorvane
