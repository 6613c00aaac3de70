#pragma once
// Turns the window system's events into the platform's notices: pointers in window pixels (the mouse as
// finger 0, each touch as a finger of its own from 1 up), keys by name, focus, minimising and quit.
//
// Phones report touches in 0..1 of the window and desktops report the mouse in points, which differ from
// pixels on dense screens; both end in the drawable's pixels, the space that hit tests and scripts use.

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

union SDL_Event;

namespace quorvane {

class Platform;

struct WindowMetrics {
    glm::vec2 points{1.0f};  // the window's size as the mouse reports it
    glm::vec2 pixels{1.0f};  // its drawable size
};

class EventPump {
  public:
    explicit EventPump(Platform& platform);

    // Handles every event waiting in the window system's queue.
    void Poll();
    // One event, with the metrics of the window it came from.
    void Handle(const SDL_Event& event, const WindowMetrics& metrics);

  private:
    int FingerFor(std::int64_t touchFinger, bool allocate);

    Platform& _platform;
    bool _mouseDown = false;
    std::map<std::int64_t, int> _fingers;  // the window system's finger id to ours
};

}  // namespace quorvane
