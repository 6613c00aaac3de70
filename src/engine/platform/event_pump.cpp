/*
 * Drains SDL's event queue and passes pointers, keys, focus, minimising and quit requests on to
 * the Platform. Poll pairs each event with the measurements of its window, and Handle translates
 * it. The mouse is pointer 0 and touches count from 1, with positions given in drawable pixels.
 * _mouseDown and _fingers last from one poll to the next, so that a move or release is matched to
 * its press.
 */
#include "engine/platform/event_pump.h"

#include "engine/platform/platform.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace quorvane {
namespace {

WindowMetrics MetricsOf(std::uint32_t windowId) {
    WindowMetrics metrics;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // An event without a known window gets the default measurements.
    if (window == nullptr)
        return metrics;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // With no drawable size, pixels equal points and the scale in Handle is 1.
    if (pw <= 0 || ph <= 0)
        pw = w, ph = h;
    // Only a real size replaces the defaults, since Handle divides by the points.
    if (w > 0 && h > 0)
        metrics = {glm::vec2(w, h), glm::vec2(pw, ph)};
    return metrics;
}

// Names the window only for events listed here. For the rest it gives 0, which is no SDL window's
// id, so MetricsOf falls back to its defaults.
std::uint32_t WindowOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return event.tfinger.windowID;
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        default:
            return 0;
    }
}

}  // namespace

EventPump::EventPump(Platform& platform) : _platform(platform) {
    // Each kind of pointer reports once: no mouse made up from touches, no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, MetricsOf(WindowOf(event)));
}

// Maps SDL's touch id to a small number that stays the same while the finger is down. An unknown
// finger gives -1 unless allocate is set; a known one keeps its number even then.
int EventPump::FingerFor(std::int64_t touchFinger, bool allocate) {
    if (auto found = _fingers.find(touchFinger); found != _fingers.end())
        return found->second;
    if (!allocate)
        return -1;
    // The lowest number no finger holds, so a lone touch is always finger 1.
    int number = 1;
    // With fingers 1 and 3 held, a new touch gets 2.
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [&](const auto& held) { return held.second == number; }))
        ++number;
    _fingers[touchFinger] = number;
    return number;
}

void EventPump::Handle(const SDL_Event& event, const WindowMetrics& metrics) {
    // SDL reports the mouse in window points. In a window 800 points and 1600 pixels wide the
    // scale is 2, so x = 100 becomes 200.
    const glm::vec2 scale = metrics.pixels / metrics.points;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A second press, or a release without a press, is dropped, so the Platform sees
            // presses and releases of the mouse strictly in turn.
            if (down == _mouseDown)
                return;
            _mouseDown = down;
            _platform.DeliverPointer({0, down ? PointerPhase::Down : PointerPhase::Up,
                                      glm::vec2(event.button.x, event.button.y) * scale});
            return;
        }
        case SDL_MOUSEMOTION:
            // Between presses only for a tool that asked for it (hover values).
            if (event.motion.which == SDL_TOUCH_MOUSEID || (!_mouseDown && !_platform.IsHoverDelivered()))
                return;
            _platform.DeliverPointer(
                {0, PointerPhase::Move, glm::vec2(event.motion.x, event.motion.y) * scale});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may take a new number; a move or release must belong to a finger
            // already held.
            const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0)
                return;  // a touch that began before we listened
            // Touch positions are fractions of the window, so they are multiplied by its pixels
            // and not by the scale: 0.5 of 1600 is 800.
            const glm::vec2 position = glm::vec2(event.tfinger.x, event.tfinger.y) * metrics.pixels;
            PointerPhase phase = PointerPhase::Move;
            if (event.type == SDL_FINGERDOWN)
                phase = PointerPhase::Down;
            if (event.type == SDL_FINGERUP) {
                phase = PointerPhase::Up;
                // Frees the number for the next touch; this release still carries it, as finger
                // was read before.
                _fingers.erase(event.tfinger.fingerId);
            }
            _platform.DeliverPointer({finger, phase, position});
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (event.key.repeat != 0)
                return;
            _platform.DeliverKey({SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _platform.SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _platform.SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    _platform.SetMinimised(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // Either event means that the window is showing again, so both clear the minimised
                // state.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    _platform.SetMinimised(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    // SDL also sends SDL_QUIT when the last window closes, so one close can
                    // request quitting twice.
                    _platform.RequestQuit();
                    break;
                default:
                    break;
            }
            return;
        // A phone sends the application away without a window event.
        case SDL_APP_WILLENTERBACKGROUND:
            // Only the focus changes here; the minimised state stays as the window events left it.
            _platform.SetFocus(false);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            _platform.SetFocus(true);
            return;
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            _platform.RequestQuit();
            return;
        default:
            return;
    }
}

}  // namespace quorvane
