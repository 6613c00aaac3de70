#pragma once
// The window and its drawing surface.
//
// One window per application, with an OpenGL ES 3 context. Off screen (SDL's offscreen video driver over
// Mesa) it draws just the same, which is how headless runs take screenshots. The renderer turns a DrawList
// into pixels; nothing above the platform knows GL.

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture_host.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

struct WindowOptions {
    std::string title = "Quorvane";
    std::optional<glm::ivec2> size;  // none: portrait, fitted to the desktop
    bool offscreen = false;
};

// Atlases upload their pages through the TextureHost side of it.
class Renderer : public TextureHost {
  public:
    virtual void Render(const DrawList& list) = 0;
    // The last rendered frame, rows from the top.
    virtual Bitmap ReadPixels() = 0;
};

class Window {
  public:
    virtual ~Window() = default;
    // Null, with the reason logged, when no window or context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options);

    virtual glm::ivec2 Size() const = 0;  // drawable pixels
    virtual bool IsMinimised() const = 0;
    virtual Renderer& GetRenderer() = 0;
    virtual void Present() = 0;
};

}  // namespace quorvane
