#pragma once
// Makes the green background of a picture transparent and takes the green spill off its edges, in place.
//
// Two keying passes run: one with the picture's first pixel (its bottom-left corner, a sample of the
// background), one with pure green. A pass touches only pixels that are visible and greener than both
// red and blue: within KEY_TOLERANCE of the key (as a share of the largest distance) a pixel goes clear,
// beyond KEY_TOLERANCE + KEY_SOFTNESS it keeps its alpha, and in between its alpha falls linearly; its
// green is pulled toward the larger of red and blue by how green it is next to the key.

#include <cstdint>
#include <vector>

namespace quorvane {

struct Bitmap;

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

struct NormalizedRgb {
    float r = 0, g = 0, b = 0;
};

class GreenScreenRemover {
  public:
    static constexpr float KEY_TOLERANCE = 0.12f;
    static constexpr float KEY_SOFTNESS = 0.18f;
    static constexpr Color32 STATIC_GREEN{0, 255, 0, 255};

    // Keys the picture in place; an empty one is left as it is.
    static void RemoveGreenScreen(Bitmap& texture);
    // One keying pass; none when the key itself is hardly green.
    static void KeyOutColor(std::vector<Color32>& pixels, Color32 keyColor);
    static NormalizedRgb ToNormalizedRgb(Color32 color);
    // Green minus the larger of red and blue.
    static float GreenExcess(NormalizedRgb rgb);
};

}  // namespace quorvane
