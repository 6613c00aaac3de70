#pragma once
// Buckets of numbered items by the cells of a rectangle of the ground (XZ) that their boxes cover.
//
// Rebuilt whole each step by a counting sort, which costs less than tracking moves for a few thousand
// items and leaves every bucket in item order. Items beyond the rectangle fall into its border cells, so
// nothing is ever lost, only found less cheaply. A query visits each item once, in cell order and then
// item order, so its order never depends on where things are in memory.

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

    template <class Visit>
    void Query(const GroundRect& area, Visit&& visit) const {
        const Cells cells = CellsOf(area);
        for (int z = cells.z0; z <= cells.z1; ++z) {
            const int row = z * _columns;
            if (_singleCells) {
                // The cells of one row of the query lie together: one run of entries.
                for (std::uint32_t at = _starts[row + cells.x0]; at < _starts[row + cells.x1 + 1]; ++at)
                    visit(_entries[at]);
                continue;
            }
            for (int x = cells.x0; x <= cells.x1; ++x)
                for (std::uint32_t at = _starts[row + x]; at < _starts[row + x + 1]; ++at) {
                    const std::uint32_t item = _entries[at];
                    // An item spanning several cells is reported in the first one that the query shares.
                    const Cells& own = _itemCells[item];
                    if (std::max(own.x0, cells.x0) == x && std::max(own.z0, cells.z0) == z)
                        visit(item);
                }
        }
    }

    // Every item in cell order, once each.
    template <class Visit>
    void ForEachItem(Visit&& visit) const {
        for (std::size_t at = 0; at < _entries.size(); ++at) {
            const std::uint32_t item = _entries[at];
            if (_singleCells) {
                visit(item);
                continue;
            }
            const Cells& own = _itemCells[item];
            const int first = own.z0 * _columns + own.x0;
            if (at >= _starts[first] && at < _starts[first + 1])
                visit(item);
        }
    }

    // Numbers the items afresh in the order ForEachItem visits them, as if rebuilt from them so sorted.
    void RenumberInCellOrder();

  private:
    struct Cells {
        int x0, z0, x1, z1;
    };
    Cells CellsOf(const GroundRect& rect) const {
        // Clamped first, so that truncation is the floor and no float too large becomes an int.
        const float lastColumn = static_cast<float>(_columns - 1);
        const float lastRow = static_cast<float>(_rows - 1);
        auto column = [&](float x) {
            return static_cast<int>(std::clamp((x - _field.min.x) * _inverseCell, 0.0f, lastColumn));
        };
        auto row = [&](float z) {
            return static_cast<int>(std::clamp((z - _field.min.y) * _inverseCell, 0.0f, lastRow));
        };
        return {column(rect.min.x), row(rect.min.y), column(rect.max.x), row(rect.max.y)};
    }

    GroundRect _field{{-50.0f, -50.0f}, {50.0f, 50.0f}};
    float _inverseCell = 0.5f;
    int _columns = 50;
    int _rows = 50;
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _entries;
    std::vector<Cells> _itemCells;
    bool _singleCells = true;  // no item spans two cells: nothing can be met twice
    std::vector<std::uint32_t> _ranks;
    std::vector<Cells> _sortedCells;
};

}  // namespace quorvane
