#include "engine/platform/png_file.h"

#include "engine/gfx/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace quorvane {

bool SavePng(const Bitmap& image, const std::string& path, std::string& error) {
    if (image.Empty()) {
        error = "the picture is empty";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace quorvane
