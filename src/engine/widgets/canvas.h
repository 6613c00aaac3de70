#pragma once
// The root of a user-interface tree: maps a 1080x1920 reference onto the window.
//
// The reference fits the window's safe area whole, by width or by height, and the other axis grows, so a
// tall phone gets more height and a tablet more width. Growth stops at 3:4 and at 9:21; beyond those the
// canvas is centred with empty bands. Canvas units have y upwards from the canvas's bottom-left; window
// pixels have y downwards from the window's top-left. The canvas's own node needs a RectTransform, which
// covers the whole canvas; a SafeArea child keeps content clear of notches and home bars. A landscape
// canvas (developer tools on a desktop) maps a 1920x1080 reference the same way, growing from 4:3 to 21:9.

#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace quorvane {

// Window pixels on each side that the system may cover.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas : public Component {
  public:
    static constexpr glm::vec2 kReference{1080.0f, 1920.0f};
    static constexpr float kWidest = 3.0f / 4.0f;  // width over height
    static constexpr float kTallest = 9.0f / 21.0f;
    static constexpr glm::vec2 kLandscapeReference{1920.0f, 1080.0f};
    static constexpr float kLandscapeWidest = 21.0f / 9.0f;
    static constexpr float kLandscapeTallest = 4.0f / 3.0f;

    void SetLandscape(bool landscape);
    bool IsLandscape() const { return _landscape; }
    glm::vec2 Reference() const { return _landscape ? kLandscapeReference : kReference; }

    // Takes the window's size when the application has one to give.
    void OnCreated() override;
    void SetScreen(glm::vec2 windowSize, SafeInsets safe = {});
    void SetWindowSize(glm::vec2 windowSize) { SetScreen(windowSize, _safe); }
    glm::vec2 WindowSize() const { return _window; }
    SafeInsets Insets() const { return _safe; }

    // Window pixels per canvas unit.
    float Scale() const { return _scale; }
    glm::vec2 Size() const { return _size; }
    Rect SafeRect() const { return _safeRect; }
    glm::vec2 WindowToCanvas(glm::vec2 window) const;
    glm::vec2 CanvasToWindow(glm::vec2 canvas) const;
    // Maps canvas units to clip space for the whole window.
    glm::mat4 Projection() const;

    // Canvases draw in this order, and a node's draw order defaults to its canvas's.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    // Lays out the whole tree now. Runs after every frame's updates, and before hit tests and drawing.
    void RebuildLayout();
    void LateUpdate(float) override { RebuildLayout(); }

  private:
    void UpdateMetrics();

    glm::vec2 _window{540.0f, 960.0f};
    SafeInsets _safe;
    float _scale = 0.5f;
    glm::vec2 _size = kReference;
    glm::vec2 _offset{0.0f};  // window pixels from the left and bottom edges to the canvas
    Rect _safeRect{{0, 0}, kReference};
    int _sortOrder = 0;
    bool _landscape = false;
};

// Lays out at once the canvas that `node` is on, so that its rectangles are current; false if it is on none.
bool RebuildLayout(Node& node);

// Keeps its rectangle on the canvas's safe area, whatever its anchors say.
class SafeArea : public Component {};

// Fades, disables or lets pointers through a whole subtree.
class CanvasGroup : public Component {
  public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Controls below a group that is not interactable refuse input but still block it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // A subtree that does not block raycasts is invisible to pointers.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// Children are drawn, and can be hit, only inside this node's rectangle (axis-aligned).
class RectClip : public Component {};

}  // namespace quorvane
