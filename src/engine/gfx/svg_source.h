#pragma once
// What the sprite library reads from an SVG's text without rasterising it, and the colour swaps that
// make variants of it.

#include "engine/gfx/bitmap.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

struct ViewBox {
    glm::vec2 origin{0.0f};  // top-left, in SVG units (y down)
    glm::vec2 size{0.0f};
    // 0..1 from the bottom-left: the viewBox origin, or the centre when the box starts at the origin.
    glm::vec2 Pivot() const;
};

std::optional<ViewBox> ParseViewBox(std::string_view svg);

// "3d9bff=f0484f&ffcfa0=9bdc46": pairs of six-digit colours without '#'.
using ColorSwaps = std::vector<std::pair<std::string, std::string>>;
std::optional<ColorSwaps> ParseColorSwaps(std::string_view text);
// Every "#from" becomes "#to", in any case; all pairs apply to the original text at once.
std::string ApplyColorSwaps(std::string svg, const ColorSwaps& swaps);

// Turns SVG text into pixels; the platform's is SDL_image's.
class SvgRasterizer {
  public:
    virtual ~SvgRasterizer() = default;
    // Straight (not premultiplied) RGBA of the whole viewBox at this size; empty on failure.
    virtual Bitmap Rasterize(const std::string& svg, int width, int height) = 0;
};

void Premultiply(Bitmap& image);

}  // namespace quorvane
