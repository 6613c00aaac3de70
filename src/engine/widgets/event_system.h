#pragma once
// Routes raw pointers and keys to the interface of one scene; a scene service.
//
// Every finger is tracked on its own (the mouse is finger 0, and hovers between presses). A press goes to
// the first handler above the topmost hit that takes it; the click and drag targets are chosen then too. A
// click is a press and release on the same click handler with no drag in between; once a finger has moved
// further than the drag threshold from where it went down, the drag handler takes over and no click
// follows. Enter and exit follow the chain of nodes under each pointer. Layout runs before each hit test,
// so handlers see the tree as it is, and any handler may change or destroy the tree it was called from.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_elements.h"
#include "engine/widgets/pointer_handler.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace quorvane {

class Node;
class Scene;

// What callers that poll input may read of a finger.
struct PointerInfo {
    int finger = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool pressed = false;
    bool dragging = false;
};

class EventSystem {
  public:
    explicit EventSystem(Scene& scene);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    void SetScreen(glm::vec2 windowSize, SafeInsets safe = {});
    glm::vec2 WindowSize() const { return _window; }
    // Window pixels a finger must move, strictly, before a drag begins.
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    void HandlePointer(const PointerEvent& event);
    // Every press, before it is routed, with the node it hit (if any): for views that close when a press
    // lands outside them, whatever handles it.
    Event<const PointerData&> onPress;
    // The focused control first; unhandled keys go to onKey. Answers whether the control took it.
    bool HandleKey(const KeyEvent& event);
    Event<const KeyEvent&> onKey;
    // Ends every press without clicks, as when the window loses focus.
    void CancelAll();

    std::optional<CanvasHit> Raycast(glm::vec2 window) const;
    std::vector<CanvasHit> RaycastAll(glm::vec2 window) const;
    bool IsOverInterface(glm::vec2 window) const { return Raycast(window).has_value(); }

    // Fingers that are down, in the order they went down, and the mouse.
    std::vector<PointerInfo> Pointers() const;
    std::optional<PointerInfo> Pointer(int finger) const;

    Selectable* Focus() const { return _focus.Get(); }
    void SetFocus(Selectable* selectable);

  private:
    struct Finger {
        PointerInfo info;
        glm::vec2 delta{0.0f};
        Handle<PointerHandler> press, click, drag;
        std::vector<Handle<Node>> hovered;  // from the hit node up to its canvas
    };

    Finger& FingerState(int finger);
    std::vector<CanvasElement> Prepare() const;
    PointerData DataFor(const Finger& finger, Node* hit) const;
    void Press(Finger& finger, Node* hit);
    void Move(Finger& finger, Node* hit);
    void Release(Finger& finger, Node* hit, bool cancelled);
    void Hover(Finger& finger, Node* hit);

    Scene& _scene;
    glm::vec2 _window{540.0f, 960.0f};
    SafeInsets _safe;
    float _dragThreshold = 10;
    std::vector<Finger> _fingers;
    Handle<Selectable> _focus;
};

}  // namespace quorvane
