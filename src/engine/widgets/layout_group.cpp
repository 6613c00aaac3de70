/*
 * Turns children's sizes into placed rectangles for rows, columns and grids. PreferredSize tells
 * how much room the children need; Arrange takes the size that was granted and hands every child
 * to PlaceChild. A linear layout reads its children through ChildSize and ChildScale in both
 * steps, so measuring and placing count the same extents. Those extents can come from the
 * children's preferred sizes, which must therefore be measured before Arrange runs. Positions are
 * worked out with y downwards and are flipped only in PlaceChild.
 */
#include "engine/widgets/layout_group.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

// With child scale off, a scaled child is counted at its plain size, so it grows over its
// neighbours without moving them.
glm::vec2 LayoutGroup::ChildScale(const RectTransform& child) const {
    return _useChildScale ? child.Scale() : glm::vec2(1.0f);
}

glm::vec2 LayoutGroup::ChildSize(const RectTransform& child) const {
    const glm::vec2 planned = child.PlannedSize();
    const glm::vec2 preferred = child.PreferredSize();
    return {_controlWidth ? preferred.x : planned.x, _controlHeight ? preferred.y : planned.y};
}

// Both anchors go to the parent's top-left corner, which leaves no anchor span, so the size delta
// is the size itself.
void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, glm::vec2 scale) {
    const glm::vec2 pivot = child.Pivot();
    const glm::vec2 scaled = size * scale;
    child.SetAnchors({0, 1}, {0, 1}).SetSizeDelta(size);
    // The position is that of the pivot, and y turns upwards here. A 100 by 50 child with a
    // centred pivot and scale 1, placed at (10, 20), gets (60, -45).
    child.SetAnchoredPosition({topLeft.x + pivot.x * scaled.x, -topLeft.y - (1.0f - pivot.y) * scaled.y});
}

glm::vec2 LinearLayout::PreferredSize(const std::vector<RectTransform*>& children) const {
    const int a = _axis, c = 1 - _axis;
    glm::vec2 need{0.0f};
    for (const RectTransform* child : children) {
        const glm::vec2 counted = ChildSize(*child) * ChildScale(*child);
        // Extents add up along the main axis, while the largest one decides across it: in a row,
        // 100x40 and 60x50 with spacing 10 need 170x50 before padding.
        need[a] += counted[a];
        need[c] = std::max(need[c], counted[c]);
    }
    // The size is unsigned, so size() - 1 would wrap to a huge count for an empty group.
    if (children.size() > 1)
        need[a] += _spacing * static_cast<float>(children.size() - 1);
    return need + glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
}

void LinearLayout::Arrange(glm::vec2 size, const std::vector<RectTransform*>& children) const {
    if (children.empty())
        return;
    const int a = _axis, c = 1 - _axis;
    // Padding wider than the node leaves zero room rather than a negative size.
    const glm::vec2 inner = glm::max(
        size - glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom), glm::vec2(0.0f));
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};

    std::vector<glm::vec2> sizes, scales;
    float used = _spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child));
        scales.push_back(ChildScale(*child));
        used += sizes.back()[a] * scales.back()[a];
    }
    // Expanding only hands out spare room; children that need more than the inner size keep their
    // sizes and overflow. The share is in the parent's units, so it is divided by the scale: a
    // share of 50 adds 100 to a child at scale 0.5. A zero scale is skipped because it can't be
    // divided by.
    if (control[a] && expand[a] && used < inner[a]) {
        const float share = (inner[a] - used) / static_cast<float>(children.size());
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (scales[i][a] != 0)
                sizes[i][a] += share / scales[i][a];
        used = inner[a];
    }
    // Across the axis there is nothing to share, so each child takes the full inner size, even
    // where its preferred size was larger.
    if (control[c] && expand[c])
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (scales[i][c] != 0)
                sizes[i][c] = inner[c] / scales[i][c];

    const float alignMain = AlignFraction(a == 0 ? _alignX : _alignY);
    const float alignCross = AlignFraction(c == 0 ? _alignX : _alignY);
    const glm::vec2 origin{_padding.left, _padding.top};
    // When the children overflow, this goes negative: with 100 of room, 140 used and Center, the
    // cursor starts at -20 and the excess spills equally over both ends.
    float cursor = alignMain * (inner[a] - used);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 scaled = sizes[i] * scales[i];
        glm::vec2 topLeft;
        topLeft[a] = origin[a] + cursor;
        topLeft[c] = origin[c] + alignCross * (inner[c] - scaled[c]);
        PlaceChild(*children[i], topLeft, sizes[i], scales[i]);
        cursor += scaled[a] + _spacing;
    }
}

int Grid::ColumnsFor(float width, std::size_t count) const {
    if (_columns > 0)
        return _columns;
    const float inner = width - _padding.left - _padding.right;
    // n columns need n cells but only n - 1 gaps, so one gap is added to the width before
    // dividing: 320 of room with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const int fit = static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x)));
    // At least one column keeps the divisions by the column count valid, even in a node narrower
    // than one cell.
    return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

glm::vec2 Grid::PreferredSize(const std::vector<RectTransform*>& children) const {
    const std::size_t n = children.size();
    // No width is known here, so without a fixed column count the grid asks for one single row.
    // The minimum of 1 keeps the divisor below from being zero when there are no children.
    const int columns = _columns > 0 ? _columns : static_cast<int>(std::max<std::size_t>(n, 1));
    const int used = static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(columns)));
    // Rounds up, so a partly filled last row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = static_cast<int>((n + columns - 1) / columns);
    const auto extent = [](int count, float cell, float gap) {
        return count > 0 ? count * cell + (count - 1) * gap : 0.0f;
    };
    return {_padding.left + _padding.right + extent(used, _cellSize.x, _spacing.x),
            _padding.top + _padding.bottom + extent(rows, _cellSize.y, _spacing.y)};
}

void Grid::Arrange(glm::vec2 size, const std::vector<RectTransform*>& children) const {
    if (children.empty())
        return;
    const int columns = ColumnsFor(size.x, children.size());
    // Only columns that hold a cell count towards the block, so two children in a grid of five
    // columns are aligned as a block two cells wide.
    const int used = std::min(columns, static_cast<int>(children.size()));
    const int rows = static_cast<int>((children.size() + columns - 1) / columns);
    const glm::vec2 block{used * _cellSize.x + (used - 1) * _spacing.x,
                          rows * _cellSize.y + (rows - 1) * _spacing.y};
    const glm::vec2 inner = size - glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    const glm::vec2 start{_padding.left + AlignFraction(_alignX) * (inner.x - block.x),
                          _padding.top + AlignFraction(_alignY) * (inner.y - block.y)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const glm::vec2 topLeft = start + glm::vec2(column, row) * (_cellSize + _spacing);
        // Every child gets the cell size, whatever its own. The step between cells ignores scale,
        // so a scaled child keeps its top-left at the cell's corner and may reach into the next
        // cell.
        PlaceChild(*children[i], topLeft, _cellSize, ChildScale(*children[i]));
    }
}

}  // namespace quorvane
