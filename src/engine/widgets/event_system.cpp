/*
 * Turns pointer and key events into calls on the handlers found on scene nodes. HandlePointer
 * updates the finger's record, hit tests once, then hands the hit to Hover, Press, Move or Release
 * according to the phase. Press stores the press, click and drag targets in that record, Move may
 * pass the drag to another handler, and Release uses up all three. Targets are kept as handles
 * because a handler called earlier may have destroyed them.
 */
#include "engine/widgets/event_system.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {
namespace {

using Handlers = std::vector<Handle<PointerHandler>>;

// Only collects and calls no pointer callback, so callers can run handlers that change the tree
// without walking it meanwhile. Nearest node first, then component order; a null node gives an
// empty list.
template <class Accept>
Handlers HandlersAbove(Node* node, Accept accept, bool upwards = true) {
    Handlers handlers;
    for (; node != nullptr; node = upwards ? node->Parent() : nullptr)
        for (std::size_t i = 0; i < node->ComponentCount(); ++i)
            if (auto* handler = dynamic_cast<PointerHandler*>(&node->ComponentAt(i));
                handler && handler->IsActiveAndEnabled() && accept(handler->Accepts()))
                handlers.emplace_back(handler);
    return handlers;
}

Handlers HandlersAbove(Node* node, PointerKind kind, bool upwards = true) {
    return HandlersAbove(
        node, [kind](std::uint16_t kinds) { return Has(kinds, kind); }, upwards);
}

bool Call(PointerHandler& handler, PointerKind kind, const PointerData& data) {
    switch (kind) {
        case PointerKind::Down:
            return handler.OnPointerDown(data);
        case PointerKind::Up:
            return handler.OnPointerUp(data);
        case PointerKind::Enter:
            return handler.OnPointerEnter(data);
        case PointerKind::Exit:
            return handler.OnPointerExit(data);
        case PointerKind::Click:
            return handler.OnPointerClick(data);
        case PointerKind::BeginDrag:
            return handler.OnBeginDrag(data);
        case PointerKind::Drag:
            return handler.OnDrag(data);
        case PointerKind::EndDrag:
            return handler.OnEndDrag(data);
    }
    return false;
}

// Offers the notification to each handler in turn, from `first` on; answers the one that took it.
Handle<PointerHandler> Bubble(const Handlers& handlers, PointerKind kind, const PointerData& data,
                              const PointerHandler* first = nullptr) {
    auto it = handlers.begin();
    // If `first` is no longer in the list, say because it was disabled, the search stops at end()
    // and nobody is offered the notification.
    if (first != nullptr)
        it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& h) { return h.Is(first); });
    for (; it != handlers.end(); ++it) {
        PointerHandler* handler = it->Get();
        if (handler != nullptr && handler->IsActiveAndEnabled() && Call(*handler, kind, data))
            return *it;
    }
    return nullptr;
}

// Either kind makes a drag candidate, but Bubble still calls OnBeginDrag, so a handler that
// accepts just Drag must answer true there to get the drag.
bool AcceptsDrag(std::uint16_t kinds) {
    return Has(kinds, PointerKind::BeginDrag) || Has(kinds, PointerKind::Drag);
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : _scene(scene) {
    _scene.Services().Set<EventSystem>(this);
}

EventSystem::~EventSystem() {
    if (_scene.Service<EventSystem>() == this)
        _scene.Services().Set<EventSystem>(nullptr);
}

void EventSystem::SetScreen(glm::vec2 windowSize, SafeInsets safe) {
    _window = windowSize;
    _safe = safe;
}

std::vector<CanvasElement> EventSystem::Prepare() const {
    for (Canvas* canvas : FindCanvases(_scene)) {
        canvas->SetScreen(_window, _safe);
        canvas->RebuildLayout();
    }
    return CollectElements(_scene);
}

std::optional<CanvasHit> EventSystem::Raycast(glm::vec2 window) const {
    auto hits = RaycastElements(Prepare(), window, true);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<CanvasHit> EventSystem::RaycastAll(glm::vec2 window) const {
    return RaycastElements(Prepare(), window);
}

EventSystem::Finger& EventSystem::FingerState(int finger) {
    for (Finger& state : _fingers)
        if (state.info.finger == finger)
            return state;
    Finger& added = _fingers.emplace_back();
    added.info.finger = finger;
    return added;
}

PointerData EventSystem::DataFor(const Finger& finger, Node* hit) const {
    PointerData data;
    data.finger = finger.info.finger;
    data.position = finger.info.position;
    data.pressPosition = finger.info.pressPosition;
    data.delta = finger.delta;
    data.dragging = finger.info.dragging;
    data.hit = hit;
    return data;
}

void EventSystem::HandlePointer(const PointerEvent& event) {
    Finger& state = FingerState(event.finger);
    const glm::vec2 previous = state.info.position;
    state.info.position = event.position;
    const auto hit = Raycast(event.position);
    Node* hitNode = hit ? hit->node : nullptr;
    // A new touch has no earlier position: its record starts at (0, 0), so landing at (300, 400)
    // would otherwise report a movement of that size.
    state.delta = event.phase == PointerPhase::Down ? glm::vec2(0.0f) : event.position - previous;
    const int finger = event.finger;

    switch (event.phase) {
        case PointerPhase::Down:
            // A second Down with no Up between ends the old press as cancelled: its handlers get
            // their up or end of drag, but no click.
            if (state.info.pressed)
                Release(state, hitNode, true);
            Hover(state, hitNode);
            Press(state, hitNode);
            break;
        case PointerPhase::Move:
            if (!state.info.pressed && finger != 0)
                break;  // a touch exists only while it is down
            Hover(state, hitNode);
            if (state.info.pressed)
                Move(state, hitNode);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (state.info.pressed)
                Release(state, hitNode, event.phase == PointerPhase::Cancel);
            // A released mouse keeps hovering, so finger 0 survives an Up. A Cancel drops it too,
            // and its next event starts a new record.
            if (finger != 0 || event.phase == PointerPhase::Cancel) {
                // Looked up by number again, as handlers run by Release may have added or removed
                // fingers. Hovering nothing sends the pending exits before the record goes.
                Hover(FingerState(finger), nullptr);
                std::erase_if(_fingers, [&](const Finger& f) { return f.info.finger == finger; });
            }
            break;
    }
}

void EventSystem::Press(Finger& finger, Node* hit) {
    finger.info.pressed = true;
    finger.info.dragging = false;
    finger.info.pressPosition = finger.info.position;
    const PointerData data = DataFor(finger, hit);
    onPress.Raise(data);

    // Focus goes to the nearest control that takes it and is interactable. With none, null reaches
    // SetFocus, so a press on empty space takes focus away.
    Selectable* focus = nullptr;
    for (Node* node = hit; node != nullptr && focus == nullptr; node = node->Parent())
        for (std::size_t i = 0; i < node->ComponentCount(); ++i)
            if (auto* selectable = dynamic_cast<Selectable*>(&node->ComponentAt(i));
                selectable && selectable->TakesFocus() && selectable->IsInteractable()) {
                focus = selectable;
                break;
            }
    SetFocus(focus);

    const Handlers clicks = HandlersAbove(hit, PointerKind::Click);
    const Handlers drags = HandlersAbove(hit, AcceptsDrag);
    finger.click = clicks.empty() ? nullptr : clicks.front();
    finger.drag = drags.empty() ? nullptr : drags.front();
    if (PointerHandler* drag = finger.drag.Get())
        drag->OnPotentialDrag(data);
    finger.press = Bubble(HandlersAbove(hit, PointerKind::Down), PointerKind::Down, data);
}

void EventSystem::Move(Finger& finger, Node* hit) {
    // Measured straight from the press position, not along the path. With a threshold of 10, going
    // from (100, 100) to (106, 108) is exactly 10 and starts nothing; (107, 108) is about 10.6 and
    // does.
    if (!finger.info.dragging && finger.drag &&
        glm::distance(finger.info.position, finger.info.pressPosition) > _dragThreshold) {
        // Whoever takes the beginning of the drag gets the rest of it; if nobody does, there is none.
        PointerHandler* candidate = finger.drag.Get();
        // Set before DataFor, which copies the flag, so OnBeginDrag already sees dragging as true.
        finger.info.dragging = true;
        const PointerData data = DataFor(finger, hit);
        finger.drag = Bubble(HandlersAbove(&candidate->GetNode(), AcceptsDrag), PointerKind::BeginDrag, data,
                             candidate);
        // The drag handle is now empty, so later moves of this press do not try again, and a click
        // stays possible.
        if (!finger.drag)
            finger.info.dragging = false;
    }
    // The move that begins a drag also delivers its first OnDrag. If the handler goes away,
    // dragging stays set and the release still gives no click.
    if (finger.info.dragging)
        if (PointerHandler* drag = finger.drag.Get(); drag && drag->IsActiveAndEnabled())
            drag->OnDrag(DataFor(finger, hit));
}

void EventSystem::Release(Finger& finger, Node* hit, bool cancelled) {
    const PointerData data = DataFor(finger, hit);
    const Handle<PointerHandler> press = finger.press, click = finger.click, drag = finger.drag;
    const bool dragged = finger.info.dragging;
    finger.info.pressed = false;
    finger.info.dragging = false;
    // The record is emptied before any handler runs and not touched again below, so a handler that
    // feeds in another event finds this finger already up.
    finger.press = finger.click = finger.drag = nullptr;

    if (PointerHandler* handler = press.Get(); handler && handler->IsActiveAndEnabled())
        handler->OnPointerUp(data);
    if (dragged) {
        if (PointerHandler* handler = drag.Get(); handler && handler->IsActiveAndEnabled())
            handler->OnEndDrag(data);
        return;
    }
    if (cancelled || !click)
        return;
    const Handlers clicks = HandlersAbove(hit, PointerKind::Click);
    // The nearest click handler must be the one found at the press: pressing one button and
    // sliding a few pixels onto its neighbour clicks neither. If it declines the click, Bubble
    // offers it further up.
    if (clicks.empty() || !(clicks.front() == click))
        return;
    Bubble(clicks, PointerKind::Click, data);
}

void EventSystem::Hover(Finger& finger, Node* hit) {
    std::vector<Handle<Node>> chain;
    for (Node* node = hit; node != nullptr; node = node->Parent())
        chain.emplace_back(node);
    const auto contains = [](const std::vector<Handle<Node>>& list, const Handle<Node>& node) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Handle<Node>& other) { return other == node; });
    };
    // The new chain is stored before any handler runs. Moving between two children of a panel
    // exits one and enters the other, while the panel, being in both chains, hears nothing.
    const std::vector<Handle<Node>> before = std::exchange(finger.hovered, chain);
    const PointerData data = DataFor(finger, hit);
    // Exits run from the innermost node outwards, enters from the outermost inwards. Each node is
    // asked for its own handlers alone, since its ancestors are in the chain themselves.
    for (const Handle<Node>& node : before)
        if (node && !contains(chain, node))
            for (const auto& handler : HandlersAbove(node.Get(), PointerKind::Exit, false))
                if (handler)
                    handler->OnPointerExit(data);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !contains(before, *it))
            for (const auto& handler : HandlersAbove(it->Get(), PointerKind::Enter, false))
                if (handler)
                    handler->OnPointerEnter(data);
}

bool EventSystem::HandleKey(const KeyEvent& event) {
    if (Selectable* focus = _focus.Get(); focus && focus->IsInteractable() && focus->OnKey(event))
        return true;
    // Listeners here do not change the answer, which stays false even if one of them acts on the
    // key.
    onKey.Raise(event);
    return false;
}

void EventSystem::CancelAll() {
    // The numbers are copied first because each Cancel erases a record from _fingers. A hovering
    // mouse is cancelled as well, at its last position.
    std::vector<int> fingers;
    for (const Finger& finger : _fingers)
        fingers.push_back(finger.info.finger);
    for (int finger : fingers)
        HandlePointer({finger, PointerPhase::Cancel, FingerState(finger).info.position});
}

std::vector<PointerInfo> EventSystem::Pointers() const {
    std::vector<PointerInfo> pointers;
    for (const Finger& finger : _fingers)
        pointers.push_back(finger.info);
    return pointers;
}

std::optional<PointerInfo> EventSystem::Pointer(int finger) const {
    for (const Finger& state : _fingers)
        if (state.info.finger == finger)
            return state.info;
    return std::nullopt;
}

void EventSystem::SetFocus(Selectable* selectable) {
    Selectable* previous = _focus.Get();
    if (previous == selectable)
        return;
    _focus = selectable;
    if (previous != nullptr)
        previous->OnFocusChanged(false);
    if (selectable != nullptr)
        selectable->OnFocusChanged(true);
}

}  // namespace quorvane
