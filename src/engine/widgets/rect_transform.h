#pragma once
// A node's rectangle on a canvas, placed relative to its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle; the size delta is added to the span between them and
// the anchored position moves the pivot from the point the anchors give it. The anchored position is the
// node's local x and y, and scale and rotation are the node's own, so moving, scaling or turning a node
// moves its rectangle. Rectangles are worked out by the canvas's layout pass: what the getters below the
// setters answer is the result of the last one (Canvas::RebuildLayout runs one at once).

#include "engine/scene/component.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Node;
class WorldAnchor;

struct Rect {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
  public:
    // Placement.
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    glm::vec2 AnchoredPosition() const;
    RectTransform& SetAnchors(glm::vec2 min, glm::vec2 max);
    RectTransform& SetAnchor(glm::vec2 point) { return SetAnchors(point, point); }
    RectTransform& SetPivot(glm::vec2 pivot);
    RectTransform& SetSizeDelta(glm::vec2 sizeDelta);
    RectTransform& SetAnchoredPosition(glm::vec2 position);
    // Anchor and pivot at one point of the parent, then position and size from there.
    RectTransform& Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Fills the parent, less insets: left, bottom, right, top.
    RectTransform& Stretch(float inset = 0) { return Stretch(inset, inset, inset, inset); }
    RectTransform& Stretch(float left, float bottom, float right, float top);
    // The size along axes whose anchors meet; along stretched ones, relative to the last parent size.
    RectTransform& SetSize(glm::vec2 size);
    // Degrees about the screen normal; counter-clockwise is positive.
    RectTransform& SetRotation(float degrees);
    float Rotation() const;
    RectTransform& SetScale(glm::vec2 scale);
    glm::vec2 Scale() const;

    // Drawn, and hit first, with everything else of this order: a tutorial lifts a node above its
    // dimmer this way. Unset, a node takes the order of its nearest ancestor that has one.
    void SetDrawOrder(std::optional<int> order) { _drawOrder = order; }
    std::optional<int> DrawOrder() const { return _drawOrder; }

    // Results of the last layout, in canvas units with y upwards.
    glm::vec2 Size() const { return _size; }
    // What layout would give this node: its content's needs, and its placement in the parent's last size.
    glm::vec2 PreferredSize() const { return _preferred; }
    glm::vec2 PlannedSize() const { return _sizeDelta + (_anchorMax - _anchorMin) * _parentSize; }
    Rect LocalRect() const { return {-_pivot * _size, (glm::vec2(1.0f) - _pivot) * _size}; }
    const glm::mat3& ToCanvas() const { return _toCanvas; }
    glm::vec2 LocalToCanvas(glm::vec2 local) const;
    glm::vec2 CanvasToLocal(glm::vec2 canvas) const;
    std::array<glm::vec2, 4> CanvasCorners() const;  // bottom-left, bottom-right, top-right, top-left
    Rect CanvasBounds() const;                       // the axis-aligned box round the corners
    bool ContainsCanvasPoint(glm::vec2 canvas) const { return LocalRect().Contains(CanvasToLocal(canvas)); }
    bool ContainsWindowPoint(glm::vec2 window) const { return LocalRect().Contains(WindowToLocal(window)); }
    // Where the pivot is; setting it moves the anchored position to put it there.
    glm::vec2 CanvasPosition() const { return glm::vec2(_toCanvas[2]); }
    void SetCanvasPosition(glm::vec2 canvas);
    // Window pixels from the top-left, through this node's canvas.
    glm::vec2 LocalToWindow(glm::vec2 local) const;
    glm::vec2 WindowToLocal(glm::vec2 window) const;

    // The canvas this rectangle is laid out by; null until a layout has reached it.
    Canvas* GetCanvas() const { return _canvas; }
    RectTransform* ParentRect() const;

    // The node's components that layout, drawing and hit tests read, looked up again only when the node's
    // components change (they are looked up for every node several times a frame). Check IsEnabled on use.
    struct Parts {
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        LayoutElement* element = nullptr;
        WorldAnchor* anchor = nullptr;
        CanvasGroup* canvasGroup = nullptr;
        bool safeArea = false;
        bool clip = false;
        std::vector<Graphic*> graphics;  // shadows first, then in component order
    };
    const Parts& GetParts() const;

  private:
    friend class Canvas;
    friend class LayoutPass;

    glm::vec2 _anchorMin{0.5f}, _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    std::optional<int> _drawOrder;

    // Layout results.
    Canvas* _canvas = nullptr;
    glm::vec2 _size{0.0f};
    glm::vec2 _parentSize{0.0f};
    glm::vec2 _preferred{0.0f};
    glm::mat3 _toCanvas{1.0f};

    mutable Parts _parts;
    mutable std::vector<Handle<Component>> _partsOf;  // the components the parts were found among
};

// A new child of `parent` with a rectangle; user-interface trees are built from these.
RectTransform& AddRectChild(Node& parent, std::string name);

// The rectangle of a component's node, which must have one.
RectTransform& RectOf(const Component& component);

}  // namespace quorvane
