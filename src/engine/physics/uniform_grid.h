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
};

class UniformGrid {
  public:
    void Configure(const GroundRect& field, float cellSize);
    const GroundRect& Field() const { return _field; }

    void Build(std::span<const GroundRect> items);

    template <class Visit>
    void Query(const GroundRect& area, Visit&& visit) const {
        const Cells cells = CellsOf(area);
        for (int z = cells.z0; z <= cells.z1; ++z)
            for (int x = cells.x0; x <= cells.x1; ++x) {
                const int cell = z * _columns + x;
                for (std::uint32_t at = _starts[cell]; at < _starts[cell + 1]; ++at) {
                    const std::uint32_t item = _entries[at];
                    // An item spanning several cells is reported in the first one that the query shares.
                    const Cells& own = _itemCells[item];
                    if (std::max(own.x0, cells.x0) == x && std::max(own.z0, cells.z0) == z)
                        visit(item);
                }
            }
    }

  private:
    struct Cells {
        int x0, z0, x1, z1;
    };
    Cells CellsOf(const GroundRect& rect) const;

    GroundRect _field{{-50.0f, -50.0f}, {50.0f, 50.0f}};
    float _inverseCell = 0.5f;
    int _columns = 50;
    int _rows = 50;
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _entries;
    std::vector<Cells> _itemCells;
};

}  // namespace quorvane
