// Screenshots: an Image written as PNG through SDL_image.

#include "engine/base/log.h"
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

namespace quorvane {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        log::Error("[Screenshot] Nothing to write to {}", path);
        return false;
    }
    // RGBA bytes in memory order are ABGR8888 in SDL's packed, little-endian terms.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        log::Error("[Screenshot] {}: {}", path, SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written)
        log::Error("[Screenshot] Cannot write {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace quorvane
