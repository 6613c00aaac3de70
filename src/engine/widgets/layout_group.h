#pragma once
// Rows, columns and grids: a layout group places its node's active children, in sibling order.
//
// A group may control the size of its children along each axis (they take their preferred size, and
// with expand they share the room left over), and may count their scale, so that a child popped to 1.2
// pushes its neighbours aside. A group's own preferred size is what its children need, which a
// ContentSizeFitter turns into its size. Children with a LayoutElement that ignores layout are skipped.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace quorvane {

class RectTransform;

// Along y, Start is the top.
enum class Align { Start, Center, End };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static Padding All(float p) { return {p, p, p, p}; }
};

class LayoutGroup : public Component {
  public:
    LayoutGroup& SetPadding(Padding padding) {
        _padding = padding;
        return *this;
    }
    LayoutGroup& SetAlignment(Align x, Align y) {
        _alignX = x;
        _alignY = y;
        return *this;
    }
    // Children take their preferred size along a controlled axis; with expand they also share what is left.
    LayoutGroup& ControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
        return *this;
    }
    LayoutGroup& ExpandChildren(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
        return *this;
    }
    LayoutGroup& UseChildScale(bool use) {
        _useChildScale = use;
        return *this;
    }
    Padding GetPadding() const { return _padding; }

    // The size the children need, from their preferred sizes of this layout pass.
    virtual glm::vec2 PreferredSize(const std::vector<RectTransform*>& children) const = 0;
    // Sets the children's anchors, positions and, where controlled, sizes inside the node's rectangle.
    virtual void Arrange(glm::vec2 size, const std::vector<RectTransform*>& children) const = 0;

  protected:
    // A child's extent along an axis as the group counts it.
    glm::vec2 ChildSize(const RectTransform& child) const;
    glm::vec2 ChildScale(const RectTransform& child) const;
    // Puts a child's top-left corner at `topLeft` (x rightwards, y downwards from the node's top-left).
    static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, glm::vec2 scale);
    static float AlignFraction(Align align) {
        return align == Align::Start ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
    }

    Padding _padding;
    Align _alignX = Align::Start, _alignY = Align::Start;
    bool _controlWidth = false, _controlHeight = false;
    bool _expandWidth = false, _expandHeight = false;
    bool _useChildScale = false;
};

// Children side by side (Row, left to right) or stacked (Column, top to bottom).
class LinearLayout : public LayoutGroup {
  public:
    LinearLayout& SetSpacing(float spacing) {
        _spacing = spacing;
        return *this;
    }
    float Spacing() const { return _spacing; }
    glm::vec2 PreferredSize(const std::vector<RectTransform*>& children) const override;
    void Arrange(glm::vec2 size, const std::vector<RectTransform*>& children) const override;

  protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

  private:
    int _axis;  // 0: x, 1: y
    float _spacing = 0;
};

class Row : public LinearLayout {
  public:
    Row() : LinearLayout(0) {}
};

class Column : public LinearLayout {
  public:
    Column() : LinearLayout(1) {}
};

// Cells of one size, filled left to right and then downwards. With no column count, as many columns as
// the width holds.
class Grid : public LayoutGroup {
  public:
    Grid& SetCellSize(glm::vec2 size) {
        _cellSize = size;
        return *this;
    }
    Grid& SetSpacing(glm::vec2 spacing) {
        _spacing = spacing;
        return *this;
    }
    Grid& SetColumns(int columns) {
        _columns = columns;
        return *this;
    }
    glm::vec2 PreferredSize(const std::vector<RectTransform*>& children) const override;
    void Arrange(glm::vec2 size, const std::vector<RectTransform*>& children) const override;

  private:
    int ColumnsFor(float width, std::size_t count) const;

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    int _columns = 0;
};

// Overrides what layout reads from a node: its preferred size per axis, or leaving layout out.
class LayoutElement : public Component {
  public:
    std::optional<float> preferredWidth, preferredHeight;
    bool ignoreLayout = false;
};

// Sizes its node to its preferred size (its layout group's needs, its text or its picture).
class ContentSizeFitter : public Component {
  public:
    explicit ContentSizeFitter(bool width = true, bool height = true) : fitWidth(width), fitHeight(height) {}
    bool fitWidth, fitHeight;
};

}  // namespace quorvane
