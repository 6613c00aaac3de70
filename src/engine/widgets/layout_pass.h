#pragma once
// One layout of a canvas's tree: preferred sizes from the leaves up, then rectangles from the root down,
// with layout groups placing their children and fitters sizing their nodes on the way. It runs twice,
// so that a text that wraps at the width its parent gives it reports the height that width needs.

#include <vector>

namespace quorvane {

class Canvas;
class Node;
class RectTransform;

// A node's rectangle, found quickly.
RectTransform* RectOf(const Node& node);

class LayoutPass {
  public:
    explicit LayoutPass(Canvas& canvas) : _canvas(canvas) {}
    void Run(RectTransform& root);

    // The children that take part in layout: active, not being destroyed, with a rectangle.
    static std::vector<RectTransform*> Children(const RectTransform& rect, bool forLayoutGroup = false);

  private:
    void Measure(RectTransform& rect);
    void Place(RectTransform& rect);
    void Compute(RectTransform& rect, const RectTransform& parent);

    Canvas& _canvas;
};

}  // namespace quorvane
