#pragma once
// Raw input as the platform delivers it and as scripts replay it: one stream, so a scripted tap goes
// through exactly the hit tests of a finger.

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int finger = 0;  // the mouse is finger 0
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};  // window pixels from the top-left
};

struct KeyEvent {
    std::string name;  // SDL-style key names: "F1", "Escape", "Return", "A"
    bool down = true;
};

}  // namespace quorvane
