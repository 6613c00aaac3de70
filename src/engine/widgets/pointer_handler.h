#pragma once
// Components that answer pointers, and the data each notification carries.
//
// The event system hits a graphic, then looks from its node upwards for handlers that accept the kind of
// notification; a handler that returns false passes it on to the next one above. A handler says which
// kinds it accepts, so that the system can choose the click and drag targets when the press begins.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace quorvane {

class Node;
struct KeyEvent;

enum class PointerKind : std::uint16_t {
    Down = 1 << 0,
    Up = 1 << 1,
    Enter = 1 << 2,
    Exit = 1 << 3,
    Click = 1 << 4,
    BeginDrag = 1 << 5,
    Drag = 1 << 6,
    EndDrag = 1 << 7,
};
constexpr std::uint16_t operator|(PointerKind a, PointerKind b) {
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr std::uint16_t operator|(std::uint16_t a, PointerKind b) {
    return a | static_cast<std::uint16_t>(b);
}
constexpr bool Has(std::uint16_t kinds, PointerKind kind) {
    return (kinds & static_cast<std::uint16_t>(kind)) != 0;
}

// Positions are window pixels from the top-left.
struct PointerData {
    int finger = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous notification of this finger
    bool dragging = false;
    Node* hit = nullptr;  // the topmost node under the pointer now, if any
};

class PointerHandler : public Component {
  public:
    virtual std::uint16_t Accepts() const = 0;
    // Each answers whether it handled the notification; an unhandled one goes on to the parents.
    virtual bool OnPointerDown(const PointerData&) { return false; }
    virtual bool OnPointerUp(const PointerData&) { return false; }
    virtual bool OnPointerEnter(const PointerData&) { return false; }
    virtual bool OnPointerExit(const PointerData&) { return false; }
    virtual bool OnPointerClick(const PointerData&) { return false; }
    virtual bool OnBeginDrag(const PointerData&) { return false; }
    virtual bool OnDrag(const PointerData&) { return false; }
    virtual bool OnEndDrag(const PointerData&) { return false; }
    // A press began where this handler would get the drag, whoever handles the press itself.
    virtual void OnPotentialDrag(const PointerData&) {}
};

// A control: it can be switched off, and its canvas groups can switch it off.
class Selectable : public PointerHandler {
  public:
    bool IsInteractableSelf() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag, active and enabled, and every canvas group above it interactable.
    bool IsInteractable() const;

    // Keys reach the control that has the focus; a press on a control that takes it gives it.
    virtual bool TakesFocus() const { return false; }
    virtual bool OnKey(const KeyEvent&) { return false; }
    virtual void OnFocusChanged(bool /*focused*/) {}

  private:
    bool _interactable = true;
};

// Pointer notifications as events, for views that only need to hear of them. It accepts a kind while
// that event has handlers, and then handles it.
class PointerListener : public PointerHandler {
  public:
    Event<const PointerData&> onDown, onUp, onEnter, onExit, onClick, onBeginDrag, onDrag, onEndDrag;

    std::uint16_t Accepts() const override;
    bool OnPointerDown(const PointerData& data) override { return Raise(onDown, data); }
    bool OnPointerUp(const PointerData& data) override { return Raise(onUp, data); }
    bool OnPointerEnter(const PointerData& data) override { return Raise(onEnter, data); }
    bool OnPointerExit(const PointerData& data) override { return Raise(onExit, data); }
    bool OnPointerClick(const PointerData& data) override { return Raise(onClick, data); }
    bool OnBeginDrag(const PointerData& data) override { return Raise(onBeginDrag, data); }
    bool OnDrag(const PointerData& data) override { return Raise(onDrag, data); }
    bool OnEndDrag(const PointerData& data) override { return Raise(onEndDrag, data); }

  private:
    static bool Raise(const Event<const PointerData&>& event, const PointerData& data) {
        if (!event.HasHandlers())
            return false;
        event.Raise(data);
        return true;
    }
};

}  // namespace quorvane
