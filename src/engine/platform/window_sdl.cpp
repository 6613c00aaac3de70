// The SDL window with its OpenGL ES 3 context.

#include "engine/base/log.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr glm::ivec2 kOffscreenSize{540, 960};
constexpr float kPortraitAspect = 9.0f / 16.0f;

// Portrait 9:16, as high as the usable desktop allows with a margin for the title bar.
glm::ivec2 FittedSize() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return kOffscreenSize;
    // On a usable area of 1920x1040 the height is 957 and the width 538, and the result is
    // 538x956. The height is worked out again from the width because a narrow desktop may have cut
    // the width: 400x1040 gives 400x711, still 9:16.
    const int height = static_cast<int>(std::lround(usable.h * 0.92f));
    const int width = std::min(usable.w, static_cast<int>(std::lround(height * kPortraitAspect)));
    return {width, static_cast<int>(std::lround(width / kPortraitAspect))};
}

class SdlWindow final : public Window {
  public:
    SdlWindow(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
    ~SdlWindow() override {
        _renderer.reset();  // its GL objects go while the context is still current
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        // Balances the SDL_InitSubSystem in Open; SDL counts these calls, so other users of the
        // video subsystem keep it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Kept out of the constructor so that a failure can be answered. Open then drops the window,
    // and the destructor releases the context, the window and the subsystem.
    bool Start() {
        _renderer = GlRenderer::Create(Size());
        return _renderer != nullptr;
    }

    glm::ivec2 Size() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        return {w, h};
    }
    bool IsMinimised() const override { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0; }
    Renderer& GetRenderer() override {
        // The renderer learns of a new drawable size only here, so fetch it again for each frame
        // rather than keeping the reference across a resize.
        _renderer->Resize(Size());
        return *_renderer;
    }
    void Present() override { SDL_GL_SwapWindow(_window); }

  private:
    SDL_Window* _window;
    SDL_GLContext _context;
    std::unique_ptr<GlRenderer> _renderer;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // Asked for, off screen wins over whatever the environment names; otherwise the environment decides.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Warn("[Window] No display: {} (SDL_VIDEODRIVER=offscreen draws without one)", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    // Asked after the subsystem is up, since SDL names no current driver before that. It also
    // catches an offscreen driver chosen by the environment.
    const bool offscreen = options.offscreen || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    const glm::ivec2 size = options.size ? *options.size : offscreen ? kOffscreenSize : FittedSize();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen)
        flags |= SDL_WINDOW_RESIZABLE;
    // The size is in screen coordinates; with high DPI allowed, the drawable that Size() reports
    // can have more pixels.
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window == nullptr) {
        log::Warn("[Window] Cannot open a {}x{} window: {}", size.x, size.y, SDL_GetError());
        // Until an SdlWindow exists, each failure has to undo by hand the steps that succeeded
        // before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        log::Warn("[Window] No OpenGL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Off screen there is no display to wait for, so swaps return at once; otherwise they follow
    // the vertical refresh.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    // From here the SdlWindow owns both handles, so a failed Start needs no cleanup of its own.
    auto opened = std::make_unique<SdlWindow>(window, context);
    if (!opened->Start())
        return nullptr;
    log::Info("[Window] {}x{} on the {} driver", size.x, size.y, SDL_GetCurrentVideoDriver());
    return opened;
}

}  // namespace quorvane
