#pragma once
// The window's size in pixels, as a service of the application: a camera or canvas takes it when it is
// made, and the application tells those already made when the window changes, so no frame has to look
// for them.

#include <glm/vec2.hpp>

namespace quorvane {

struct WindowScreen {
    glm::vec2 pixels{540.0f, 960.0f};
};

}  // namespace quorvane
