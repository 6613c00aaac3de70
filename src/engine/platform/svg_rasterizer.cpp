/*
 * Draws SVG text into an RGBA Bitmap with SDL_image: the text becomes a memory source, then a
 * surface, then copied rows. A failure gives a default Bitmap.
 */
#include "engine/platform/svg_rasterizer.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace quorvane {
namespace {

class SdlSvgRasterizer final : public SvgRasterizer {
  public:
    Bitmap Rasterize(const std::string& svg, int width, int height) override {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
        // The loader does not close the source, and the finished surface no longer needs it.
        SDL_RWclose(source);
        if (loaded == nullptr) {
            log::Error("[Sprites] SVG rasterising failed: {}", IMG_GetError());
            return {};
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr)
            return {};
        // Sized from the surface, not the request: SDL_image keeps the drawing's proportions, so
        // one side may come out smaller than asked.
        Bitmap image(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(image.Row(y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }
};

}  // namespace

std::unique_ptr<SvgRasterizer> CreateSvgRasterizer() {
    return std::make_unique<SdlSvgRasterizer>();
}

}  // namespace quorvane
