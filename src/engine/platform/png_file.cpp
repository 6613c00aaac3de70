/*
 * Moves pictures between Bitmap and PNG by way of SDL surfaces. ReadPng and LoadPng only open
 * different sources; ReadFrom checks, decodes and closes either, and FromSurface converts the
 * result to RGBA and copies it out.
 */
#include "engine/platform/png_file.h"

#include "engine/gfx/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace quorvane {

bool SavePng(const Bitmap& image, const std::string& path, std::string& error) {
    if (image.Empty()) {
        error = "the picture is empty";
        return false;
    }
    // The surface borrows the bitmap's pixels without copying them, so the image must outlive it.
    // Rows are taken as packed: a width of 3 means 12 bytes each.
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

namespace {

// Takes the surface; false when it is not a picture.
bool FromSurface(SDL_Surface* loaded, Bitmap& image, std::string& error) {
    if (loaded == nullptr) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed whether or not the conversion worked, which keeps the promise to take the surface.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return false;
    }
    image = Bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch is SDL's choice and may exceed four bytes per
    // pixel.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.Row(y),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

namespace {

// Reads and closes the source.
bool ReadFrom(SDL_RWops* source, Bitmap& image, std::string& error, const std::string& what) {
    if (source == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // The check puts the read position back, so decoding starts at the beginning.
    const bool png = IMG_isPNG(source) != 0;
    const bool read = png && FromSurface(IMG_LoadPNG_RW(source), image, error);
    // The PNG loader leaves the source open, so it is closed here on either outcome.
    SDL_RWclose(source);
    if (!png)
        error = what + " is not a PNG picture";
    return read;
}

}  // namespace

bool ReadPng(const std::vector<std::uint8_t>& bytes, Bitmap& image, std::string& error) {
    // The source reads the caller's bytes in place. Empty data gives a null source, which ReadFrom
    // reports as a failure.
    return ReadFrom(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), image, error,
                    "the data");
}

bool LoadPng(const std::string& path, Bitmap& image, std::string& error) {
    return ReadFrom(SDL_RWFromFile(path.c_str(), "rb"), image, error, path);
}

}  // namespace quorvane
