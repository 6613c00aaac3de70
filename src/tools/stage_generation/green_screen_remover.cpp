/*
 * Keying works on a copy: the bitmap's rows are gathered, bottom row first, into a flat pixel
 * list, both passes change that list, and the result is written back over the same bytes. The
 * second pass sees what the first left, so their alpha cuts multiply and pixels already cleared
 * are skipped.
 */
#include "tools/stage_generation/green_screen_remover.h"

#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// A key this little greener than its other channels is no green screen.
constexpr float kMinimumKeyExcess = 0.02f;

}  // namespace

NormalizedRgb GreenScreenRemover::ToNormalizedRgb(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f};
}

float GreenScreenRemover::GreenExcess(NormalizedRgb rgb) {
    return rgb.g - std::max(rgb.r, rgb.b);
}

void GreenScreenRemover::KeyOutColor(std::vector<Color32>& pixels, Color32 keyColor) {
    const NormalizedRgb key = ToNormalizedRgb(keyColor);
    const float keyExcess = GreenExcess(key);
    // This return also keeps the division by keyExcess below from a zero or negative divisor.
    if (keyExcess < kMinimumKeyExcess)
        return;
    // The diagonal of the unit colour cube, which scales the distances below to 0..1.
    const float largestDistance = std::sqrt(3.0f);
    for (Color32& pixel : pixels) {
        if (pixel.a == 0)
            continue;
        const NormalizedRgb rgb = ToNormalizedRgb(pixel);
        const float others = std::max(rgb.r, rgb.b);
        if (!(rgb.g > others))
            continue;
        const float spill = std::clamp(GreenExcess(rgb) / keyExcess, 0.0f, 1.0f);
        const float dr = rgb.r - key.r, dg = rgb.g - key.g, db = rgb.b - key.b;
        const float distance = std::sqrt(dr * dr + dg * dg + db * db) / largestDistance;
        // Against pure green, (100, 200, 50, 255) lies at distance 0.282, so keep is 0.90 and
        // alpha becomes 229; its spill of 0.392 lowers green from 200 to 160.
        const float keep = std::clamp((distance - KEY_TOLERANCE) / KEY_SOFTNESS, 0.0f, 1.0f);
        pixel.a = static_cast<std::uint8_t>(keep * pixel.a);
        pixel.g = static_cast<std::uint8_t>((rgb.g + (others - rgb.g) * spill) * 255.0f);
    }
}

void GreenScreenRemover::RemoveGreenScreen(Bitmap& texture) {
    if (texture.Empty())
        return;
    // A texture's pixels run from the bottom-left corner, row by row upwards; the bitmap's rows run
    // from the top.
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(texture.width) * texture.height);
    for (int y = texture.height - 1; y >= 0; --y) {
        const std::uint8_t* row = texture.Row(y);
        for (int x = 0; x < texture.width; ++x)
            pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
    // Copied before any keying, because the first pass may change this very pixel. Its alpha plays
    // no part in the key.
    const Color32 background = pixels.front();
    KeyOutColor(pixels, background);
    KeyOutColor(pixels, STATIC_GREEN);
    // The index must advance in the same bottom-up order as the gathering loop, or the rows would
    // land in the wrong places.
    std::size_t i = 0;
    for (int y = texture.height - 1; y >= 0; --y) {
        std::uint8_t* row = texture.Row(y);
        for (int x = 0; x < texture.width; ++x, ++i) {
            row[x * 4] = pixels[i].r;
            row[x * 4 + 1] = pixels[i].g;
            row[x * 4 + 2] = pixels[i].b;
            row[x * 4 + 3] = pixels[i].a;
        }
    }
}

}  // namespace quorvane
